// The press deformation: the pressed-shape rule, the side test and the morph.
#include "toys/Kit/PressMorph.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Mesh.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Tests a press from its rules up to the running morph. Static functions decide where each vertex
// goes, from which angle the cell is seen and whether a press from there changes its state. Setup
// then stores the original and target shapes, Play or Press starts the change between them, and
// WriteWhileChanging puts the current shape into the mesh. The later tests step through frames to
// check the end shape, the callbacks, a press held part of the way and an owner destroyed midway.
TEST(PressMorphRule, MirrorsOnlyVerticesStrictlyAboveTheThresholdAboutTheFloor) {
  constexpr float kAll = -std::numeric_limits<float>::infinity();
  struct Case {
    float threshold, floor, z, expected;
  };
  // A mirrored z becomes 2 * floor - z: -0.5 about -0.9 gives -1.8 + 0.5 = -1.3. The values -0.6
  // and -0.95 are not above -0.6 and stay. With a threshold of minus infinity even -1.0, below the
  // floor, is mirrored, up to -0.8.
  const Case cases[] = {
      {-0.6f, -0.9f, 0.0f, -1.8f},   {-0.6f, -0.9f, -0.5f, -1.3f}, {-0.6f, -0.9f, -0.6f, -0.6f},
      {-0.6f, -0.9f, -0.95f, -0.95f}, {0.05f, 0.05f, 0.2f, -0.1f},  {0.05f, 0.05f, 0.05f, 0.05f},
      {kAll, -0.9f, -1.0f, -0.8f},
  };
  for (const Case& c : cases) {
    const std::vector<vec3> target = PressMorph::MirrorAbove({{0.3f, -0.4f, c.z}}, c.threshold, c.floor);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_FLOAT_EQ(target[0].z, c.expected) << "z " << c.z << " threshold " << c.threshold;
    EXPECT_EQ(vec2(target[0]), vec2(0.3f, -0.4f));
  }
}

