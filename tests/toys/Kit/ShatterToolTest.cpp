// The standard shatter component: generations, the random planes of "Shatter", the pieces of a
// split with their mass and motion, failures, and requests repeated within a frame.
#include <gtest/gtest.h>

#include "ShatterFixture.h"
#include "toys/Kit/ShatterTool.h"

namespace vindra::test {
namespace {

// Sends "Split" and "Shatter" to a box that carries the standard tool and checks the objects that
// take its place. Most tests configure the tool, run one frame, send the message and look at the
// pieces at once, with no frame in between. The replaced source lives on until its frame ends,
// which is why pieces are gathered with Named, which leaves out objects already due for
// destruction. Where a test needs the planes or the order of pieces, a recorder on the source
// catches the tool's own messages.
class ShatterToolTest : public ShatterFixture {
 protected:
  ShatterTool& Tool(GameObject* object) { return *object->GetComponent<ShatterTool>(); }
  void SplitBy(GameObject* object, std::vector<Plane> planes) { object->SendMessage("Split", planes); }
  // The normal points to +x, so the positive side of the cut is the part with the larger x.
  static Plane XPlane(float x) { return Plane::FromNormalAndPoint({1, 0, 0}, {x, 0, 0}); }
};

TEST_F(ShatterToolTest, ShatterMakesCutsRandomPlanesThroughThePointAndRaisesTheGeneration) {
  GameObject* box = Shatterable<ShatterTool>();
  auto* recorder = box->AddComponent<MessageRecorder>();
  // The message is off unless asked for, and it is the recorder's only view of the random planes.
  Tool(box).SetSendPreSplitMessage(true);
  Tool(box).SetCuts(3);
  Frames(1);
  const vec3 point{0.2f, -0.1f, 0.3f};
  box->SendMessage("Shatter", point);
  ASSERT_EQ(recorder->preSplit.size(), 1u);
  const std::vector<Plane>& planes = recorder->preSplit[0];
  ASSERT_EQ(planes.size(), 3u);
  for (const Plane& plane : planes) {
    EXPECT_NEAR(glm::length(plane.normal), 1.0f, 1e-5f);
    EXPECT_NEAR(plane.SignedDistance(point), 0.0f, 1e-5f);
  }
  EXPECT_GT(glm::length(planes[0].normal - planes[1].normal), 1e-3f) << "each plane has its own random normal";
  const std::vector<GameObject*> pieces = Named("Box");
  // The number of pieces depends on the random normals, so only a lower bound is checked: a plane
  // through a point inside the box leaves at least two.
  ASSERT_GE(pieces.size(), 2u);
  for (GameObject* piece : pieces) EXPECT_EQ(Tool(piece).Generation(), 2);
}

TEST_F(ShatterToolTest, ShatterAtTheGenerationLimitDoesNothingButSplitStillServes) {
  GameObject* box = Shatterable<ShatterTool>();
  // This equals the default limit, as IsLastGeneration confirms below, so "Shatter" is refused
  // while "Split" pays no heed to the limit.
  Tool(box).SetGeneration(3);
  Frames(1);
  box->SendMessage("Shatter", vec3(0));
  EXPECT_FALSE(box->IsDestroyRequested());
  EXPECT_TRUE(Tool(box).IsLastGeneration());
  SplitBy(box, {XPlane(0)});
  EXPECT_EQ(Named("Box").size(), 2u);
  EXPECT_TRUE(box->IsDestroyRequested());
}

TEST_F(ShatterToolTest, CountSettersStoreAtLeastOne) {
  GameObject* box = Shatterable<ShatterTool>();
  ShatterTool& tool = Tool(box);
  // Zero and a negative number both end up as 1.
  for (int value : {0, -4}) {
    tool.SetCuts(value);
    tool.SetGeneration(value);
    tool.SetGenerationLimit(value);
    EXPECT_EQ(tool.Cuts(), 1);
    EXPECT_EQ(tool.Generation(), 1);
    EXPECT_EQ(tool.GenerationLimit(), 1);
  }
  EXPECT_TRUE(tool.IsFirstGeneration());
}

TEST_F(ShatterToolTest, TwoPlanesThroughTheCentreGiveFourPiecesUnderTheParentAndRemoveTheSource) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetPosition({3, 0, 0});
  GameObject* box = Shatterable<ShatterTool>(vec3(2), &holder->transform());
  const Ref<GameObject> source = box;
  Frames(1);
  // Planes are given in world space: both pass through (3, 0, 0), where the holder puts the box.
  // Read in the box's own space, the first would miss it and only two pieces would result.
  SplitBy(box, {Plane::FromNormalAndPoint({1, 0, 0}, {3, 0, 0}), Plane::FromNormalAndPoint({0, 1, 0}, {3, 0, 0})});
  const std::vector<GameObject*> pieces = Named("Box");
  ASSERT_EQ(pieces.size(), 4u);
  for (GameObject* piece : pieces) {
    EXPECT_EQ(piece->transform().Parent(), &holder->transform());
    EXPECT_EQ(Tool(piece).Generation(), 1) << "a split does not change the generation";
    // A cube of side 2 halved in x and in y leaves four columns of 1 × 1 × 2.
    EXPECT_NEAR(glm::length(piece->GetComponent<MeshFilter>()->sharedMesh->LocalBounds().size() - vec3(1, 1, 2)), 0, 1e-4f);
    EXPECT_TRUE(Tool(piece).Hull() && !Tool(piece).Hull()->IsEmpty());
  }
  Frames(1);
  EXPECT_FALSE(source) << "the source goes at the end of the frame";
}

TEST_F(ShatterToolTest, APlaneThatMissesReplacesTheSourceByOneIdenticalPiece) {
  GameObject* box = Shatterable<ShatterTool>();
  Frames(1);
  SplitBy(box, {XPlane(5)});
  const std::vector<GameObject*> pieces = Named("Box");
  ASSERT_EQ(pieces.size(), 1u);
  // Even with nothing cut, the result is a new object and not the source kept alive.
  EXPECT_NE(pieces[0], box);
  EXPECT_NEAR(glm::length(pieces[0]->GetComponent<MeshFilter>()->sharedMesh->LocalBounds().size() - vec3(2)), 0, 1e-4f);
}

TEST_F(ShatterToolTest, PiecesShareTheMassByVolumeAndTakeTheSourceMotionTimesSpeedForce) {
  // The body must not be kinematic here, since kinematic pieces are given no motion.
  GameObject* box = Shatterable<ShatterTool>(vec3(2), nullptr, false);
  box->GetComponent<Rigidbody>()->SetMass(3);
  Frames(1);
  box->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
  SplitBy(box, {XPlane(0.5f)});  // a quarter and three quarters
  const std::vector<GameObject*> pieces = Named("Box");
  ASSERT_EQ(pieces.size(), 2u);
  float total = 0;
  for (GameObject* piece : pieces) {
    const Rigidbody& body = *piece->GetComponent<Rigidbody>();
    const float width = piece->GetComponent<MeshFilter>()->sharedMesh->LocalBounds().size().x;
    // Height and depth are the same for both pieces, so width stands for volume: the cut at 0.5
    // leaves widths of 1.5 and 0.5, hence masses of 2.25 and 0.75.
    EXPECT_NEAR(body.Mass(), 3 * width / 2, 1e-4f);
    total += body.Mass();
    // With the default speedForce, the source's speed of 1 along z becomes 10.
    EXPECT_NEAR(glm::length(body.Velocity() - vec3(0, 0, 10)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(body.AngularVelocity() - vec3(0, 10, 0)), 0, 1e-3f) << "the source's up times speedForce";
  }
  EXPECT_NEAR(total, 3, 1e-4f);
}

TEST_F(ShatterToolTest, KinematicPiecesKeepTheirMassShareButGetNoMotion) {
  GameObject* box = Shatterable<ShatterTool>(vec3(2), nullptr, true);
  box->GetComponent<Rigidbody>()->SetMass(2);
  Frames(1);
  SplitBy(box, {XPlane(0)});
  for (GameObject* piece : Named("Box")) {
    const Rigidbody& body = *piece->GetComponent<Rigidbody>();
    EXPECT_NEAR(body.Mass(), 1, 1e-4f);
    EXPECT_EQ(body.AngularVelocity(), vec3(0));
  }
}

TEST_F(ShatterToolTest, WithoutAUvMapperTheObjectStaysWholeWithAWarningAfterTheGenerationRose) {
  GameObject* box = Shatterable<ShatterTool>();
  // The tool must find the mapper gone, so a frame runs before the message is sent.
  Destroy(box->GetComponent<ShatterUvMapper>());
  Frames(1);
  box->SendMessage("Shatter", vec3(0));
  EXPECT_TRUE(Logged("Box has no UvMapper attached! Please attach a UvMapper to use the ShatterTool."));
  EXPECT_FALSE(box->IsDestroyRequested());
  // "Shatter" raises the generation before the split is turned down, and the rise is not taken
  // back.
  EXPECT_EQ(Tool(box).Generation(), 2);
}

TEST_F(ShatterToolTest, EmptyPlaneListsAndMissingHullsAreIgnored) {
  GameObject* box = Shatterable<ShatterTool>();
  Tool(box).SetInternalHullType(2);  // builds no hull
  GameObject* other = Shatterable<ShatterTool>();
  Frames(1);
  SplitBy(box, {XPlane(0)});
  // This object keeps its default hull, so the empty list is the only reason for it to stay whole.
  SplitBy(other, {});
  EXPECT_FALSE(box->IsDestroyRequested());
  EXPECT_FALSE(other->IsDestroyRequested());
  EXPECT_EQ(Tool(box).Hull(), nullptr);
}

TEST_F(ShatterToolTest, RepeatedRequestsInOneFrameMakeOneSetOfPieces) {
  GameObject* box = Shatterable<ShatterTool>();
  Frames(1);
  SplitBy(box, {XPlane(0)});
  // The source still receives messages until its frame ends. This plane would cut it too, so a
  // second set would show up in the count below.
  SplitBy(box, {XPlane(0.3f)});
  box->SendMessage("Shatter", vec3(0));
  EXPECT_EQ(Named("Box").size(), 2u);
  EXPECT_EQ(Tool(box).Generation(), 1) << "a request to an object already replaced changes nothing";
}

TEST_F(ShatterToolTest, PostSplitCarriesTheNewObjectsInHullOrder) {
  GameObject* box = Shatterable<ShatterTool>();
  auto* recorder = box->AddComponent<MessageRecorder>();
  Tool(box).SetSendPostSplitMessage(true);
  Frames(1);
  SplitBy(box, {XPlane(0)});
  // The recorder sits on the source and goes with it, so its lists are read before another frame
  // runs.
  ASSERT_EQ(recorder->postSplit.size(), 1u);
  const std::vector<GameObject*>& pieces = recorder->postSplit[0];
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_GT(pieces[0]->GetComponent<MeshFilter>()->sharedMesh->LocalBounds().center.x, 0) << "the positive side first";
  EXPECT_TRUE(recorder->preSplit.empty()) << "PreSplit is off by default";
}

TEST_F(ShatterToolTest, PiecesCarryTheConfigurationButNotTheRunTimeState) {
  GameObject* box = Shatterable<ShatterTool>();
  Tool(box).SetFillCut(false);
  Tool(box).SetGenerationLimit(5);
  Tool(box).speedForce = 4;
  Frames(1);
  SplitBy(box, {XPlane(0)});
  for (GameObject* piece : Named("Box")) {
    EXPECT_FALSE(Tool(piece).FillCut());
    EXPECT_EQ(Tool(piece).GenerationLimit(), 5);
    EXPECT_EQ(Tool(piece).speedForce, 4);
    EXPECT_EQ(piece->GetComponent<MeshFilter>()->sharedMesh->Data().GetSubMesh(1).indexCount, 0u)
        << "no cut faces without fillCut";
    // The centre belongs to each piece's own hull: about 0.5 and -0.5 here, where the source had
    // 0. A copied value would fail.
    EXPECT_NEAR(Tool(piece).Center().x, piece->GetComponent<MeshFilter>()->sharedMesh->LocalBounds().center.x, 1e-5f);
  }
}

}  // namespace
}  // namespace vindra::test
