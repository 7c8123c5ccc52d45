// Gives points that lie within a tolerance of each other one shared id (mesh seams, cut points).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/FlatMap.h"
#include "engine/math/Math.h"

namespace vindra {

class PointWelder {
 public:
  // `tolerance` in local units; points at most this far from an earlier point join its id.
  explicit PointWelder(float tolerance, size_t expectedPoints = 0);

  // The id of the first earlier point within the tolerance, else a new id (ids count up from 0).
  uint32_t Add(const vec3& p);
  size_t Count() const { return _positions.size(); }
  // The position of the point that founded the id.
  const vec3& Position(uint32_t id) const { return _positions[id]; }

 private:
  uint64_t CellKey(int64_t x, int64_t y, int64_t z) const;
  uint32_t FindNear(const vec3& p, const glm::i64vec3& cell) const;

  float _tolerance;
  float _cellSize;
  std::vector<vec3> _positions;
  std::vector<uint32_t> _nextInCell;              // chain of ids sharing a hash bucket
  FlatMap<uint32_t> _cells;                        // bucket -> newest id in it
};

}  // namespace vindra
