// Splitting a convex hull by a plane: every face is clipped against each side, cut points are shared
// through the edge they lie on, and each side's open edges on the plane close into its cut face.
#include <algorithm>

#include "engine/geometry/ConvexHull.h"
#include "engine/geometry/EdgeLoops.h"
#include "engine/geometry/FlatMap.h"

namespace vindra {

namespace {

constexpr uint32_t kNoIndex = UINT32_MAX;

// A corner of a clipped face: an input point (a == b) or the cut point of edge a-b (a < b).
struct CornerRef {
  uint32_t a, b;
  uint64_t Key() const { return uint64_t(a) << 32 | b; }
  bool IsCut() const { return a != b; }
};

class PlaneClassifier {
 public:
  PlaneClassifier(const std::vector<vec3>& points, const Plane& plane, float tolerance) : _points(points) {
    for (const vec3& p : points) {
      const float d = plane.SignedDistance(p);
      _distance.push_back(d);
      _side.push_back(d > tolerance ? 1 : d < -tolerance ? -1 : 0);
    }
  }

  int Side(uint32_t p) const { return _side[p]; }
  // Where edge lo-hi meets the plane, as a fraction from lo; the same for every face on the edge.
  float CutFraction(uint32_t lo, uint32_t hi) const {
    return Math::Clamp01(_distance[lo] / (_distance[lo] - _distance[hi]));
  }
  vec3 Position(const CornerRef& r) const {
    return r.IsCut() ? glm::mix(_points[r.a], _points[r.b], CutFraction(r.a, r.b)) : _points[r.a];
  }

 private:
  const std::vector<vec3>& _points;
  std::vector<float> _distance;
  std::vector<int> _side;  // +1, -1, or 0 on the plane
};

class HullSide {
 public:
  HullSide(const PlaneClassifier& plane, const ConvexHull& source, int side)
      : _plane(plane), _side(side), _fromSource(source.Points().size(), kNoIndex) {
    // A side rarely outgrows its source: reserving that much saves regrowing the arrays face by face.
    points.reserve(source.Points().size() + 8);
    faces.reserve(source.Faces().size() + 1);
    corners.reserve(source.CornerCount() + 16);
    cornerUv.reserve(source.CornerCount() + 16);
  }

  void ClipFace(const ConvexHull& hull, const ConvexHull::Face& face) {
    const auto sourceCorners = hull.Corners(face);
    const auto sourceUv = hull.CornerUv(face);
    _refs.clear();
    _uv.clear();
    bool reachesSide = false;
    const size_t n = sourceCorners.size();
    for (size_t i = 0; i < n; ++i) {
      const uint32_t a = sourceCorners[i], b = sourceCorners[(i + 1) % n];
      const int sa = _plane.Side(a), sb = _plane.Side(b);
      if (sa * _side >= 0) {
        _refs.push_back({a, a});
        _uv.push_back(sourceUv[i]);
        reachesSide |= sa == _side;
      }
      if (sa * sb < 0) {
        const float t = a < b ? _plane.CutFraction(a, b) : 1.0f - _plane.CutFraction(b, a);
        _refs.push_back({std::min(a, b), std::max(a, b)});
        _uv.push_back(glm::mix(sourceUv[i], sourceUv[(i + 1) % n], t));
      }
    }
    if (_refs.size() < 3 || !reachesSide) return;  // nothing of this face lies on this side
    const uint32_t first = uint32_t(corners.size());
    for (const CornerRef& r : _refs) corners.push_back(PointOf(r));
    cornerUv.insert(cornerUv.end(), _uv.begin(), _uv.end());
    faces.push_back({first, uint32_t(_refs.size()), face.normal, face.cut});
    for (size_t i = 0; i < _refs.size(); ++i) {
      const size_t j = (i + 1) % _refs.size();
      if (OnPlane(_refs[i]) && OnPlane(_refs[j])) _planeEdges.Add(corners[first + i], corners[first + j]);
    }
  }

  // Closes the side with a face along its open edges on the plane.
  void CloseCut(const vec3& outward, const UvMapper& cutUv) {
    std::vector<vec3> capPoints;
    for (std::vector<uint32_t>& loop : ClosedLoops(Reversed(_planeEdges.OpenEdges()))) {
      vec3 area(0);
      for (size_t i = 1; i + 1 < loop.size(); ++i)
        area += glm::cross(points[loop[i]] - points[loop[0]], points[loop[i + 1]] - points[loop[0]]);
      if (glm::dot(area, outward) < 0) std::reverse(loop.begin(), loop.end());
      capPoints.clear();
      for (uint32_t c : loop) capPoints.push_back(points[c]);
      const uint32_t first = uint32_t(corners.size());
      corners.insert(corners.end(), loop.begin(), loop.end());
      cornerUv.resize(corners.size());
      MapUv(cutUv, capPoints, outward, std::span(&cornerUv[first], loop.size()));
      faces.push_back({first, uint32_t(loop.size()), outward, true});
    }
  }

  std::vector<vec3> points;
  std::vector<ConvexHull::Face> faces;
  std::vector<uint32_t> corners;
  std::vector<vec2> cornerUv;

 private:
  bool OnPlane(const CornerRef& r) const { return r.IsCut() || _plane.Side(r.a) == 0; }

  uint32_t PointOf(const CornerRef& r) {
    uint32_t* slot;
    if (r.IsCut()) slot = &_fromCut.FindOrInsert(r.Key(), kNoIndex);
    else slot = &_fromSource[r.a];
    if (*slot == kNoIndex) {
      *slot = uint32_t(points.size());
      points.push_back(_plane.Position(r));
    }
    return *slot;
  }

  const PlaneClassifier& _plane;
  const int _side;
  std::vector<uint32_t> _fromSource;               // point of each source point on this side
  FlatMap<uint32_t> _fromCut;                       // point of each cut edge on this side
  OpenEdgeCollector _planeEdges;
  std::vector<CornerRef> _refs;  // scratch for the face being clipped
  std::vector<vec2> _uv;
};

}  // namespace

std::pair<ConvexHull, ConvexHull> ConvexHull::Split(const Plane& plane, const UvMapper& cutUv) const {
  if (Empty()) return {};
  if (const int side = SideOf(plane); side != 0) return side > 0 ? std::pair{*this, ConvexHull()} : std::pair{ConvexHull(), *this};
  const PlaneClassifier classifier(_points, plane, PlaneTolerance());
  HullSide above(classifier, *this, 1), below(classifier, *this, -1);
  for (const Face& face : _faces) {
    above.ClipFace(*this, face);
    below.ClipFace(*this, face);
  }
  above.CloseCut(-plane.normal, cutUv);
  below.CloseCut(plane.normal, cutUv);
  auto toHull = [](HullSide& side) {
    return ConvexHull(Parts{std::move(side.points), std::move(side.faces), std::move(side.corners), std::move(side.cornerUv)});
  };
  return {toHull(above), toHull(below)};
}

}  // namespace vindra
