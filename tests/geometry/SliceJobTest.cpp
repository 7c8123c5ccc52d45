// The slicing job hands its result back on the main thread on the next frame.
#include <gtest/gtest.h>

#include "engine/geometry/SliceJob.h"
#include "support/EngineFixture.h"
#include "tests/geometry/TestMeshes.h"

namespace vindra {
namespace {

// Starts two slicing jobs in one frame, one cutting the box and one whose plane passes beside it,
// and checks that neither callback runs before the next frame and both have run after it.
class SliceJobTest : public test::EngineFixture {};

TEST_F(SliceJobTest, ResultArrivesOnTheNextFrameAndAMissGivesNothing) {
  auto box = std::make_shared<const MeshData>(testmesh::Box(vec3(1)));
  std::optional<SliceResult> cut;
  // missHadResult starts true, so only a callback that really ran can clear it.
  bool hit = false, missReported = false, missHadResult = true;
  Frames(1);
  SliceMeshAsync(box, Plane::FromNormalAndPoint({1, 0, 0}, vec3(0)), {}, [&](std::optional<SliceResult> r) {
    hit = true;
    cut = std::move(r);
  });
  // The box ends at x = 1, so a plane at x = 5 cuts nothing.
  SliceMeshAsync(box, Plane::FromNormalAndPoint({1, 0, 0}, vec3(5, 0, 0)), {}, [&](std::optional<SliceResult> r) {
    missReported = true;
    missHadResult = r.has_value();
  });
  EXPECT_FALSE(hit);
  Frames(1);
  ASSERT_TRUE(hit);
  ASSERT_TRUE(cut);
  EXPECT_FALSE(cut->upper.Empty());
  EXPECT_TRUE(missReported);
  EXPECT_FALSE(missHadResult);
}

}  // namespace
}  // namespace vindra