TEST(PressMorphSide, ReleasedCellsPressFromTheFrontPressedOnesReleaseFromBehind) {
  struct Case {
    float angle;
    bool pressed;
    // No value means that the press is refused and the state stays as it was.
    std::optional<bool> after;
  };
  // Exactly 90 degrees counts for both sides: a released cell can be pressed there and a pressed
  // one released.
  const Case cases[] = {
      {10, false, true},  {10, true, std::nullopt}, {89.9f, false, true},
      {170, true, false}, {170, false, std::nullopt}, {90.1f, true, false},
      {90, false, true},  {90, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PressMorph::StateAfterPress(c.angle, c.pressed), c.after) << c.angle << " pressed " << c.pressed;
}

class PressMorphTest : public test::EngineFixture {
 protected:
  // Three vertices: two above the threshold, one on it.
  Mesh mesh{MeshData{{{0, 0, 0}, {1, 0, -0.5f}, {0, 1, -0.6f}}, {}, {}, {}, {0, 1, 2}, {}}};
  PressMorph morph;
};

TEST_F(PressMorphTest, ViewAngleIsMeasuredFromTheCellsForwardAxis) {
  GameObject* cell = GameObject::Create("Cell");
  // Turned half round, the cell's forward axis points to -z, straight at the viewer, hence 0;
  // unturned it points away, hence 180.
  cell->transform().SetEulerAngles({0, 180, 0});
  EXPECT_NEAR(PressMorph::ViewAngle(cell->transform(), {0, 0, -10}), 0, 1e-3f);
  cell->transform().SetEulerAngles({0, 0, 0});
  EXPECT_NEAR(PressMorph::ViewAngle(cell->transform(), {0, 0, -10}), 180, 1e-3f);
}

TEST_F(PressMorphTest, MorphsOverAQuarterSecondAndLeavesTheEndShapeInTheMesh) {
  GameObject* owner = GameObject::Create("Cell");
  morph.Setup(mesh, -0.6f, -0.9f);
  ASSERT_EQ(morph.targetVertices[0].z, -1.8f);
  int completions = 0;
  morph.Play(true, *owner, [&] {
    ++completions;
    // The flag is already down when the callback runs, so the callback sees the morph as finished.
    EXPECT_FALSE(morph.isChange);
  });
  EXPECT_TRUE(morph.isChange);
  // The quarter second takes 15 frames here, so after 8 the first vertex is between its two ends,
  // 0 and -1.8.
  Frames(8);
  morph.WriteWhileChanging();
  EXPECT_LT(mesh.Vertices()[0].z, 0);
  EXPECT_GT(mesh.Vertices()[0].z, -1.8f);
  EXPECT_TRUE(morph.isChange);

  // No write of our own after the last frame: the completion puts the end shape in.
  Frames(7);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(morph.isChange);
  EXPECT_EQ(mesh.Vertices(), morph.targetVertices);
  EXPECT_FLOAT_EQ(mesh.LocalBounds().min().z, -1.8f);

  // Started without a callback: the one from the first run must not fire again, so completions
  // stays at 1.
  morph.Play(false, *owner);
  Frames(15);
  EXPECT_EQ(mesh.Vertices(), morph.originalVertices);
  EXPECT_EQ(completions, 1);
}

TEST_F(PressMorphTest, AGivenTargetMeshIsTakenOnlyWithTheSameVertexCount) {
  GameObject* owner = GameObject::Create("Cell");
  Mesh flat{MeshData{{{0, 0, -1}, {1, 0, -1}, {0, 1, -1}}, {}, {}, {}, {0, 1, 2}, {}}};
  ASSERT_TRUE(morph.Setup(mesh, flat));
  EXPECT_EQ(morph.targetVertices, flat.Vertices());
  // The last argument shortens the morph to 0.15 seconds, which is over within these 10 frames.
  morph.Play(true, *owner, {}, 0.15f);
  Frames(10);
  EXPECT_EQ(mesh.Vertices(), flat.Vertices());

  // The refusal below is logged on purpose, so echoing is switched off first; the log still counts
  // the message.
  GlobalLog().SetEcho(false);
  Mesh other{MeshData{{{0, 0, 0}, {1, 0, 0}}, {}, {}, {}, {}, {}}};
  other.name = "Other";
  PressMorph refused;
  EXPECT_FALSE(refused.Setup(mesh, other));
  EXPECT_EQ(GlobalLog().Count("Morph target Other has 2 vertices"), 1u);
  // After a refused Setup the target equals the original, so playing the morph anyway would leave
  // the shape alone.
  EXPECT_EQ(refused.targetVertices, refused.originalVertices) << "a press keeps the shape";
}

TEST_F(PressMorphTest, APressGivesFeedbackAndAMorphOnlyWhenTheSideAllowsIt) {
  GameObject* cell = GameObject::Create("Cell");  // forward +z: a viewer at +z sees its front
  morph.Setup(mesh, -0.6f, -0.9f);
  bool pressed = false;
  int feedback = 0, completions = 0;
  // Press takes the pressed flag by reference and flips it as soon as it accepts, not when the
  // morph ends.
  const auto press = [&](vec3 viewer) {
    return morph.Press(cell->transform(), viewer, pressed, *cell, [&] { ++feedback; }, [&] { ++completions; });
  };
  EXPECT_FALSE(press({0, 0, -10})) << "a released cell cannot be pressed from behind";
  EXPECT_TRUE(press({0, 0, 10}));
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(press({0, 0, -10})) << "dropped while the morph runs";
  // More than the 15 frames a morph takes, so the next refusal comes from the side and not from a
  // morph still running.
  Frames(20);
  EXPECT_FALSE(press({0, 0, 10})) << "a pressed cell cannot be pressed again from the front";
  EXPECT_TRUE(press({0, 0, -10}));
  Frames(20);
  EXPECT_FALSE(pressed);
  // Two of the five presses were accepted; the refused ones gave neither feedback nor a
  // completion.
  EXPECT_EQ(feedback, 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(mesh.Vertices(), morph.originalVertices);
}

// A squeeze held part of the way, shown by the next write; past either end it stops at that shape.
TEST_F(PressMorphTest, AHeldPressShowsThatShareOfThePressedShape) {
  morph.Setup(mesh, -0.6f, -0.9f);
  // The first vertex travels from 0 to -1.8, so half a press shows -0.9, while 1.7 and -0.3 act as
  // 1 and 0. The first element spells out std::pair, from which the bare braces take their type.
  for (const auto& [amount, z] : {std::pair{0.5f, -0.9f}, {1.7f, -1.8f}, {-0.3f, 0.0f}}) {
    morph.HoldPressedBy(amount);
    EXPECT_TRUE(morph.isChange);
    morph.WriteWhileChanging();
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].z, z) << amount;
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].z, -0.6f) << "on the threshold: never moves";
  }
}

TEST_F(PressMorphTest, NothingIsWrittenWhileNoMorphRuns) {
  morph.Setup(mesh, -0.6f, -0.9f);
  // Read after Setup, so that only a write by the call below could change it.
  const uint64_t version = mesh.Version();
  morph.WriteWhileChanging();
  EXPECT_EQ(mesh.Version(), version);
}

TEST_F(PressMorphTest, AMorphDiesWithItsOwner) {
  GameObject* owner = GameObject::Create("Cell");
  morph.Setup(mesh, -0.6f, -0.9f);
  bool completed = false;
  morph.Play(true, *owner, [&] { completed = true; });
  // Two frames leave the morph under way when its owner goes; the 20 after that run past the point
  // where it would have completed.
  Frames(2);
  DestroyImmediate(owner);
  Frames(20);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace vindra
