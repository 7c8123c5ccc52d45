// The slicing toy's shatter component against a stand-in slicing controller: which piece follows
// the slice point, the lift of its surface, the drop at the finish, and the delayed set-up.
#include <gtest/gtest.h>

#include "ShatterFixture.h"
#include "toys/Kit/ShatterToolASMR.h"
#include "toys/Kit/SlicingController.h"

namespace vindra::test {
namespace {

// Plays the slicing game's side with a fake controller, so that a test decides where the slice
// point is and when the slice is finished, and counts the requests for the next object. The
// fixture creates the controller, its point and a holder before a test makes its box. A test then
// runs a frame, sends "Split" with world planes and looks at the replacement pieces. Point moves
// and the finish flag are seen by a piece only when a further frame runs.
class FakeSlicing : public Component, public SlicingController {
 public:
  Ref<GameObject> point;
  bool finished = false;
  int setUps = 0;

  GameObject* PointSlicing() const override { return point.Get(); }
  bool FinishSlice() const override { return finished; }
  void OnSetUpAfterTime() override { ++setUps; }
};

class ShatterToolASMRTest : public ShatterFixture {
 protected:
  void SetUp() override {
    ShatterFixture::SetUp();
    slicing = GameObject::Create("Slicing")->AddComponent<FakeSlicing>();
    slicing->point = GameObject::Create("SlicePoint");
    holder = GameObject::Create("Holder");
  }
  void SetPointHeight(float y) { slicing->point->transform().SetPosition({0, y, 0}); }
  static ShatterToolASMR& Tool(GameObject* object) { return *object->GetComponent<ShatterToolASMR>(); }
  static const Mesh& MeshOf(GameObject* object) { return *object->GetComponent<MeshFilter>()->sharedMesh; }

  FakeSlicing* slicing = nullptr;
  GameObject* holder = nullptr;
};

TEST_F(ShatterToolASMRTest, TheFirstPieceFollowsTheSlicePointAtTheTopAndTheOthersGoUnderTheParent) {
  GameObject* box = Shatterable<ShatterToolASMR>(vec3(2), &holder->transform());
  Frames(1);
  box->SendMessage("Split", std::vector<Plane>{Plane::FromNormalAndPoint({1, 0, 0}, vec3(0))});
  const std::vector<GameObject*> pieces = Named("Box");
  ASSERT_EQ(pieces.size(), 2u);
  int following = 0;
  for (GameObject* piece : pieces) {
    if (Tool(piece).IsSlice()) {
      ++following;
      EXPECT_EQ(piece->transform().Parent(), nullptr);
      // The plane's normal is +x, so the positive half spans x from 0 to 1 and its bounds are
      // centred near 0.5.
      EXPECT_GT(MeshOf(piece).LocalBounds().center.x, 0) << "piece 0 is the positive side";
    } else {
      EXPECT_EQ(piece->transform().Parent(), &holder->transform());
    }
  }
  EXPECT_EQ(following, 1);
  EXPECT_EQ(slicing->setUps, 0);
}

TEST_F(ShatterToolASMRTest, ASplitThatLeavesOnePieceAsksForTheNextObject) {
  GameObject* box = Shatterable<ShatterToolASMR>(vec3(2), &holder->transform());
  Frames(1);
  // The box spans x from -1 to 1, so a plane at 5 cuts nothing and a single piece replaces it.
  box->SendMessage("Split", std::vector<Plane>{Plane::FromNormalAndPoint({1, 0, 0}, {5, 0, 0})});
  const std::vector<GameObject*> pieces = Named("Box");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(Tool(pieces[0]).IsSlice());
  EXPECT_EQ(slicing->setUps, 1);
}

TEST_F(ShatterToolASMRTest, SliceModeLiftsWhatIsAboveThePointAndDropsThePieceAtTheFinish) {
  SetPointHeight(2);
  GameObject* box = Shatterable<ShatterToolASMR>(vec3(2), &holder->transform(), true);
  Frames(1);
  box->SendMessage("Split", std::vector<Plane>{Plane::FromNormalAndPoint({1, 0, 0}, vec3(0))});
  GameObject* piece = nullptr;
  for (GameObject* p : Named("Box"))
    if (Tool(p).IsSlice()) piece = p;
  ASSERT_NE(piece, nullptr);
  // The raw pointer can't tell whether the piece still exists, but this Ref turns false once it is
  // destroyed.
  const Ref<GameObject> watched = piece;
  Frames(1);  // slice mode starts with the point's height
  // A copy, because the lift rewrites the heights of the same mesh and a reference would show the
  // new ones.
  const std::vector<vec3> flat = MeshOf(piece).Vertices();

  SetPointHeight(0);  // the blade halfway down the box (its top at 1, bottom at -1)
  Frames(1);
  const std::vector<vec3>& lifted = MeshOf(piece).Vertices();
  for (size_t i = 0; i < flat.size(); ++i) {
    // With the point at 0, a top corner at 1 goes to 1.005 and a bottom corner at -1 stays.
    const float expected = flat[i].y > 0 ? flat[i].y + flat[i].y * 0.005f : flat[i].y;
    EXPECT_NEAR(lifted[i].y, expected, 1e-6f) << "a vertex level with the point is not lifted";
    EXPECT_EQ(lifted[i].x, flat[i].x);
  }

  // An unchanged version shows that the mesh was not written at all, which equal heights alone
  // would not.
  const uint64_t version = MeshOf(piece).Version();
  SetPointHeight(0.5f);  // risen: the mesh is left alone
  Frames(1);
  EXPECT_EQ(MeshOf(piece).Version(), version);

  slicing->finished = true;
  SetPointHeight(-0.5f);
  Frames(1);
  EXPECT_FALSE(Tool(piece).IsSlice());
  EXPECT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic()) << "it falls";
  // These frames and the two below bracket the 2 s delay, so a removal that comes early or late
  // fails.
  Frames(119);
  EXPECT_TRUE(watched) << "still there just before 2 s";
  Frames(2);
  EXPECT_FALSE(watched) << "removed 2 s after it dropped";
}

TEST_F(ShatterToolASMRTest, WithoutASlicingControllerAPieceHasNoPointToFollow) {
  // The frame that follows lets the destruction take effect before the box is made, so its tool
  // finds no controller.
  Destroy(&slicing->gameObject());
  Frames(1);
  GameObject* box = Shatterable<ShatterToolASMR>(vec3(2), &holder->transform());
  Frames(1);
  box->SendMessage("Split", std::vector<Plane>{Plane::FromNormalAndPoint({1, 0, 0}, vec3(0))});
  EXPECT_TRUE(Logged("SlicingController == null."));
  // The missing controller is only logged: both halves are still made.
  EXPECT_EQ(Named("Box").size(), 2u);
}

}  // namespace
}  // namespace vindra::test
