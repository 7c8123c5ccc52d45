// Tube rings carried along the path by parallel transport.
#include "engine/procedural/Tube.h"

#include "engine/procedural/MeshBuilder.h"

namespace vindra {

namespace {

// Builds a tube by placing a ring of vertices at each path point. MakeTube first gets one frame
// per point from RingFrames, which takes its directions from PathTangents, then lays the side grid
// over the frames and closes the ends with AddTubeCap. The caps use the same frames and angles as
// the grid, so their edges meet the side exactly.
struct RingFrame {
  vec3 tangent, normal, binormal;
};

// The tangent at each point: along the segment at the ends, halfway between its two segments inside.
std::vector<vec3> PathTangents(const std::vector<vec3>& path) {
  std::vector<vec3> tangents(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : vec3(0);
    const vec3 out = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : vec3(0);
    const vec3 sum = in + out;
    // The sum vanishes where the path doubles straight back; the incoming direction then serves as
    // the tangent.
    tangents[i] = glm::length(sum) > 1e-6f ? glm::normalize(sum) : (i > 0 ? in : out);
  }
  return tangents;
}

std::vector<RingFrame> RingFrames(const std::vector<vec3>& path) {
  const std::vector<vec3> tangents = PathTangents(path);
  const vec3 t0 = tangents[0];
  // The helper must not be nearly parallel to the first tangent, or the cross products below would
  // shrink towards zero.
  const vec3 helper = std::fabs(t0.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
  vec3 normal = glm::normalize(glm::cross(glm::cross(t0, helper), t0));
  std::vector<RingFrame> frames;
  for (const vec3& t : tangents) {
    // Removing the part along the new tangent turns the previous normal just enough to be
    // perpendicular again, which keeps the rings from twisting.
    const vec3 carried = normal - glm::dot(normal, t) * t;
    if (glm::length(carried) > 1e-6f) normal = glm::normalize(carried);
    frames.push_back({t, normal, glm::cross(t, normal)});
  }
  return frames;
}

void AddTubeCap(MeshBuilder& builder, const vec3& centre, const RingFrame& frame, const TubeDef& def, bool atEnd) {
  const vec3 facing = atEnd ? frame.tangent : -frame.tangent;
  const uint32_t middle = builder.AddVertex({centre, facing, vec2(0.5f)});
  const uint32_t first = builder.VertexCount();
  for (int i = 0; i < def.sides; ++i) {
    const float a = Math::Pi * 2 * static_cast<float>(i) / def.sides;
    const vec2 around(std::cos(a), std::sin(a));
    // The caps need vertices of their own because their normals point along the path, not
    // outwards.
    builder.AddVertex({centre + def.radius * (around.x * frame.normal - around.y * frame.binormal), facing,
                       vec2(0.5f) + around * 0.5f});
  }
  for (int i = 0; i < def.sides; ++i) {
    const uint32_t a = first + static_cast<uint32_t>(i), b = first + static_cast<uint32_t>((i + 1) % def.sides);
    // The ring runs clockwise when looking back at the end cap, so that cap swaps two corners;
    // both caps then wind counter-clockwise seen from outside.
    if (atEnd)
      builder.AddTriangle(middle, b, a);
    else
      builder.AddTriangle(middle, a, b);
  }
}

}  // namespace

MeshData MakeTube(const TubeDef& def) {
  if (def.path.size() < 2 || def.sides < 3) return {};
  const std::vector<RingFrame> frames = RingFrames(def.path);
  // Running length up to each point: segments of 1 and 3 give 0, 1, 4, and so v = 0, 0.25, 1.
  std::vector<float> along{0};
  for (size_t i = 1; i < def.path.size(); ++i) along.push_back(along.back() + glm::distance(def.path[i - 1], def.path[i]));
  MeshBuilder builder;
  // The grid has sides + 1 columns: the last repeats the first position with u = 1, so the texture
  // does not run backwards across the seam.
  builder.AddGrid(def.sides, static_cast<int>(def.path.size()) - 1, [&](int i, int j) {
    const RingFrame& frame = frames[static_cast<size_t>(j)];
    const float a = Math::Pi * 2 * static_cast<float>(i) / def.sides;
    // Round from the normal away from the binormal: seen from outside, that runs to the right.
    const vec3 out = std::cos(a) * frame.normal - std::sin(a) * frame.binormal;
    return MeshVertex{def.path[static_cast<size_t>(j)] + out * def.radius, out,
                      {static_cast<float>(i) / def.sides, along[static_cast<size_t>(j)] / along.back()}};
  });
  if (def.capEnds) {
    AddTubeCap(builder, def.path.front(), frames.front(), def, false);
    AddTubeCap(builder, def.path.back(), frames.back(), def, true);
  }
  return std::move(builder).Build();
}

}  // namespace vindra
