// The playground's build-list entry and its home-menu icon.
#include "toys/Sandbox/Sandbox.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Sandbox/SandboxScene.h"

namespace vindra {

namespace {

// Three small shapes, white on transparent.
Image DrawSandboxIcon(int size) {
  Image icon(size, size, Colors::clear);
  float s = static_cast<float>(size);
  FillCircle(icon, {s * 0.3f, s * 0.66f}, s * 0.18f, {Colors::white});
  FillRoundedRect(icon, {s * 0.54f, s * 0.5f}, {s * 0.86f, s * 0.82f}, s * 0.06f, {Colors::white});
  const vec2 triangle[] = {{s * 0.5f, s * 0.42f}, {s * 0.26f, s * 0.12f}, {s * 0.74f, s * 0.12f}};
  FillPolygon(icon, triangle, {Colors::white}, s * 0.03f);
  return icon;
}

}  // namespace

ToyEntry SandboxToy() { return {{"Sandbox", "Playground", Hex(0xcfe8ff), DrawSandboxIcon}, BuildSandboxScene}; }

}  // namespace vindra
