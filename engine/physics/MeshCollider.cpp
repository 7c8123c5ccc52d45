// Convex-hull and triangle-mesh shapes of a mesh, and the uv at a point on one of its triangles.
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"

namespace vindra {

namespace {

// Hulls grow outwards by their margin, so it is kept small.
constexpr float kHullMargin = 0.01f;

// Contacts between hulls cost time with every point, and a heap of round shards would spend
// milliseconds a frame on points nobody sees: a hull with many points collides as the hull of a
// spread-out few of its corners, each next one the corner farthest from those already kept. Kept
// corners stay exactly where they were, so a wide flat face keeps its plane and several of its
// corners around its middle, and a body rests on it flat as it would on the full hull. (Sampling
// the hull's support in a fixed set of directions gives a flat face only the one or two corners
// that happen to be extreme, and a jar then rests on a facet beside its base, tilted.)
std::unique_ptr<btConvexHullShape> Simplified(std::unique_ptr<btConvexHullShape> hull) {
  constexpr int kMostHullPoints = 64;
  const int count = hull->getNumPoints();
  if (count <= kMostHullPoints) return hull;
  const btVector3* points = hull->getUnscaledPoints();
  // Points are relative to the bounds' centre: the farthest from it is a corner to start from.
  int next = 0;
  for (int i = 1; i < count; ++i)
    if (points[i].length2() > points[next].length2()) next = i;
  std::vector<btScalar> nearestKept(static_cast<size_t>(count), BT_LARGE_FLOAT);
  auto simple = std::make_unique<btConvexHullShape>();
  for (int kept = 0; kept < kMostHullPoints; ++kept) {
    const btVector3 corner = points[next];
    simple->addPoint(corner, false);
    int farthest = 0;
    for (int i = 0; i < count; ++i) {
      nearestKept[i] = std::min(nearestKept[i], points[i].distance2(corner));
      if (nearestKept[i] > nearestKept[farthest]) farthest = i;
    }
    next = farthest;
  }
  simple->recalcLocalAabb();
  simple->setMargin(hull->getMargin());
  return simple;
}

// Barycentric weights of the point's projection onto the triangle's plane.
vec3 Barycentric(const vec3& p, const vec3& a, const vec3& b, const vec3& c) {
  vec3 ab = b - a, ac = c - a, ap = p - a;
  float d00 = glm::dot(ab, ab), d01 = glm::dot(ab, ac), d11 = glm::dot(ac, ac);
  float d20 = glm::dot(ap, ab), d21 = glm::dot(ap, ac);
  float denominator = d00 * d11 - d01 * d01;
  if (std::fabs(denominator) < 1e-20f) return {1, 0, 0};
  float v = (d11 * d20 - d01 * d21) / denominator;
  float w = (d00 * d21 - d01 * d20) / denominator;
  return {1 - v - w, v, w};
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<const MeshData> mesh) {
  if (mesh) {
    if (std::string problem = mesh->DescribeProblem(); !problem.empty()) {
      Debug::LogError("MeshCollider on '" + gameObject().name + "' got a broken mesh: " + problem);
      mesh = nullptr;
    }
  }
  _mesh = std::move(mesh);
  _center = _mesh && !_mesh->Empty() ? _mesh->ComputeBounds().center : vec3(0);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (_convex == convex) return;
  _convex = convex;
  ShapeChanged();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(const vec3& scale, bool allowConcave) const {
  auto out = std::make_unique<ColliderShape>();
  if (!_mesh || _mesh->Empty()) {
    out->shape = std::make_unique<btEmptyShape>();
    return out;
  }
  out->vertices.reserve(_mesh->vertices.size() * 3);
  vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const vec3& v : _mesh->vertices) {
    vec3 p = (v - _center) * scale;
    out->vertices.insert(out->vertices.end(), {p.x, p.y, p.z});
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  vec3 extent = hi - lo;
  out->volume = extent.x * extent.y * extent.z;
  const int vertexCount = static_cast<int>(_mesh->vertices.size());
  if (allowConcave && !_convex) {
    out->indices.assign(_mesh->indices.begin(), _mesh->indices.end());
    out->triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(_mesh->TriangleCount()), out->indices.data(), static_cast<int>(3 * sizeof(int)), vertexCount,
        out->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    out->shape = std::make_unique<btBvhTriangleMeshShape>(out->triangles.get(), true);
    out->concave = true;
  } else {
    auto hull = std::make_unique<btConvexHullShape>(out->vertices.data(), vertexCount, static_cast<int>(3 * sizeof(btScalar)));
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    out->shape = Simplified(std::move(hull));
  }
  return out;
}

int MeshCollider::NearestTriangle(const vec3& localPoint) const {
  if (!_mesh) return -1;
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  const auto& v = _mesh->vertices;
  const auto& idx = _mesh->indices;
  for (size_t t = 0; t < _mesh->TriangleCount(); ++t) {
    const vec3 &a = v[idx[3 * t]], &b = v[idx[3 * t + 1]], &c = v[idx[3 * t + 2]];
    vec3 w = glm::max(Barycentric(localPoint, a, b, c), vec3(0));
    float sum = w.x + w.y + w.z;
    vec3 closest = sum > 0 ? (a * w.x + b * w.y + c * w.z) / sum : a;
    float distance = glm::distance(closest, localPoint);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(t);
    }
  }
  return best;
}

vec2 MeshCollider::TextureCoordAt(int triangle, const vec3& localPoint) const {
  if (!_mesh || _mesh->uv.empty()) return vec2(0);
  if (triangle < 0) triangle = NearestTriangle(localPoint);
  if (triangle < 0 || static_cast<size_t>(triangle) >= _mesh->TriangleCount()) return vec2(0);
  const uint32_t* i = &_mesh->indices[3 * static_cast<size_t>(triangle)];
  vec3 w = Barycentric(localPoint, _mesh->vertices[i[0]], _mesh->vertices[i[1]], _mesh->vertices[i[2]]);
  return _mesh->uv[i[0]] * w.x + _mesh->uv[i[1]] * w.y + _mesh->uv[i[2]] * w.z;
}

void MeshCollider::DescribeFields(FieldWriter& w) const {
  Collider::DescribeFields(w);
  w.Property("convex", _convex, &MeshCollider::SetConvex);
  w.Property("sharedMesh", _mesh, &MeshCollider::SetSharedMesh);
  w.Show("vertexCount", static_cast<int>(_mesh ? _mesh->vertices.size() : 0));
  w.Show("triangleCount", static_cast<int>(_mesh ? _mesh->TriangleCount() : 0));
}

}  // namespace vindra
