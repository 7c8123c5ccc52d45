// Plane slicing: input vertices are welded and classified by side once, each triangle goes whole to
// one part or is split at the plane, and each part's open edges on the plane become its cap outline.
#include "engine/geometry/MeshSlicer.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/geometry/CapTriangulator.h"
#include "engine/geometry/FlatMap.h"
#include "engine/geometry/PointWelder.h"
#include "engine/geometry/SlicePart.h"

namespace vindra {

namespace {

using Corner = SlicePart::Corner;
constexpr int kUpper = 0, kLower = 1;

uint64_t PairKey(uint32_t a, uint32_t b) { return uint64_t(std::min(a, b)) << 32 | std::max(a, b); }

class Slicer {
 public:
  Slicer(const MeshData& mesh, const Plane& plane, const SliceSettings& settings)
      : _mesh(mesh), _plane(plane), _settings(settings),
        _parts{SlicePart(mesh, mesh.SubMeshCount()), SlicePart(mesh, mesh.SubMeshCount())} {}

  std::optional<SliceResult> Run() {
    WeldAndClassify();
    if (!Crosses()) return std::nullopt;
    ForEachTriangle([this](size_t submesh, const uint32_t* t) { SplitTriangle(submesh, {t[0], t[1], t[2]}); });
    if (_settings.fillCut) {
      AddCap(kUpper, -_plane.normal);
      AddCap(kLower, _plane.normal);
    }
    return SliceResult{_parts[kUpper].Finish(), _parts[kLower].Finish()};
  }

 private:
  template <typename F>
  void ForEachTriangle(F&& f) const {
    for (size_t s = 0; s < _mesh.SubMeshCount(); ++s) {
      const SubMesh sub = _mesh.GetSubMesh(s);
      for (uint32_t i = sub.indexStart; i + 2 < sub.indexStart + sub.indexCount; i += 3) f(s, &_mesh.indices[i]);
    }
  }

  // Seam copies of a vertex share one welded point, so they always land on the same side.
  void WeldAndClassify() {
    const float diagonal = glm::length(_mesh.ComputeBounds().size());
    const float tolerance = _settings.tolerance * diagonal;
    PointWelder welder(tolerance, _mesh.vertices.size());
    _weldId.reserve(_mesh.vertices.size());
    for (uint32_t v = 0; v < _mesh.vertices.size(); ++v) {
      const uint32_t id = _weldId.emplace_back(welder.Add(_mesh.vertices[v]));
      if (id < _outline.positions.size()) continue;
      const float distance = _plane.SignedDistance(welder.Position(id));
      _distance.push_back(distance);
      _side.push_back(distance > tolerance ? 1 : distance < -tolerance ? -1 : 0);
      _outline.positions.push_back(welder.Position(id));
      if (!_mesh.colors.empty()) _outline.colors.push_back(_mesh.colors[v]);
    }
  }

  int Side(uint32_t v) const { return _side[_weldId[v]]; }

  bool Crosses() const {
    bool above = false, below = false;
    ForEachTriangle([&](size_t, const uint32_t* t) {
      for (int k = 0; k < 3; ++k) {
        above |= Side(t[k]) > 0;
        below |= Side(t[k]) < 0;
      }
    });
    return above && below;
  }

  Corner Original(int part, uint32_t v) {
    return {_parts[part].CopyVertex(v), Side(v) == 0 ? _weldId[v] : SlicePart::kOffPlane};
  }

  // The cut point on edge a-b, shared by every triangle on that edge. Attributes follow the input
  // vertices (seams keep their own uv); the outline id follows the welded points.
  std::array<Corner, 2> CutPoint(uint32_t a, uint32_t b) {
    bool isNew = false;
    std::array<Corner, 2>& cut = _cuts.FindOrInsert(PairKey(a, b), {}, &isNew);
    if (isNew) {
      const uint32_t lo = std::min(a, b), hi = std::max(a, b);
      const float dLo = _distance[_weldId[lo]], dHi = _distance[_weldId[hi]];
      const float t = Math::Clamp01(dLo / (dLo - dHi));
      const SliceVertex v = SliceVertex::Blend(SliceVertex::FromMesh(_mesh, lo), SliceVertex::FromMesh(_mesh, hi), t);
      const uint32_t outlineId = OutlineIdOfCut(_weldId[lo], _weldId[hi], v);
      cut = {Corner{_parts[kUpper].AddVertex(v), outlineId}, Corner{_parts[kLower].AddVertex(v), outlineId}};
    }
    return cut;
  }

  uint32_t OutlineIdOfCut(uint32_t weldA, uint32_t weldB, const SliceVertex& v) {
    bool isNew = false;
    const uint32_t id = _cutOutlineIds.FindOrInsert(PairKey(weldA, weldB), uint32_t(_outline.positions.size()), &isNew);
    if (isNew) {
      _outline.positions.push_back(v.position);
      if (!_mesh.colors.empty()) _outline.colors.push_back(v.color);
    }
    return id;
  }

