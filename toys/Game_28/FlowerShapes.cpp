// Petal, stem, leaf and meadow meshes from outlines and profiles.
#include "toys/Game_28/FlowerShapes.h"

#include <cmath>

#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/ValueNoise.h"

namespace vindra::FlowerShape {

namespace {

// Half-widths along a length: 0 at both ends, fullest a little past the middle and round at the
// tip, sampled from base to tip up one side and back down the other.
std::vector<vec2> LensOutline(float length, float width, float fullness, int samples) {
  std::vector<vec2> right, outline;
  for (int i = 0; i <= samples; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    // The widest point lies where t to the power of fullness is 0.5: at t = 0.5 for fullness 1, at
    // about 0.42 for 0.8. The 0.7 power blunts the outline, lifting a sine of 0.5 to about 0.62.
    const float half = 0.5f * width * std::pow(std::sin(Math::Pi * std::pow(t, fullness)), 0.7f);
    right.push_back({half, t * length});
  }
  for (const vec2& p : right) outline.push_back(p);
  // Walks back from the last point but one to index 1, because the base and tip are already in the
  // list. With 30 samples that is 31 points up and 29 down.
  for (size_t i = right.size() - 1; i-- > 1;) outline.push_back({-right[i].x, right[i].y});
  return outline;
}

}  // namespace

MeshData Petal(const PetalDef& def) {
  MeshData mesh = MakeExtrusion({LensOutline(def.length, def.width, 0.8f, 30), 0.05f, 0.012f, 2});
  mesh.colors.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    vec3& v = mesh.vertices[i];
    // Both are taken before the vertex is moved: along expects the base at y = 0, and across is 1
    // in size at full half-width.
    const float along = std::clamp(v.y / def.length, 0.0f, 1.0f), across = 2 * v.x / def.width;
    mesh.colors[i] = glm::mix(def.base, def.tip, along);
    // Bends towards -z, by up to 0.12 at the widest edges and another 0.1 at the tip.
    v.z -= 0.12f * across * across + 0.1f * along * along;
    v.y -= def.length / 2;
  }
  return mesh;
}

MeshData Heart(float radius, const Color& deep, const Color& light) {
  MeshData mesh = MakeIcosphere({radius, 3});
  mesh.colors.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    vec3& v = mesh.vertices[i];
    // Dividing by the radius keeps the speckle count the same for any size of heart.
    const float speckle = ValueNoise(vec2(v) * (14 / radius), 0x5EED);
    // Stretches the contrast: noise below about 0.14 is pure deep, above about 0.86 pure light.
    mesh.colors[i] = glm::mix(deep, light, std::clamp(speckle * 1.4f - 0.2f, 0.0f, 1.0f));
    v.z *= 0.5f;
  }
  return mesh;
}

MeshData Stem(float height) {
  // The profile starts and ends at radius 0, which closes both ends.
  return MakeLathe({{{0, 0}, {0.085f, 0}, {0.07f, height}, {0, height}}, {}, 40, 12});
}

MeshData Leaf(float length, float width) {
  MeshData mesh = MakeExtrusion({LensOutline(length, width, 1.0f, 14), 0.04f, 0.01f, 2});
  for (vec3& v : mesh.vertices) v.z -= 0.15f * (2 * v.x / width) * (2 * v.x / width);
  return mesh;
}

MeshData Meadow(float radius) {
  // The rim slopes from -0.12 up to 0 over the outer 0.15, so radius must be larger than that.
  return MakeLathe({{{0, -0.6f}, {radius, -0.6f}, {radius, -0.12f}, {radius - 0.15f, 0}, {0, 0}}, {}, 40, 48});
}

}  // namespace vindra::FlowerShape
