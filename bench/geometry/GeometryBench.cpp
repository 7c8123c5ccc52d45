// Speed of the geometry kits: slicing a closed mesh, splitting a hull by planes, brush stamps.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/geometry/ConvexSplitter.h"
#include "engine/geometry/MeshSlicer.h"
#include "engine/geometry/TexturePainter.h"
#include "tests/geometry/TestMeshes.h"

namespace vindra {
namespace {

// A closed UV sphere of 100 x 50 quads: 10,000 triangles (the pole rows' collapsed ones included).
void BM_SliceClosedMesh10kTriangles(benchmark::State& state) {
  const MeshData sphere = testmesh::UvSphere(1, 100, 50);
  // The normal leans away from the y axis and the point lies off the origin, so the cut is not
  // parallel to a coordinate plane.
  const Plane plane = Plane::FromNormalAndPoint({0.3f, 1, 0.2f}, {0.05f, 0.1f, 0});
  for (auto _ : state) benchmark::DoNotOptimize(SliceMesh(sphere, plane));
  state.counters["triangles"] = double(sphere.TriangleCount());
}
BENCHMARK(BM_SliceClosedMesh10kTriangles)->Unit(benchmark::kMillisecond);

// Spreads the points evenly over a unit sphere on a spiral: equal steps down y, each turned by the
// golden angle, about 2.4 radians.
ConvexHull SphereHull(int count) {
  std::vector<vec3> points;
  const float golden = Math::Pi * (3.0f - std::sqrt(5.0f));
  for (int i = 0; i < count; ++i) {
    // The half step keeps points off the poles: for 500 points y runs from 0.998 to -0.998, so the
    // root's argument stays positive.
    const float y = 1.0f - 2.0f * (float(i) + 0.5f) / float(count), r = std::sqrt(1.0f - y * y);
    points.push_back({r * std::cos(golden * float(i)), y, r * std::sin(golden * float(i))});
  }
  return ConvexHull::FromPoints(points);
}

void BM_SplitHull500VerticesBy8Planes(benchmark::State& state) {
  const ConvexHull hull = SphereHull(500);
  // A fixed seed repeats the same planes from run to run, which keeps timings comparable.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::vector<Plane> planes;
  // Each plane's point is at most 0.2 * sqrt(3), about 0.35, from the centre, so every plane cuts
  // the unit-sized hull.
  for (int i = 0; i < 8; ++i)
    planes.push_back(Plane::FromNormalAndPoint({unit(random), unit(random), unit(random)},
                                               0.2f * vec3(unit(random), unit(random), unit(random))));
  // Keeps the last iteration's count for the counter. Eight planes divide space into at most 1 + 8
  // + 28 + 56 = 93 regions.
  size_t pieces = 0;
  for (auto _ : state) pieces = SplitConvexHull(hull, planes).size();
  state.counters["hull_vertices"] = double(hull.Points().size());
  state.counters["pieces"] = double(pieces);
}
BENCHMARK(BM_SplitHull500VerticesBy8Planes)->Unit(benchmark::kMillisecond);

// The timed body generates the 500 points as well as building the hull.
void BM_BuildHullFrom500Points(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SphereHull(500));
}
BENCHMARK(BM_BuildHullFrom500Points)->Unit(benchmark::kMillisecond);

// Arguments: brush diameter in pixels, softness in percent.
void BM_BrushStampOn1024Texture(benchmark::State& state) {
  TexturePainter painter(Image(1024, 1024, Colors::gray));
  Brush brush;
  brush.radius = float(state.range(0)) / 2;
  brush.softness = float(state.range(1)) / 100;
  brush.color = Colors::red;
  float u = 0.1f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(painter.Stamp({u, 0.5f}, brush));
    // Moves the stamp across the texture in steps of 0.01 and wraps past 0.9. The painter is kept,
    // so later sweeps stamp over painted pixels.
    u = u > 0.9f ? 0.1f : u + 0.01f;
  }
}
BENCHMARK(BM_BrushStampOn1024Texture)->Args({64, 0})->Args({64, 50})->Args({128, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra
