// Edge cancellation and loop walking for cut outlines.
#include "engine/geometry/EdgeLoops.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace vindra {

// Turns face edges into closed outlines. Edges are tallied per vertex pair, the unmatched ones
// come out as directed edges, and a walker chains those into loops. All faces must be added before
// the open edges are read, since a later face can still cancel one. The tally stays in the
// collector, while the walker's edges, flags and path serve a single walk.
void OpenEdgeCollector::Add(uint32_t from, uint32_t to) {
  if (from == to) return;
  const uint32_t lo = std::min(from, to), hi = std::max(from, to);
  // Both directions share the key with the low id on top: 2->5 adds 1 and 5->2 takes 1 away,
  // leaving 0.
  _balance.FindOrInsert(uint64_t(lo) << 32 | hi, 0) += from < to ? 1 : -1;
}

std::vector<DirectedEdge> OpenEdgeCollector::OpenEdges() const {
  std::vector<std::pair<uint64_t, int>> sorted;
  _balance.ForEach([&](uint64_t key, int balance) {
    if (balance != 0) sorted.emplace_back(key, balance);
  });
  // Hash table order depends on its capacity, so sorting by key makes the result depend on the
  // edges alone.
  std::sort(sorted.begin(), sorted.end());
  std::vector<DirectedEdge> edges;
  for (auto [key, balance] : sorted) {
    const uint32_t lo = uint32_t(key >> 32), hi = uint32_t(key);
    const DirectedEdge edge = balance > 0 ? DirectedEdge{lo, hi} : DirectedEdge{hi, lo};
    // A balance of -2 on the pair (2, 5) gives 5->2 twice.
    edges.insert(edges.end(), size_t(std::abs(balance)), edge);
  }
  return edges;
}

std::vector<DirectedEdge> Reversed(std::vector<DirectedEdge> edges) {
  for (DirectedEdge& e : edges) std::swap(e.from, e.to);
  return edges;
}

namespace {

class LoopWalker {
 public:
  explicit LoopWalker(std::vector<DirectedEdge> edges) : _edges(std::move(edges)), _used(_edges.size(), false) {
    // TakeEdgeFrom's binary search needs the edges grouped by start vertex.
    std::sort(_edges.begin(), _edges.end(),
              [](const DirectedEdge& a, const DirectedEdge& b) { return a.from != b.from ? a.from < b.from : a.to < b.to; });
    uint32_t largest = 0;
    for (const DirectedEdge& e : _edges) largest = std::max({largest, e.from, e.to});
    _placeInPath.assign(_edges.empty() ? 0 : size_t(largest) + 1, kNotInPath);
  }

  std::vector<std::vector<uint32_t>> Walk() {
    for (size_t i = 0; i < _edges.size(); ++i)
      if (!_used[i]) WalkFrom(i);
    return std::move(_loops);
  }

 private:
  std::optional<uint32_t> TakeEdgeFrom(uint32_t vertex) {
    auto it = std::lower_bound(_edges.begin(), _edges.end(), vertex,
                               [](const DirectedEdge& e, uint32_t v) { return e.from < v; });
    for (; it != _edges.end() && it->from == vertex; ++it) {
      const size_t index = size_t(it - _edges.begin());
      if (_used[index]) continue;
      _used[index] = true;
      return it->to;
    }
    return std::nullopt;
  }

  // With 0->1, 1->2, 2->0 the path grows to 0, 1, 2; the return to 0 closes the loop and cuts the
  // path back to 0, where no unused edge is left.
  void WalkFrom(size_t first) {
    _used[first] = true;
    _path.assign(1, _edges[first].from);
    _placeInPath[_edges[first].from] = 0;
    std::optional<uint32_t> next = _edges[first].to;
    while (next) {
      const uint32_t seen = _placeInPath[*next];
      if (seen == kNotInPath) {
        _placeInPath[*next] = uint32_t(_path.size());
        _path.push_back(*next);
      } else {
        CloseLoop(seen);
      }
      next = TakeEdgeFrom(_path.back());
    }
    // Clearing these places keeps the next walk from closing a loop on a stale index.
    for (uint32_t v : _path) _placeInPath[v] = kNotInPath;  // what is left is an open chain
  }

  // path[start..] plus the edge back to path[start] is a loop; the walk goes on from path[start].
  void CloseLoop(size_t start) {
    // A there-and-back pair is not stored, but its vertices still leave the path below.
    if (_path.size() - start >= 3) _loops.emplace_back(_path.begin() + long(start), _path.end());
    for (size_t i = start + 1; i < _path.size(); ++i) _placeInPath[_path[i]] = kNotInPath;
    _path.resize(start + 1);
  }

  static constexpr uint32_t kNotInPath = UINT32_MAX;
  std::vector<DirectedEdge> _edges;
  std::vector<bool> _used;
  std::vector<uint32_t> _path;         // the walk so far
  std::vector<uint32_t> _placeInPath;  // per vertex id: index in _path, or kNotInPath
  std::vector<std::vector<uint32_t>> _loops;
};

}  // namespace

std::vector<std::vector<uint32_t>> ClosedLoops(std::vector<DirectedEdge> edges) {
  return LoopWalker(std::move(edges)).Walk();
}

}  // namespace vindra