  void SplitTriangle(size_t submesh, std::array<uint32_t, 3> t) {
    const std::array<int, 3> s{Side(t[0]), Side(t[1]), Side(t[2])};
    const bool above = s[0] > 0 || s[1] > 0 || s[2] > 0, below = s[0] < 0 || s[1] < 0 || s[2] < 0;
    if (!above && !below) return AddWhole(submesh, t, LyingPartOf(t));
    if (!below) return AddWhole(submesh, t, kUpper);
    if (!above) return AddWhole(submesh, t, kLower);
    // Rotating the corners keeps the winding: put the corner on the plane, or else the one alone on
    // its side, first.
    int first = 0;
    const bool throughCorner = s[0] == 0 || s[1] == 0 || s[2] == 0;
    while (throughCorner ? s[first] != 0 : (s[first] == s[(first + 1) % 3] || s[first] == s[(first + 2) % 3])) ++first;
    const std::array<uint32_t, 3> r{t[first], t[(first + 1) % 3], t[(first + 2) % 3]};
    if (throughCorner) SplitThroughCorner(submesh, r);
    else SplitAcross(submesh, r, s[first] > 0 ? kUpper : kLower);
  }

  // A triangle in the plane belongs to the part behind its front face.
  int LyingPartOf(const std::array<uint32_t, 3>& t) const {
    const vec3 &a = _mesh.vertices[t[0]], &b = _mesh.vertices[t[1]], &c = _mesh.vertices[t[2]];
    return glm::dot(glm::cross(b - a, c - a), _plane.normal) > 0 ? kLower : kUpper;
  }

  void AddWhole(size_t submesh, const std::array<uint32_t, 3>& t, int part) {
    _parts[part].AddTriangle(submesh, Original(part, t[0]), Original(part, t[1]), Original(part, t[2]));
  }

  // t[0] lies on the plane, t[1] and t[2] on opposite sides.
  void SplitThroughCorner(size_t submesh, const std::array<uint32_t, 3>& t) {
    const int partOf1 = Side(t[1]) > 0 ? kUpper : kLower, partOf2 = 1 - partOf1;
    const auto cut = CutPoint(t[1], t[2]);
    _parts[partOf1].AddTriangle(submesh, Original(partOf1, t[0]), Original(partOf1, t[1]), cut[partOf1]);
    _parts[partOf2].AddTriangle(submesh, Original(partOf2, t[0]), cut[partOf2], Original(partOf2, t[2]));
  }

  // t[0] is alone on its side (in `lonePart`), t[1] and t[2] on the other.
  void SplitAcross(size_t submesh, const std::array<uint32_t, 3>& t, int lonePart) {
    const int other = 1 - lonePart;
    const auto cut01 = CutPoint(t[0], t[1]), cut02 = CutPoint(t[0], t[2]);
    _parts[lonePart].AddTriangle(submesh, Original(lonePart, t[0]), cut01[lonePart], cut02[lonePart]);
    SlicePart& rest = _parts[other];
    rest.AddTriangle(submesh, cut01[other], Original(other, t[1]), Original(other, t[2]));
    rest.AddTriangle(submesh, cut01[other], Original(other, t[2]), cut02[other]);
  }

  void AddCap(int part, const vec3& outward) {
    const auto polygons = TriangulateCap(_parts[part].CapLoops(), _outline.positions, outward);
    _parts[part].AddCap(polygons, _outline, outward, _settings.capUv);
  }

  const MeshData& _mesh;
  const Plane _plane;
  const SliceSettings& _settings;
  std::array<SlicePart, 2> _parts;
  std::vector<uint32_t> _weldId;  // per input vertex
  std::vector<float> _distance;   // per welded point, signed distance to the plane
  std::vector<int> _side;         // per welded point: +1, -1, or 0 on the plane
  CutOutline _outline;            // welded points first, then cut points
  FlatMap<std::array<Corner, 2>> _cuts;  // input edge -> cut corners (upper, lower)
  FlatMap<uint32_t> _cutOutlineIds;      // welded edge -> outline id
};

}  // namespace

std::optional<SliceResult> SliceMesh(const MeshData& mesh, const Plane& plane, const SliceSettings& settings) {
  if (mesh.Empty()) return std::nullopt;
  if (const std::string problem = mesh.DescribeProblem(); !problem.empty()) {
    Debug::LogError("SliceMesh: " + problem);
    return std::nullopt;
  }
  const float length = glm::length(plane.normal);
  if (!(length > 1e-12f) || !std::isfinite(length) || !std::isfinite(plane.distance)) {
    Debug::LogError("SliceMesh: the plane has no direction");
    return std::nullopt;
  }
  // A normal that is already unit is kept bit for bit, so that cap normals equal the caller's.
  const bool isUnit = std::fabs(length - 1.0f) < 1e-6f;
  const Plane unit = isUnit ? plane : Plane{plane.normal / length, plane.distance / length};
  return Slicer(mesh, unit, settings).Run();
}

}  // namespace vindra
