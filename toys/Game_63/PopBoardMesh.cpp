// The pop-it slab: per hole a square tile with a round opening on both faces and the hole's
// wall, then the frame around the grid and its half-round outer edge.
#include "toys/Game_63/PopBoardMesh.h"

#include <vector>

#include "engine/procedural/MeshBuilder.h"

namespace vindra {

namespace {

class BoardBuilder {
 public:
  uint32_t Add(vec3 position, vec3 normal, Color color) {
    _colors.push_back(color);
    return _mesh.AddVertex({position, normal, {0, 0}});
  }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { _mesh.AddQuad(a, b, c, d); }
  uint32_t Count() const { return _mesh.VertexCount(); }
  MeshData Build() && {
    MeshData mesh = std::move(_mesh).Build();
    mesh.colors = std::move(_colors);
    return mesh;
  }

 private:
  MeshBuilder _mesh;
  std::vector<Color> _colors;
};

// One point of the frame's inner border, where it meets the outer tiles.
struct FramePoint {
  vec2 inner;
  vec2 outward;
  Color color;
};

vec2 CircleDirection(int k, int segments) {
  const float angle = 2 * Math::Pi * k / segments;
  return {std::cos(angle), std::sin(angle)};
}

// From a tile's centre to its square border in the direction of hole segment k, in half
// pitches. Corners are exactly (±1, ±1) and shared borders give equal points, so neighbouring
// tiles and the frame meet without cracks.
vec2 SquareOffset(int k, int segments) {
  const int quarter = segments / 4, eighth = segments / 8;
  const int s = ((k % segments) + segments) % segments + eighth;
  const int local = s % quarter - eighth;
  const float t = local == -eighth ? -1.0f : std::tan(2 * Math::Pi * local / segments);
  switch ((s / quarter) % 4) {
    case 0: return {1, t};
    case 1: return {-t, 1};
    case 2: return {-1, -t};
    default: return {t, -1};
  }
}

vec2 TilePoint(const PopBoardDef& def, int column, int row, int k, int segments) {
  return PopBoardHole(def, column, row) + SquareOffset(k, segments) * (def.pitch / 2);
}

void AddTile(BoardBuilder& b, const PopBoardDef& def, int column, int row, int segments) {
  const vec2 centre = PopBoardHole(def, column, row);
  const Color color = def.rowColor(row);
  const float half = def.thickness / 2;
  for (float side : {1.0f, -1.0f}) {
    const uint32_t first = b.Count();
    for (int k = 0; k < segments; ++k) {
      b.Add({centre + CircleDirection(k, segments) * def.holeRadius, side * half}, {0, 0, side}, color);
      b.Add({TilePoint(def, column, row, k, segments), side * half}, {0, 0, side}, color);
    }
    for (int k = 0; k < segments; ++k) {
      const uint32_t a = first + 2 * k, c = first + 2 * ((k + 1) % segments);
      b.Quad(a, c, c + 1, a + 1);
    }
  }
  const uint32_t wall = b.Count();
  for (int k = 0; k < segments; ++k) {
    const vec2 d = CircleDirection(k, segments);
    b.Add({centre + d * def.holeRadius, half}, {-d, 0}, color);
    b.Add({centre + d * def.holeRadius, -half}, {-d, 0}, color);
  }
  for (int k = 0; k < segments; ++k) {
    const uint32_t a = wall + 2 * k, c = wall + 2 * ((k + 1) % segments);
    b.Quad(a, c, c + 1, a + 1);
  }
}

// Around the grid counter-clockwise from its bottom-left corner: along each side the outer
// tiles' border points, then the corner with its outward direction turning a quarter.
std::vector<FramePoint> FrameBorder(const PopBoardDef& def, int segments) {
  struct Side {
    ivec2 firstTile, step;
    int firstSegment;
    vec2 outward;
  };
  const int cols = def.cells.x, rows = def.cells.y;
  const Side sides[4] = {{{0, rows - 1}, {1, 0}, 5 * segments / 8, {0, -1}},
                         {{cols - 1, rows - 1}, {0, -1}, 7 * segments / 8, {1, 0}},
                         {{cols - 1, 0}, {-1, 0}, segments / 8, {0, 1}},
                         {{0, 0}, {0, 1}, 3 * segments / 8, {-1, 0}}};
  std::vector<FramePoint> border;
  for (int s = 0; s < 4; ++s) {
    const Side& side = sides[s];
    const int tiles = side.step.x != 0 ? cols : rows;
    ivec2 tile = side.firstTile;
    // Each tile's run ends on the point where the next one starts, in its own colour: the zero-width
    // quad between the two vanishes and the colour bands meet with a hard edge, as on the tiles.
    for (int i = 0; i < tiles; ++i, tile += side.step)
      for (int j = 0; j <= segments / 4; ++j)
        border.push_back({TilePoint(def, tile.x, tile.y, side.firstSegment + j, segments), side.outward,
                          def.rowColor(tile.y)});
    const ivec2 last = tile - side.step;
    const vec2 corner = TilePoint(def, last.x, last.y, side.firstSegment + segments / 4, segments);
    const float from = std::atan2(side.outward.y, side.outward.x);
    for (int j = 0; j <= def.cornerSegments; ++j) {
      const float angle = from + Math::Pi / 2 * j / def.cornerSegments;
      border.push_back({corner, {std::cos(angle), std::sin(angle)}, def.rowColor(last.y)});
    }
  }
  return border;
}

void AddFrame(BoardBuilder& b, const PopBoardDef& def, const std::vector<FramePoint>& border) {
  const float half = def.thickness / 2;
  const size_t count = border.size();
  for (float side : {1.0f, -1.0f}) {
    const uint32_t first = b.Count();
    for (const FramePoint& p : border) {
      b.Add({p.inner, side * half}, {0, 0, side}, p.color);
      b.Add({p.inner + p.outward * def.margin, side * half}, {0, 0, side}, p.color);
    }
    for (size_t i = 0; i < count; ++i) {
      const uint32_t a = first + 2 * i, c = first + 2 * ((i + 1) % count);
      b.Quad(a, c, c + 1, a + 1);
    }
  }
  const int rowsAcross = def.edgeSegments + 1;
  const uint32_t edge = b.Count();
  for (const FramePoint& p : border)
    for (int e = 0; e < rowsAcross; ++e) {
      const float phi = Math::Pi * e / def.edgeSegments;
      const vec2 out = p.outward * std::sin(phi);
      b.Add({p.inner + p.outward * def.margin + out * half, half * std::cos(phi)}, {out, std::cos(phi)}, p.color);
    }
  for (size_t i = 0; i < count; ++i)
    for (int e = 0; e < def.edgeSegments; ++e) {
      const uint32_t a = edge + static_cast<uint32_t>(i * rowsAcross + e);
      const uint32_t c = edge + static_cast<uint32_t>(((i + 1) % count) * rowsAcross + e);
      b.Quad(a, c, c + 1, a + 1);
    }
}

// The builders above do not track winding; each triangle is turned to face along its normals.
void FaceAlongNormals(MeshData& mesh) {
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const vec3 facing = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    if (glm::dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0)
      std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  }
}

}  // namespace

vec2 PopBoardHole(const PopBoardDef& def, int column, int row) {
  return {(column - (def.cells.x - 1) / 2.0f) * def.pitch, ((def.cells.y - 1) / 2.0f - row) * def.pitch};
}

MeshData MakePopBoard(const PopBoardDef& def) {
  PopBoardDef board = def;
  board.holeSegments = std::max(8, (def.holeSegments + 7) / 8 * 8);
  BoardBuilder builder;
  for (int row = 0; row < board.cells.y; ++row)
    for (int column = 0; column < board.cells.x; ++column) AddTile(builder, board, column, row, board.holeSegments);
  AddFrame(builder, board, FrameBorder(board, board.holeSegments));
  MeshData mesh = std::move(builder).Build();
  FaceAlongNormals(mesh);
  return mesh;
}

}  // namespace vindra
