// Representative frames — lit shapes on a ground, glass, additive sparks, a UI panel with text —
// for the preview picture and the frame benchmarks.
#pragma once

#include "tests/render/TestShapes.h"

namespace vindra::test {

struct DemoMeshes {
  MeshHandle ground, box, sphere, sparks;
  TextureHandle dot, glyphs;
};

// Camera-facing quads with warm fading vertex colours, the shape of a particle system's mesh.
inline MeshData Sparks(int count, vec3 centre, float radius) {
  MeshData mesh;
  for (int i = 0; i < count; ++i) {
    const float a = i * 2.39996f, r = radius * std::sqrt(float(i) / count);
    const vec3 at = centre + vec3(r * std::cos(a), r * std::sin(a) * 0.8f, 0.1f * std::sin(a * 7));
    const Color color{1.0f, 0.6f + 0.2f * std::sin(a), 0.3f, 0.9f - 0.6f * float(i) / count};
    const float size = 0.05f + 0.04f * std::cos(a * 3);
    AddFace(mesh, at, {size, 0, 0}, {0, size, 0}, color);
  }
  return mesh;
}

// A soft round spot: white, coverage falling off from the centre.
inline Image Dot(int size = 32) {
  Image image(size, size, Colors::clear);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = glm::length((vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f);
      image.SetPixel(x, y, {1, 1, 1, Math::Clamp01(1 - d) * Math::Clamp01(1 - d)});
    }
  return image;
}

// A 4 × 4 grid of blocky glyph shapes, coverage in alpha, standing in for a font atlas.
inline Image GlyphAtlas() {
  Image atlas(32, 32, Colors::clear);
  for (int glyph = 0; glyph < 16; ++glyph)
    for (int y = 1; y < 7; ++y)
      for (int x = 1; x < 7; ++x)
        if (((glyph * 37 + x * 5 + y * 3) % 7) < 4 || x == 1) atlas.SetPixel(glyph % 4 * 8 + x, glyph / 4 * 8 + y, Colors::white);
  return atlas;
}

// `sphereRings`: 24 for a close-up, 16 for a toy's small shapes (1,024 triangles), 8 for crowds.
inline DemoMeshes CreateDemoMeshes(RenderBackend& backend, int sphereRings = 24) {
  return {backend.CreateMesh(Box({12, 0.2f, 12}), false),
          backend.CreateMesh(Box(), false),
          backend.CreateMesh(Sphere(0.5f, sphereRings, sphereRings * 2), false),
          backend.CreateMesh(Sparks(200, {0, 0, 0}, 0.9f), true),
          backend.CreateTexture(Dot(), {}),
          backend.CreateTexture(GlyphAtlas(), {false, false, false})};
}

inline DrawItem Shape(MeshHandle mesh, vec3 position, float yawDegrees, float scale, MaterialState material) {
  DrawItem item = Item(mesh, position, material);
  item.model = glm::scale(glm::rotate(item.model, yawDegrees * Math::Deg2Rad, vec3(0, 1, 0)), vec3(scale));
  return item;
}

inline MaterialState Lit(ShaderKind shader, Color color, float smoothness = 0.5f, float metallic = 0.0f) {
  MaterialState m = Material(shader, color);
  m.smoothness = smoothness;
  m.metallic = metallic;
  return m;
}

inline const Color kPastels[] = {Hex(0xf4a6b8), Hex(0x9fdcc4), Hex(0xf7cf7e), Hex(0xaeb2f2), Hex(0x92cdef)};

// The ground, a glass box at `glassAt` and the sparks at `sparksAt` around the caller's shapes.
inline CameraPass DemoCamera(const DemoMeshes& meshes, ivec2 size, vec3 glassAt, vec3 sparksAt) {
  CameraPass camera = PerspectiveCamera({0, 3.4f, -6.5f}, {0, 0.7f, 0}, 45, float(size.x) / size.y);
  camera.background = Hex(0xdfe7f2);
  camera.items.push_back(Item(meshes.ground, {0, -0.1f, 2}, Lit(ShaderKind::Lambert, Hex(0xe6e0ee))));
  MaterialState glass = Lit(ShaderKind::Standard, Hex(0x86b6ff, 0.45f), 0.9f);
  glass.blend = BlendMode::Alpha;
  glass.depthWrite = false;
  camera.items.push_back(Shape(meshes.box, glassAt, 35, 0.8f, glass));
  MaterialState sparks = Material(ShaderKind::Unlit, Colors::white, BlendMode::Additive);
  sparks.texture = meshes.dot;
  sparks.doubleSided = true;
  camera.items.push_back(Item(meshes.sparks, sparksAt, sparks));
  return camera;
}

// A pink glossy sphere, a mint box, a small gold sphere and a lilac box, glass in front of the pink.
inline CameraPass PreviewCamera(const DemoMeshes& meshes, ivec2 size) {
  CameraPass camera = DemoCamera(meshes, size, {-0.6f, 0.4f, -1.9f}, {1.0f, 2.4f, 0.6f});
  camera.items.push_back(Shape(meshes.sphere, {-1.0f, 0.65f, 0}, 0, 1.3f, Lit(ShaderKind::Standard, kPastels[0], 0.75f)));
  camera.items.push_back(Shape(meshes.box, {1.1f, 0.5f, 0.5f}, 30, 1.0f, Lit(ShaderKind::Lambert, kPastels[1])));
  camera.items.push_back(Shape(meshes.sphere, {0.5f, 0.35f, -1.3f}, 0, 0.7f,
                               Lit(ShaderKind::Standard, kPastels[2], 0.6f, 0.8f)));
  camera.items.push_back(Shape(meshes.box, {-0.2f, 0.3f, 1.8f}, -20, 0.6f, Lit(ShaderKind::Standard, kPastels[3], 0.3f)));
  return camera;
}

// `shapes` small lit shapes in rows of six (a few dozen is a toy's frame).
inline CameraPass ToyCamera(const DemoMeshes& meshes, ivec2 size, int shapes) {
  CameraPass camera = DemoCamera(meshes, size, {0, 0.5f, -2.2f}, {0, 2.2f, 0});
  for (int i = 0; i < shapes; ++i) {
    const vec3 at{(i % 6 - 2.5f) * 0.6f, 0.2f, (i / 6 - 1) * 0.6f};
    const Color color = kPastels[i % 5];
    camera.items.push_back(i % 2 ? Shape(meshes.box, at, 25.0f * i, 0.4f, Lit(ShaderKind::Lambert, color))
                                 : Shape(meshes.sphere, at, 0, 0.4f, Lit(ShaderKind::Standard, color, 0.6f)));
  }
  return camera;
}

// A translucent bottom panel with four buttons, a line of "text" and a clipped strip.
inline void AddDemoCanvas(FrameDesc& frame, const DemoMeshes& meshes) {
  const vec2 size(frame.size);
  frame.ui.push_back(UiRect({size.x * 0.05f, size.y * 0.03f}, {size.x * 0.9f, size.y * 0.13f}, Hex(0x5b6488, 0.35f)));
  for (int i = 0; i < 4; ++i)
    frame.ui.push_back(UiRect({size.x * (0.09f + 0.21f * i), size.y * 0.055f}, {size.x * 0.18f, size.y * 0.08f},
                              Hex(0xfdfbff, 0.92f)));
  UiBatch text;
  text.texture = meshes.glyphs;
  text.text = true;
  const float glyph = size.x * 0.045f;
  for (int i = 0; i < 14; ++i) {
    UiBatch quad = UiRect({size.x * 0.18f + i * glyph * 1.05f, size.y * 0.9f}, {glyph, glyph}, Hex(0x4a5270));
    const vec2 cell{float(i * 5 % 4) * 0.25f, float(i * 3 % 4) * 0.25f};
    for (UiVertex& v : quad.vertices) v.uv = cell + v.uv * 0.25f;
    for (uint32_t index : quad.indices) text.indices.push_back(uint32_t(text.vertices.size()) + index);
    text.vertices.insert(text.vertices.end(), quad.vertices.begin(), quad.vertices.end());
  }
  frame.ui.push_back(text);
  UiBatch strip = UiRect({0, size.y * 0.2f}, {size.x, size.y * 0.012f}, Hex(0xffffff, 0.8f));
  strip.clipOrigin = ivec2(size.x * 0.25f, 0);
  strip.clipSize = ivec2(size.x * 0.5f, size.y);
  frame.ui.push_back(strip);
}

inline FrameDesc WithCanvas(CameraPass camera, const DemoMeshes& meshes, ivec2 size) {
  FrameDesc frame;
  frame.size = size;
  frame.cameras.push_back(std::move(camera));
  AddDemoCanvas(frame, meshes);
  return frame;
}

}  // namespace vindra::test
