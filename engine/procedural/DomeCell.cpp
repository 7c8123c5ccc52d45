// Dome cell: rings of an elliptic arc scaled to the rim's outline, joined to one top vertex.
#include "engine/procedural/DomeCell.h"

#include <cassert>

namespace vindra {

namespace {

// Distance from the centre to the rim in direction `angle`: constant for a circle, the distance
// to the nearest side's line for a polygon whose bottom side faces -y.
float RimDistance(float angle, float radius, int sides) {
  if (sides < 3) return radius;
  const float wedge = 2 * Math::Pi / sides;
  const float firstCorner = -Math::Pi / 2 - wedge / 2;
  const float local = std::fmod(angle - firstCorner + 4 * Math::Pi, wedge) - wedge / 2;
  return radius * std::cos(wedge / 2) / std::cos(local);
}

int RimVertexCount(const DomeCellDef& def) {
  if (def.sides < 3) return std::max(def.segments, 3);
  const int perSide = std::max(1, (def.segments + def.sides - 1) / def.sides);
  return perSide * def.sides;
}

void AddInside(MeshData& mesh) {
  const uint32_t count = static_cast<uint32_t>(mesh.vertices.size());
  const size_t outsideIndices = mesh.indices.size();
  for (uint32_t i = 0; i < count; ++i) {
    mesh.vertices.push_back(mesh.vertices[i]);
    mesh.uv.push_back(mesh.uv[i]);
  }
  for (size_t t = 0; t < outsideIndices; t += 3)
    mesh.indices.insert(mesh.indices.end(),
                        {mesh.indices[t] + count, mesh.indices[t + 2] + count, mesh.indices[t + 1] + count});
}

}  // namespace

MeshData MakeDomeCell(const DomeCellDef& def) {
  assert(def.rings >= 1 && def.height > 0 && def.radius > 0);
  const int around = RimVertexCount(def);
  const float side = def.bulgeTowardMinusZ ? -1.0f : 1.0f;
  const float extent = def.radius;  // uv spans the circumcircle so that polygons keep their aspect

  MeshData mesh;
  mesh.vertices.push_back({0, 0, side * def.height});
  mesh.uv.push_back({0.5f, 0.5f});
  for (int ring = 1; ring <= def.rings; ++ring) {
    const float arc = Math::Pi / 2 * ring / def.rings;
    const float spread = std::sin(arc);
    const float depth = ring == def.rings ? 0.0f : std::cos(arc) * def.height;
    for (int k = 0; k < around; ++k) {
      const float angle = 2 * Math::Pi * k / around;
      const float r = spread * RimDistance(angle, def.radius, def.sides);
      const vec2 xy{r * std::cos(angle), r * std::sin(angle)};
      mesh.vertices.push_back({xy, side * depth});
      mesh.uv.push_back(xy / (2 * extent) + 0.5f);
    }
  }
  const auto at = [&](int ring, int k) {
    return ring == 0 ? 0u : static_cast<uint32_t>(1 + (ring - 1) * around + (k % around));
  };
  // Wound for the outside seen from the -z side; flipped below for the other bulge.
  for (int ring = 0; ring < def.rings; ++ring)
    for (int k = 0; k < around; ++k) {
      mesh.indices.insert(mesh.indices.end(), {at(ring, k), at(ring + 1, k + 1), at(ring + 1, k)});
      if (ring > 0) mesh.indices.insert(mesh.indices.end(), {at(ring, k), at(ring, k + 1), at(ring + 1, k + 1)});
    }
  if (!def.bulgeTowardMinusZ)
    for (size_t t = 0; t < mesh.indices.size(); t += 3) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  if (def.doubleSided) AddInside(mesh);
  mesh.RecalculateNormals();
  return mesh;
}

}  // namespace vindra
