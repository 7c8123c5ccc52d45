// One part of a mesh slice under construction: its vertices, its triangles per submesh, and the
// edges it has on the cut plane, from which its cap is made.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/CapTriangulator.h"
#include "engine/geometry/EdgeLoops.h"
#include "engine/geometry/MeshData.h"
#include "engine/geometry/UvMapper.h"

namespace vindra {

// A vertex with every attribute a mesh may carry; absent attributes are simply not written out.
struct SliceVertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  vec2 uv{0};
  Color color{1};

  static SliceVertex FromMesh(const MeshData& mesh, uint32_t index);
  static SliceVertex Blend(const SliceVertex& a, const SliceVertex& b, float t);
};

// The points of the cut outline by id: welded input vertices lying on the plane, and cut points.
struct CutOutline {
  std::vector<vec3> positions;
  std::vector<Color> colors;
};

class SlicePart {
 public:
  static constexpr uint32_t kOffPlane = UINT32_MAX;
  struct Corner {
    uint32_t vertex;     // in this part
    uint32_t outlineId;  // kOffPlane, or the point of the cut outline this corner lies on
  };

  SlicePart(const MeshData& source, size_t submeshCount);

  // The part's copy of an input vertex, made on first use.
  uint32_t CopyVertex(uint32_t source);
  uint32_t AddVertex(const SliceVertex& v);
  void AddTriangle(size_t submesh, const Corner& a, const Corner& b, const Corner& c);

  // The cap outline: the part's open edges on the plane, walked the other way round.
  std::vector<std::vector<uint32_t>> CapLoops() const;
  // Adds the cap polygons with `normal` facing out of the part.
  void AddCap(const std::vector<CapPolygon>& polygons, const CutOutline& outline, const vec3& normal,
              const UvMapper& uvMapper);
  // The finished mesh: the input's submeshes, then the cap submesh.
  MeshData Finish();

 private:
  const MeshData& _source;
  MeshData _mesh;
  std::vector<uint32_t> _copyOf;  // part vertex of each input vertex, or kOffPlane before first use
  std::vector<std::vector<uint32_t>> _indices;  // per submesh; the cap's come last
  OpenEdgeCollector _planeEdges;
};

}  // namespace vindra
