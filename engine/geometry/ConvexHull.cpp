// Hull construction from points, its mesh output, and its volume moments.
#include "engine/geometry/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace vindra {

namespace {

// Twice the vector area of a planar polygon; it points where the winding's normal points.
vec3 FanArea(const std::vector<vec3>& points, std::span<const uint32_t> corners) {
  vec3 area(0);
  const vec3& a = points[corners[0]];
  // Each cross product is twice a triangle's area along its normal, so the sum also holds when
  // some fan triangles are degenerate. The caller must pass at least one corner, because the first
  // is read unconditionally.
  for (size_t i = 1; i + 1 < corners.size(); ++i) area += glm::cross(points[corners[i]] - a, points[corners[i + 1]] - a);
  return area;
}

vec3 MeanOf(const std::vector<vec3>& points, std::span<const uint32_t> corners) {
  vec3 sum(0);
  for (uint32_t c : corners) sum += points[c];
  return sum / float(corners.size());
}

// Appends the face loops of Bullet's half-edge hull, wound so that their normals point away from
// `center`, to `parts`.
template <typename Parts>
void AddFaces(const btConvexHullComputer& computer, const vec3& center, Parts& parts) {
  for (int f = 0; f < computer.faces.size(); ++f) {
    ConvexHull::Face face;
    face.firstCorner = uint32_t(parts.corners.size());
    const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[f]];
    const btConvexHullComputer::Edge* edge = first;
    do {
      parts.corners.push_back(uint32_t(edge->getSourceVertex()));
      edge = edge->getNextEdgeOfFace();
    } while (edge != first);
    face.cornerCount = uint32_t(parts.corners.size()) - face.firstCorner;
    // This span points straight into parts.corners, so nothing may be appended to that array until
    // the winding below is settled.
    const std::span<uint32_t> corners(&parts.corners[face.firstCorner], face.cornerCount);
    const vec3 area = face.cornerCount >= 3 ? FanArea(parts.points, corners) : vec3(0);
    // Written as a negation so that a NaN area is rejected too. The corners just appended are
    // taken back, which keeps the array free of entries no face owns.
    if (!(glm::length(area) > 0)) {
      parts.corners.resize(face.firstCorner);
      continue;
    }
    face.normal = glm::normalize(area);
    // Seen from a point inside a convex hull, every face lies in the direction of its outward
    // normal, so a negative dot product means the loop is wound inwards. Corners and normal must
    // flip together, since the volume sum relies on the winding.
    if (glm::dot(face.normal, MeanOf(parts.points, corners) - center) < 0) {
      std::reverse(corners.begin(), corners.end());
      face.normal = -face.normal;
    }
    parts.faces.push_back(face);
  }
}

