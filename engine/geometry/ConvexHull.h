// A convex polyhedron as planar polygon faces over shared corner points, built from points with
// Bullet's convex hull computer and split by planes into closed convex parts.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/geometry/MeshData.h"
#include "engine/geometry/UvMapper.h"

namespace vindra {

// Faces are stored flat (index ranges into shared corner arrays) so that splitting many small
// faces does not allocate per face. A hull does not change once built.
class ConvexHull {
 public:
  struct Face {
    uint32_t firstCorner = 0;  // into Corners() and CornerUv()
    uint32_t cornerCount = 0;
    vec3 normal{0, 1, 0};      // unit, pointing out of the hull
    bool cut = false;          // made by a split: goes to the cut-face submesh
  };

  ConvexHull() = default;  // the empty hull

  // The hull of the points; empty when they span no volume, and also with an error line when a point
  // is not finite. `faceUv` maps each face (empty: FitUvMapper()).
  static ConvexHull FromPoints(std::span<const vec3> points, const UvMapper& faceUv = {});

  bool Empty() const { return _faces.empty(); }
  const std::vector<vec3>& Points() const { return _points; }
  const std::vector<Face>& Faces() const { return _faces; }
  size_t CornerCount() const { return _corners.size(); }  // over all faces
  // The face's corners as indices into Points(), wound like mesh triangles about its normal.
  std::span<const uint32_t> Corners(const Face& face) const { return {&_corners[face.firstCorner], face.cornerCount}; }
  // Texture coordinates of the face's corners; clipping interpolates them.
  std::span<const vec2> CornerUv(const Face& face) const { return {&_cornerUv[face.firstCorner], face.cornerCount}; }

  // Signed sum of tetrahedra over the faces: the true volume, positive for a proper hull.
  double Volume() const { return _volume; }
  // Volume-weighted centre; the mean of the points when the hull has no volume.
  vec3 Centroid() const { return _centroid; }
  Bounds GetBounds() const { return _bounds; }
  // Flat-shaded mesh (vertices repeated per face, so normals are per face). Submesh 0 holds the outer
  // faces and submesh 1 the cut faces, which is left empty without `withCutFaces`.
  MeshData ToMesh(bool withCutFaces = true) const;
  // Every point once, with the faces fanned into triangles and nothing else: what a convex collider
  // needs, several times smaller than the flat-shaded mesh.
  MeshData ToCollisionMesh() const;

  // Corners within 1e-6 of the bounds diagonal from a plane count as lying on it.
  float PlaneTolerance() const { return 1e-6f * glm::length(_bounds.size()); }
  // +1 when the hull lies on the positive side of `plane` (touching it at most), -1 when on the
  // negative side (or flat in the plane), 0 when the plane passes through it. Cheap: no allocation.
  int SideOf(const Plane& plane) const;

  // The parts on the positive (first) and the negative (second) side of `plane`, each closed by a cut
  // face that `cutUv` maps (empty: FitUvMapper()). A side the hull does not reach past the plane
  // tolerance is empty, so a plane that misses or only touches the hull gives the whole hull on one side.
  std::pair<ConvexHull, ConvexHull> Split(const Plane& plane, const UvMapper& cutUv = {}) const;

 private:
  // The parts of a hull, as the builders and the split fill them.
  struct Parts {
    std::vector<vec3> points;
    std::vector<Face> faces;
    std::vector<uint32_t> corners;
    std::vector<vec2> cornerUv;
  };
  explicit ConvexHull(Parts parts);

  std::vector<vec3> _points;
  std::vector<Face> _faces;
  std::vector<uint32_t> _corners;
  std::vector<vec2> _cornerUv;
  Bounds _bounds;
  double _volume = 0;
  vec3 _centroid{0};
};

}  // namespace vindra
