// The pierced slab: both faces triangulated with their holes, the hole walls, then the rim.
#include "engine/procedural/PiercedSlab.h"

#include "engine/core/Log.h"
#include "engine/geometry/MeshWinding.h"
#include "engine/geometry/PolygonTriangulator.h"
#include "engine/procedural/MeshBuilder.h"
#include "engine/procedural/Polygon2D.h"

namespace vindra {

namespace {

// Builds a slab mesh from two flat faces with holes cut out, a wall down each hole and a rounded
// rim. MakePiercedSlab cleans the outline, LayOutRings puts outline and hole points into one list,
// and SlabBuilder adds the parts to a single mesh. Each part adds its own vertices, so the hole
// edges stay hard. Ring order and rim direction rely on the cleaned outline being
// counter-clockwise. Build comes last because it moves the mesh out.
struct Rings {
  std::vector<vec2> points;  // the outline (counter-clockwise), then each hole (clockwise)
  PolygonRings polygon;
};

// The rings hold indices into the shared point list: after a 4-point outline, a first hole of 24
// segments takes 4 to 27 and the second starts at 28.
Rings LayOutRings(const std::vector<vec2>& outline, const PiercedSlabDef& def) {
  Rings rings;
  rings.points = outline;
  for (uint32_t i = 0; i < outline.size(); ++i) rings.polygon.outer.push_back(i);
  const int segments = std::max(def.holeSegments, 6);
  for (const SlabHole& hole : def.holes) {
    std::vector<uint32_t>& ring = rings.polygon.holes.emplace_back();
    for (int k = 0; k < segments; ++k) {
      // The negative angle makes the hole run clockwise, against the outline.
      const float angle = -2 * Math::Pi * k / segments;
      ring.push_back(static_cast<uint32_t>(rings.points.size()));
      rings.points.push_back(hole.centre + vec2(std::cos(angle), std::sin(angle)) * hole.radius);
    }
  }
  return rings;
}

class SlabBuilder {
 public:
  // Reads outline[0], so the outline must not be empty; MakePiercedSlab returns early below three
  // points.
  SlabBuilder(const std::vector<vec2>& outline, float half) : _half(half) {
    _min = _max = outline[0];
    for (const vec2& p : outline) {
      _min = glm::min(_min, p);
      _max = glm::max(_max, p);
    }
  }
  // `uvAt` is the point of the outline or face whose planar uv the vertex takes.
  uint32_t Add(vec2 xy, float z, vec3 normal, vec2 uvAt) {
    // Maps the outline's bounds to 0..1: with x from -1 to 1, x = 0.5 gives u = 0.75. The lower
    // limit avoids dividing by a zero extent.
    return _mesh.AddVertex({{xy, z}, normal, (uvAt - _min) / glm::max(_max - _min, vec2(1e-6f))});
  }
  uint32_t Add(vec2 xy, float z, vec3 normal) { return Add(xy, z, normal, xy); }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { _mesh.AddTriangle(a, b, c); }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { _mesh.AddQuad(a, b, c, d); }

  void Faces(const Rings& rings) {
    std::vector<glm::dvec2> points(rings.points.begin(), rings.points.end());
    std::vector<uint32_t> triangles;
    TriangulatePolygon(points, rings.polygon, triangles);
    // Both faces reuse one triangulation with the same index order, so the back face depends on
    // the pass in Build to turn its triangles along their normals.
    for (float side : {1.0f, -1.0f}) {
      const uint32_t first = _mesh.VertexCount();
      for (const vec2& p : rings.points) Add(p, side * _half, {0, 0, side});
      for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        Triangle(first + triangles[t], first + triangles[t + 1], first + triangles[t + 2]);
    }
  }

  void HoleWalls(const PiercedSlabDef& def, const Rings& rings) {
    for (size_t h = 0; h < def.holes.size(); ++h) {
      const std::vector<uint32_t>& ring = rings.polygon.holes[h];
      const uint32_t first = _mesh.VertexCount();
      for (uint32_t index : ring) {
        const vec2 p = rings.points[index];
        const vec3 inward(glm::normalize(def.holes[h].centre - p), 0);
        Add(p, _half, inward);
        Add(p, -_half, inward);
      }
      const uint32_t n = static_cast<uint32_t>(ring.size());
      for (uint32_t k = 0; k < n; ++k) {
        // Each ring point owns a front and a back vertex, hence the step of 2. The modulo closes
        // the ring: with 24 points, k = 23 gives a = first + 46 and c = first.
        const uint32_t a = first + 2 * k, c = first + 2 * ((k + 1) % n);
        Quad(a, c, c + 1, a + 1);
      }
    }
  }

  // A half-round from the front face over the outline to the back face.
  void Rim(const std::vector<vec2>& outline, int segments) {
    const size_t n = outline.size();
    const uint32_t first = _mesh.VertexCount();
    const int across = segments + 1;
    for (size_t i = 0; i < n; ++i) {
      const vec2 before = outline[i] - outline[(i + n - 1) % n], after = outline[(i + 1) % n] - outline[i];
      // (y, -x) turns an edge direction to its right, the outside of a counter-clockwise outline.
      // At a square's bottom-right corner, (0, -1) and (1, 0) average to about (0.71, -0.71).
      const vec2 outward = SafeNormalize(vec2(before.y, -before.x) / glm::max(glm::length(before), 1e-6f) +
                                         vec2(after.y, -after.x) / glm::max(glm::length(after), 1e-6f));
      for (int e = 0; e < across; ++e) {
        const float phi = Math::Pi * e / segments;
        const vec2 out = outward * std::sin(phi);
        // At phi = 0 position and normal equal those of the front face, so no crease shows there.
        // The uv uses the outline point because the bulge lies outside the bounds.
        Add(outline[i] + out * _half, _half * std::cos(phi), {out, std::cos(phi)}, outline[i]);
      }
    }
    for (size_t i = 0; i < n; ++i)
      for (int e = 0; e < segments; ++e) {
        const uint32_t a = first + static_cast<uint32_t>(i * across + e);
        const uint32_t c = first + static_cast<uint32_t>(((i + 1) % n) * across + e);
        Quad(a, c, c + 1, a + 1);
      }
  }

  MeshData Build() && {
    MeshData mesh = std::move(_mesh).Build();
    FaceTrianglesAlongNormals(mesh);
    return mesh;
  }

 private:
  static vec2 SafeNormalize(vec2 v) {
    const float length = glm::length(v);
    // Reached when the two edge normals cancel, as where the outline folds straight back.
    return length > 1e-6f ? v / length : vec2(0, 1);
  }

  MeshBuilder _mesh;
  float _half;
  vec2 _min, _max;
};

}  // namespace

MeshData MakePiercedSlab(const PiercedSlabDef& def) {
  const std::vector<vec2> outline = CleanPolygon(def.outline);
  if (outline.size() < 3) {
    Debug::LogError("A pierced slab needs an outline of at least three points");
    return {};
  }
  const Rings rings = LayOutRings(outline, def);
  SlabBuilder builder(outline, def.thickness / 2);
  builder.Faces(rings);
  builder.HoleWalls(def, rings);
  // A single segment would have only the angles 0 and pi, a flat band without a bulge.
  builder.Rim(outline, std::max(def.rimSegments, 2));
  return std::move(builder).Build();
}

}  // namespace vindra
