// Ear clipping of a planar polygon with holes, used to fill the cut faces of sliced meshes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace vindra {

// Rings of indices into one point list; hole rings wind the other way round from the outer ring.
struct PolygonRings {
  std::vector<uint32_t> outer;
  std::vector<std::vector<uint32_t>> holes;
};

// Appends triangles (three point indices each) that follow the rings' own winding to `triangles`.
// Every ring edge ends up in exactly one triangle, so the result closes the outline it fills even
// where the outline is numerically flat or touches itself: when no clean ear is left, the most
// convex corner is clipped anyway. Holes that cannot be bridged are filled on their own.
void TriangulatePolygon(std::span<const glm::dvec2> points, const PolygonRings& polygon,
                        std::vector<uint32_t>& triangles);

}  // namespace vindra
