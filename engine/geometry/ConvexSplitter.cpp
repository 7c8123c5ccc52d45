// Plane-by-plane splitting of a hull into a list of convex pieces.
#include "engine/geometry/ConvexSplitter.h"

#include "engine/core/Log.h"

namespace vindra {

namespace {

bool UnitPlane(const Plane& plane, Plane& unit) {
  const float length = glm::length(plane.normal);
  if (!(length > 1e-12f) || !std::isfinite(length) || !std::isfinite(plane.distance)) return false;
  // A normal that is already unit is kept bit for bit, so that cut-face normals equal the caller's.
  unit = std::fabs(length - 1.0f) < 1e-6f ? plane : Plane{plane.normal / length, plane.distance / length};
  return true;
}

}  // namespace

std::vector<ConvexPiece> SplitConvexHull(const ConvexHull& hull, std::span<const Plane> planes,
                                         const ConvexSplitSettings& settings) {
  const double inputVolume = hull.Volume();
  const double smallest = std::max(double(settings.minRelativeVolume) * inputVolume, double(settings.minVolume));
  if (hull.Empty() || !(inputVolume > smallest)) return {};
  std::vector<ConvexHull> pieces{hull}, next;
  for (const Plane& plane : planes) {
    Plane unit;
    if (!UnitPlane(plane, unit)) {
      Debug::LogError("SplitConvexHull: a plane has no direction");
      continue;
    }
    next.clear();
    for (ConvexHull& piece : pieces) {
      if (piece.SideOf(unit) != 0) {
        next.push_back(std::move(piece));  // missed: kept whole, without a copy
        continue;
      }
      auto [above, below] = piece.Split(unit, settings.cutUv);
      if (!above.Empty() && above.Volume() > smallest) next.push_back(std::move(above));
      if (!below.Empty() && below.Volume() > smallest) next.push_back(std::move(below));
    }
    std::swap(pieces, next);
  }
  std::vector<ConvexPiece> result;
  result.reserve(pieces.size());
  for (ConvexHull& piece : pieces) {
    ConvexPiece& out = result.emplace_back();
    out.mesh = piece.ToMesh(settings.fillCut);
    out.bounds = piece.GetBounds();
    out.volume = float(piece.Volume());
    out.centroid = piece.Centroid();
    out.hull = std::move(piece);
  }
  return result;
}

}  // namespace vindra
