// A hash grid of cells twice the tolerance wide, so a lookup usually reads one cell.
#include "engine/geometry/PointWelder.h"

#include <cassert>

namespace vindra {

namespace {
constexpr uint32_t kNoPoint = UINT32_MAX;  // ends a cell's chain of points

// Far-out points share clamped cells, which only costs extra distance tests.
glm::i64vec3 CellOf(const vec3& p, float cellSize) {
  glm::i64vec3 cell;
  for (int a = 0; a < 3; ++a) cell[a] = int64_t(std::clamp(std::floor(double(p[a]) / cellSize), -4e18, 4e18));
  return cell;
}
}  // namespace

PointWelder::PointWelder(float tolerance, size_t expectedPoints)
    // A floor on the cell size keeps a zero tolerance (exact welding) from piling all points into
    // the few clamped cells at the ends of the index range.
    : _tolerance(std::max(tolerance, 0.0f)), _cellSize(std::max(2.0f * tolerance, 1e-6f)), _cells(expectedPoints) {
  _positions.reserve(expectedPoints);
  _nextInCell.reserve(expectedPoints);
}

uint64_t PointWelder::CellKey(int64_t x, int64_t y, int64_t z) const {
  // Different cells may share a key; the distance test below keeps that harmless.
  const uint64_t key = uint64_t(x) * 73856093ull ^ uint64_t(y) * 19349663ull ^ uint64_t(z) * 83492791ull;
  return key == FlatMap<uint32_t>::kEmpty ? key - 1 : key;
}

uint32_t PointWelder::FindNear(const vec3& p, const glm::i64vec3& cell) const {
  // Neighbouring cells matter only on the axes where p lies within the tolerance of a cell wall.
  int64_t from[3], to[3];
  for (int a = 0; a < 3; ++a) {
    const float wall = float(double(cell[a]) * _cellSize);
    from[a] = cell[a] - (p[a] - wall < _tolerance ? 1 : 0);
    to[a] = cell[a] + (wall + _cellSize - p[a] < _tolerance ? 1 : 0);
  }
  const float tolerance2 = _tolerance * _tolerance;
  uint32_t best = kNoPoint;
  for (int64_t x = from[0]; x <= to[0]; ++x)
    for (int64_t y = from[1]; y <= to[1]; ++y)
      for (int64_t z = from[2]; z <= to[2]; ++z) {
        const uint32_t* newest = _cells.Find(CellKey(x, y, z));
        if (!newest) continue;
        for (uint32_t id = *newest; id != kNoPoint; id = _nextInCell[id]) {
          const vec3 d = _positions[id] - p;
          if (glm::dot(d, d) <= tolerance2 && id < best) best = id;
        }
      }
  return best;
}

uint32_t PointWelder::Add(const vec3& p) {
  assert(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && "PointWelder needs finite points");
  const glm::i64vec3 cell = CellOf(p, _cellSize);
  const uint32_t near = FindNear(p, cell);
  if (near != kNoPoint) return near;
  const uint32_t id = static_cast<uint32_t>(_positions.size());
  _positions.push_back(p);
  bool inserted = false;
  uint32_t& newest = _cells.FindOrInsert(CellKey(cell.x, cell.y, cell.z), id, &inserted);
  _nextInCell.push_back(inserted ? kNoPoint : newest);
  newest = id;
  return id;
}

}  // namespace vindra
