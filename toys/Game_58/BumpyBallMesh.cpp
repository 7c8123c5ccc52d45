// Bump layout, rest nubs and bump domes of the stress ball.
#include "toys/Game_58/BumpyBallMesh.h"

#include <cmath>

#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"

namespace vindra {

namespace {

// A dome of `radius` and `height` about +y: a lathe of a circular cap's profile.
MeshData MakeCap(float radius, float height, int rings, int segments) {
  // The sphere the cap is cut from: r² = (R - h)² + ... with R = (r² + h²) / 2h.
  const float sphere = (radius * radius + height * height) / (2 * height);
  const float top = std::asin(std::min(1.0f, radius / sphere));
  LatheDef lathe;
  lathe.segments = segments;
  for (int i = 0; i <= rings; ++i) {
    const float a = top * (1 - static_cast<float>(i) / rings);  // from the rim up to the pole
    lathe.profile.push_back({sphere * std::sin(a), sphere * std::cos(a) - (sphere - height)});
  }
  return MakeLathe(lathe);
}

}  // namespace

quat UpAlong(const vec3& d) {
  const vec3 across = std::fabs(d.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
  return Math::LookRotation(glm::normalize(glm::cross(across, d)), d);
}

std::vector<vec3> BumpDirections(int subdivisions) {
  std::vector<vec3> directions;
  for (const vec3& v : MakeIcosphere({1.0f, subdivisions}).vertices) {
    const vec3 d = glm::normalize(v);
    bool seen = false;  // seam copies share a corner
    for (const vec3& other : directions) seen |= glm::distance(other, d) < 1e-4f;
    if (!seen) directions.push_back(d);
  }
  return directions;
}

MeshData MakeRestNubs(const std::vector<vec3>& directions, float ballRadius, float nubRadius, float nubHeight) {
  // Sunk a little, so that the rim melts into the ball instead of standing on it.
  const MeshData nub = MakeCap(nubRadius, nubHeight + 0.02f, 3, 10);
  std::vector<MeshPart> parts;
  for (const vec3& d : directions)
    parts.push_back({nub, glm::translate(mat4(1), d * (ballRadius - 0.02f)) * glm::mat4_cast(UpAlong(d))});
  return MergeMeshes(parts);
}

MeshData MakeBumpDome(float radius) { return MakeCap(radius, radius, 4, 12); }

}  // namespace vindra
