// Boundary edges of a triangle or polygon set and the closed loops they form (the outlines of a cut).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/FlatMap.h"

namespace vindra {

struct DirectedEdge {
  uint32_t from = 0;
  uint32_t to = 0;
};

// Collects the edges of faces by vertex id; an edge met once in each direction cancels out, so what
// remains is the open boundary, each edge in the direction its face walks it.
class OpenEdgeCollector {
 public:
  void Add(uint32_t from, uint32_t to);
  // The unmatched edges, with multiplicity, in a fixed order.
  std::vector<DirectedEdge> OpenEdges() const;

 private:
  FlatMap<int> _balance;  // (low id, high id) -> walks low->high minus high->low
};

// Chains directed edges into closed loops of vertex ids in edge order. A vertex visited twice splits
// the walk into separate loops; chains that do not close, and loops of fewer than three vertices,
// are dropped.
std::vector<std::vector<uint32_t>> ClosedLoops(std::vector<DirectedEdge> edges);

// The same edges walked the other way: the outline a cap must follow to close an open boundary.
std::vector<DirectedEdge> Reversed(std::vector<DirectedEdge> edges);

}  // namespace vindra