Bounds BoundsOf(const std::vector<vec3>& points) {
  if (points.empty()) return {};
  vec3 lo = points[0], hi = points[0];
  for (const vec3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Bounds::FromMinMax(lo, hi);
}

struct Moments {
  double volume = 0;
  glm::dvec3 centroid{0};
};

// Tetrahedra from the first point to the fan of every face.
template <typename Parts>
Moments MomentsOf(const Parts& parts) {
  Moments m;
  if (parts.points.empty()) return m;
  // Working relative to a hull point, in doubles, keeps precision when the hull is small but far
  // from the world origin.
  const glm::dvec3 origin(parts.points[0]);
  glm::dvec3 moment(0);
  for (const ConvexHull::Face& face : parts.faces) {
    const uint32_t* corners = &parts.corners[face.firstCorner];
    const glm::dvec3 a = glm::dvec3(parts.points[corners[0]]) - origin;
    for (uint32_t i = 1; i + 1 < face.cornerCount; ++i) {
      const glm::dvec3 b = glm::dvec3(parts.points[corners[i]]) - origin;
      const glm::dvec3 c = glm::dvec3(parts.points[corners[i + 1]]) - origin;
      // Signed volume of the tetrahedron between the origin point and one fan triangle, positive
      // for outward winding: a, b, c on the unit axes give 1/6. Its centroid is (a + b + c) / 4,
      // as the fourth corner is zero.
      const double volume = glm::dot(a, glm::cross(b, c)) / 6.0;
      m.volume += volume;
      moment += volume * (a + b + c) / 4.0;
    }
  }
  const double diagonal = glm::length(BoundsOf(parts.points).size());
  // The limit scales with the diagonal cubed, so it works alike for tiny and huge hulls. Below it
  // the division would blow up, so the mean of the points stands in.
  if (std::fabs(m.volume) > 1e-12 * diagonal * diagonal * diagonal) {
    m.centroid = origin + moment / m.volume;
  } else {
    for (const vec3& p : parts.points) m.centroid += glm::dvec3(p);
    m.centroid /= double(parts.points.size());
  }
  return m;
}

void AppendFace(const ConvexHull& hull, const ConvexHull::Face& face, MeshData& mesh, std::vector<uint32_t>& indices) {
  const uint32_t first = uint32_t(mesh.vertices.size());
  const auto corners = hull.Corners(face);
  const auto uv = hull.CornerUv(face);
  for (size_t i = 0; i < corners.size(); ++i) {
    mesh.vertices.push_back(hull.Points()[corners[i]]);
    mesh.normals.push_back(face.normal);
    mesh.uv.push_back(uv[i]);
  }
  // Indices are offset by the vertices already in the mesh: a quad starting at vertex 8 gives 8,
  // 9, 10 and 8, 10, 11.
  for (uint32_t i = 1; i + 1 < corners.size(); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
}

}  // namespace

ConvexHull::ConvexHull(Parts parts) : _bounds(BoundsOf(parts.points)) {
  // The moments must be taken before the arrays are moved out of `parts` below.
  const Moments moments = MomentsOf(parts);
  _volume = moments.volume;
  _centroid = vec3(moments.centroid);
  _points = std::move(parts.points);
  _faces = std::move(parts.faces);
  _corners = std::move(parts.corners);
  _cornerUv = std::move(parts.cornerUv);
}

ConvexHull ConvexHull::FromPoints(std::span<const vec3> points, const UvMapper& faceUv) {
  for (const vec3& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      Debug::LogError("ConvexHull: a point is not finite");
      return {};
    }
  if (points.size() < 4) return {};
  btConvexHullComputer computer;
  // Bullet reads the coordinates in place, stepping sizeof(vec3) bytes per point; the two zeros
  // ask for no shrinking of the hull.
  computer.compute(&points[0].x, int(sizeof(vec3)), int(points.size()), 0, 0);
  Parts parts;
  vec3 center(0);
  for (int i = 0; i < computer.vertices.size(); ++i) {
    const btVector3& v = computer.vertices[i];
    // Copying Bullet's vertices in their own order lets AddFaces use its vertex numbers directly
    // as indices into parts.points.
    center += parts.points.emplace_back(v.x(), v.y(), v.z());
  }
  if (parts.points.size() < 4) return {};
  AddFaces(computer, center / float(parts.points.size()), parts);
  std::vector<vec3> facePoints;
  // Sized once, parallel to the corners, so each face can be handed its own slice to fill.
  parts.cornerUv.resize(parts.corners.size());
  for (const Face& face : parts.faces) {
    facePoints.clear();
    for (uint32_t i = 0; i < face.cornerCount; ++i) facePoints.push_back(parts.points[parts.corners[face.firstCorner + i]]);
    MapUv(faceUv, facePoints, face.normal, std::span(&parts.cornerUv[face.firstCorner], face.cornerCount));
  }
  ConvexHull hull(std::move(parts));
  // Flat or collinear points give a hull with (almost) no inside.
  const double diagonal = glm::length(hull._bounds.size());
  // A closed solid needs at least four faces. The volume limit is relative to size: a unit cube
  // has a diagonal of about 1.73, so its limit is about 5.2e-6 against a volume of 1. The negated
  // test also rejects NaN.
  if (hull._faces.size() < 4 || !(hull._volume > 1e-6 * diagonal * diagonal * diagonal)) return {};
  return hull;
}

int ConvexHull::SideOf(const Plane& plane) const {
  const float tolerance = PlaneTolerance();
  bool above = false, below = false;
  for (const vec3& p : _points) {
    const float d = plane.SignedDistance(p);
    above |= d > tolerance;
    below |= d < -tolerance;
    if (above && below) return 0;
  }
  // Points within the tolerance set neither flag, so a hull resting on the plane is placed by its
  // other points. With no flag set, as for an empty hull, the answer is -1.
  return above ? 1 : -1;
}

MeshData ConvexHull::ToMesh(bool withCutFaces) const {
  MeshData mesh;
  // Outer and cut faces may alternate in _faces, so their indices are collected apart to give each
  // submesh one contiguous range.
  std::vector<uint32_t> outer, cut;
  for (const Face& face : _faces)
    if (!face.cut) AppendFace(*this, face, mesh, outer);
    else if (withCutFaces) AppendFace(*this, face, mesh, cut);
  // The sizes are read here, before `outer` is moved away. Five outer quads and one cut quad give
  // the ranges {0, 30} and {30, 6}.
  mesh.submeshes = {{0, uint32_t(outer.size())}, {uint32_t(outer.size()), uint32_t(cut.size())}};
  mesh.indices = std::move(outer);
  mesh.indices.insert(mesh.indices.end(), cut.begin(), cut.end());
  return mesh;
}

MeshData ConvexHull::ToCollisionMesh() const {
  MeshData mesh;
  // Keeping the points in order means face corners serve as mesh indices unchanged.
  mesh.vertices = _points;
  for (const Face& face : _faces) {
    const auto corners = Corners(face);
    for (size_t i = 1; i + 1 < corners.size(); ++i)
      mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i], corners[i + 1]});
  }
  return mesh;
}

}  // namespace vindra
