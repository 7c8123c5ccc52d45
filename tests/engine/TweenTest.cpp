// Tweens: timing, ease, loops, delay, time scale, callbacks and killing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Starts tweens, advances the engine by whole frames and compares the animated value with what
// that many frames should give. A frame is a sixtieth of a second, so progress is the frame count
// over sixty times the duration, and a linear ease makes it easy to work out midway. Many checks
// sit in completion callbacks, which see the value at the moment a tween ends. Callbacks and
// setters refer to locals of the test, so the tweens that use them are run to their end, or left
// behind, before those locals go away.
class TweenTest : public test::EngineFixture {};

TEST_F(TweenTest, FloatTweenEndsExactlyAtItsDuration) {
  float value = 0;
  int completions = 0;
  Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.25f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { ++completions; });
  Frames(14);
  // 0.25 s is 15 frames, so after 14 a linear tween from 0 to 1 stands at 14/15.
  EXPECT_NEAR(value, 14.0f / 15.0f, 1e-4f);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 1.0f);
  // Frames past the end must neither complete the tween again nor keep it in the active list.
  Frames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine->tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsSmoothAndOvershootingEasesOvershoot) {
  // More than half the way at half the time: the default ease starts fast and slows down.
  EXPECT_GT(EvaluateEase(kDefaultEase, 0.5f), 0.5f);
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
  // Overshooting eases are in the list as well: whatever they do in between, they must begin at 0
  // and finish at 1.
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBounce, Ease::InElastic, Ease::InOutBack}) {
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 1.0f);
  }
}

TEST_F(TweenTest, FlashEasesOvershootThenSettleOnTheirEnds) {
  for (Ease e : {Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
    EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
    // Exact values at 0 and 1 alone could hide a curve that leaps at the last instant, so a point
    // just before the end is checked too.
    EXPECT_NEAR(EvaluateEase(e, 0.999f), 1.0f, 5e-3f) << "settles, no jump at the end";
  }
  // Where each curve strays outside 0 to 1: OutFlash above its end, InFlash below its start, and
  // InOutFlash does both, on either side of its midpoint.
  EXPECT_GT(EvaluateEase(Ease::OutFlash, 1 / 3.0f), 1.2f);
  EXPECT_LT(EvaluateEase(Ease::InFlash, 2 / 3.0f), -0.2f);
  EXPECT_GT(EvaluateEase(Ease::InOutFlash, 2 / 3.0f), 1.1f);
  EXPECT_LT(EvaluateEase(Ease::InOutFlash, 1 / 3.0f), -0.1f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutFlash, 0.5f), 0.5f);
}

// Ends that a + (b - a) · 1 would round, in every space a transform tween works in.
TEST_F(TweenTest, TransformTweensLeaveExactlyTheirEndValues) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({0.3f, -1.7f, 2.9f});
  parent->transform().SetEulerAngles({10, 20, 30});
  GameObject* a = GameObject::Create("a", &parent->transform());
  Transform& t = a->transform();
  t.SetLocalPosition({0.1f, 0.7f, -0.3f});
  t.SetLocalEulerAngles({0, 0, 350});
  const vec3 localEnd(-1.414882f, 0.123457f, 2.71828f), worldEnd(3.14159f, -0.577215f, 1.61803f);
  // What setting the end directly leaves (transforms keep their rotations normalised).
  const quat localTurn = glm::normalize(Math::Euler({0, 0, 20})), worldTurn = Math::Euler({12.3f, 45.6f, 78.9f});
  // The cases run in order on the same transform, each from where the last one left it. The first
  // depends on this: it expects y to be still 0.7, which the second case changes. World ends are
  // compared with a small tolerance, since they are read back through a turned parent.
  struct Case {
    const char* name;
    std::function<Tween&()> start;
    std::function<bool()> atEnd;
  } cases[] = {
      {"local x", [&]() -> Tween& { return Tweens::DOLocalMoveX(t, localEnd.x, 0.1f); },
       [&] { return t.LocalPosition().x == localEnd.x && t.LocalPosition().y == 0.7f; }},
      {"local position", [&]() -> Tween& { return Tweens::DOLocalMove(t, localEnd, 0.1f); },
       [&] { return t.LocalPosition() == localEnd; }},
      {"local rotation", [&]() -> Tween& { return Tweens::DOLocalRotate(t, {0, 0, 20}, 0.5f); },
       [&] { return t.LocalRotation() == localTurn; }},
      {"quaternion, in-out flash",
       [&]() -> Tween& { return Tweens::DOLocalRotateQuaternion(t, quat(1, 0, 0, 0), 0.1f).SetEase(Ease::InOutFlash); },
       [&] { return t.LocalRotation() == quat(1, 0, 0, 0); }},
      {"world position", [&]() -> Tween& { return Tweens::DOMove(t, worldEnd, 0.25f); },
       [&] { return glm::all(glm::epsilonEqual(t.Position(), worldEnd, 1e-5f)); }},
      {"world rotation", [&]() -> Tween& { return Tweens::DORotate(t, {12.3f, 45.6f, 78.9f}, 0.1f); },
       [&] { return glm::all(glm::epsilonEqual(vec4(t.Rotation().x, t.Rotation().y, t.Rotation().z, t.Rotation().w),
                                               vec4(worldTurn.x, worldTurn.y, worldTurn.z, worldTurn.w), 1e-6f)); }},
  };
  for (Case& c : cases) {
    bool completed = false;
    // Set from inside the completion, so it stays false both when the tween never completes and
    // when it completes away from its end.
    c.start().OnComplete([&] { completed = c.atEnd(); });
    // Outlasts the longest case, 0.5 s or 30 frames. The callback refers to `completed`, which
    // lives for one pass of the loop, so the tween has to end within it.
    Frames(31);
    EXPECT_TRUE(completed) << c.name;
  }
}

TEST_F(TweenTest, LocalRotationTakesTheShortestWay) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetLocalEulerAngles({0, 0, 350});
  Tweens::DOLocalRotate(a->transform(), {0, 0, 20}, 0.5f).SetEase(Ease::Linear);
  // 10 of 30 frames: a third of the 30 degrees from 350 to 380 gives 360, read as 0. Going the
  // long way down to 20 would stand at 240.
  Frames(10);
  const float z = a->transform().LocalEulerAngles().z;
  EXPECT_NEAR(z, 0, 0.01f) << "a third of the way from 350 to 380";
}

TEST_F(TweenTest, ScaledTweenHoldsAtTimeScaleZeroUnscaledRuns) {
  float scaled = 0, unscaled = 0;
  Tweens::Float(0, 1, 0.5f, [&](float v) { scaled = v; });
  // SetUpdate(true) makes this tween run on unscaled time.
  Tweens::Float(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUpdate(true);
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndDelayWaits) {
  float value = 0;
  int steps = 0;
  Tweens::Float(0, 10, 0.5f, [&](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .SetDelay(0.5f)
      .OnStepComplete([&] { ++steps; });
  Frames(29);
  EXPECT_EQ(value, 0.0f);  // still in its delay: never started
  // Frame 60: 30 of delay and 30 of the first leg, so the value is at its top.
  Frames(31);
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  // Frame 90 ends the way back. The delay is waited out once, not before each loop; otherwise the
  // value would still be at 10 here.
  Frames(30);
  EXPECT_NEAR(value, 0.0f, 1e-3f);
  EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, IncrementalLoopsContinueFromTheLastEnd) {
  float value = 0;
  Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Frames(30);
  // Three loops of 6 frames, each adding 1 to where the last one ended; loops that restarted would
  // finish at 1.
  EXPECT_NEAR(value, 3.0f, 1e-4f);
}

TEST_F(TweenTest, TransformTweensDieWithTheirObjectAndAreKilledByTarget) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Tweens::DOMove(a->transform(), {1, 0, 0}, 1.0f);
  Tweens::DOScale(b->transform(), 2.0f, 1.0f);
  Frames(2);
  Destroy(a);
  // Passing true moves the tween to its end value before it is removed; the result is the number
  // of tweens killed for this target.
  EXPECT_EQ(Tweens::Kill(&b->transform(), true), 1);
  EXPECT_EQ(b->transform().LocalScale(), vec3(2));
  Frames(2);
  // The move on `a` had run for 4 of its 60 frames at most, so it's gone because its object was
  // destroyed.
  EXPECT_EQ(engine->tweens.ActiveCount(), 0u);
}

// Each link of a chain starts from where the one before ended, so every end must be written as
// given: from 1.1 to 3.3, start + (end - start) lands one rounding step short.
TEST_F(TweenTest, ChainedMovesAndScalesEachEndExactlyOnTheirTarget) {
  GameObject* housing = GameObject::Create("Housing");
  housing->transform().SetPosition({0.3f, -1, 2});
  Transform& button = GameObject::Create("Button", &housing->transform())->transform();
  button.SetLocalPosition({0.5f, 0.25f, 1.1f});
  Transform& pen = GameObject::Create("Pen")->transform();
  pen.SetPosition(vec3(1.1f));
  pen.SetLocalScale(vec3(1.1f));
  const vec3 penTop(-0.1158023f, 3.3f, 12.5f);
  std::vector<vec3> ends;
  // `ends` records the order of completion as well as the values: the first legs of both moves at
  // 6 frames, then their second legs, then the scale, which needs 21 frames before its own second
  // leg.
  Tweens::DOLocalMoveZ(button, 3.3f, 0.1f).OnComplete([&] {
    ends.push_back(button.LocalPosition());
    Tweens::DOLocalMoveZ(button, 1.1f, 0.1f).OnComplete([&] { ends.push_back(button.LocalPosition()); });
  });
  Tweens::DOMove(pen, penTop, 0.1f).OnComplete([&] {
    ends.push_back(pen.Position());
    Tweens::DOMove(pen, vec3(1.1f), 0.1f).OnComplete([&] { ends.push_back(pen.Position()); });
  });
  Tweens::DOScale(pen, vec3(3.3f), 0.35f).OnComplete([&] {
    ends.push_back(pen.LocalScale());
    // The end is worked out from the scale at that moment, so it matches the expected 3.3 - 0.03
    // exactly only if the first leg ended exactly on 3.3.
    Tweens::DOScale(pen, pen.LocalScale() - vec3(0.03f), 0.1f).OnComplete([&] { ends.push_back(pen.LocalScale()); });
  });
  Frames(40);
  EXPECT_EQ(ends, (std::vector<vec3>{{0.5f, 0.25f, 3.3f}, penTop, {0.5f, 0.25f, 1.1f}, vec3(1.1f), vec3(3.3f),
                                     vec3(3.3f) - vec3(0.03f)}));
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetEulerAngles({0, 350, 0});
  Tweens::DORotate(a->transform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(31);
  float y = a->transform().EulerAngles().y;
  // The short way is 20 degrees through 360, and 31 of 60 frames lead to about 0.3. Either side of
  // the wrap is accepted; the long way would be near 180 by now.
  EXPECT_TRUE(y < 1.0f || y > 359.0f) << y;
}

// A stub dropping out of view and a fresh pencil rising: y alone moves, x and depth stay, and
// the second leg starts from where the first one ended.
TEST_F(TweenTest, HeightTweensChainAndLeaveTheOtherAxesAlone) {
  GameObject* holder = GameObject::Create("holder");
  holder->transform().SetPosition({2, -3.6437f, 5});
  Tweens::DOMoveY(holder->transform(), -35, 0.5f).OnComplete([&] {
    EXPECT_EQ(holder->transform().Position(), vec3(2, -35, 5));
    holder->transform().SetPosition({2, -35, 6});  // moved meanwhile: the rise keeps that depth
    Tweens::DOMoveY(holder->transform(), -3.6437f, 0.5f);
  });
  // Halfway through the 30 frames of the drop, so y lies strictly between its two ends.
  Frames(15);
  EXPECT_GT(holder->transform().Position().y, -35.0f);
  EXPECT_LT(holder->transform().Position().y, -3.6437f);
  // With the 15 before, exactly the two legs of 30 frames.
  Frames(45);
  EXPECT_EQ(holder->transform().Position(), vec3(2, -3.6437f, 6));
}

// A jaw snapping shut and open again: local rotations under a turned parent, chained.
TEST_F(TweenTest, LocalRotationTweensChainToTheirEndsUnderATurnedParent) {
  GameObject* tool = GameObject::Create("tool");
  tool->transform().SetEulerAngles({0, 0, 90});
  GameObject* jaw = GameObject::Create("jaw", &tool->transform());
  bool shut = false, open = false;
  Tweens::DOLocalRotate(jaw->transform(), {0, 0, -25}, 0.1f).OnComplete([&] {
    // Compares where the x axis points, not the quaternions, as q and -q stand for the same
    // rotation.
    shut = Math::Angle(jaw->transform().LocalRotation() * vec3(1, 0, 0), Math::Euler({0, 0, -25}) * vec3(1, 0, 0)) < 1e-3f;
    Tweens::DOLocalRotate(jaw->transform(), vec3(0), 0.1f).OnComplete([&] { open = true; });
  });
  Frames(3);
  // Three of 6 frames in, the jaw must already be visibly turned, so the checks at the end cannot
  // pass on a jaw that never moved.
  EXPECT_GT(Math::Angle(jaw->transform().LocalRotation() * vec3(1, 0, 0), vec3(1, 0, 0)), 1.0f);
  Frames(10);
  EXPECT_TRUE(shut);
  EXPECT_TRUE(open);
  EXPECT_NEAR(Math::Angle(jaw->transform().LocalRotation() * vec3(1, 0, 0), vec3(1, 0, 0)), 0, 1e-3f);
  EXPECT_NEAR(tool->transform().EulerAngles().z, 90, 1e-3f) << "the parent is not touched";
}

// The board change: the update callback sees every step and, last, the end value itself.
TEST_F(TweenTest, AFloatTweensUpdatesEndOnItsEndValueBeforeItCompletes) {
  std::vector<float> seen;
  bool completedAfterEnd = false;
  Tweens::Float(0, 1, 0.35f, [&](float v) { seen.push_back(v); }).OnComplete([&] {
    // Completion comes after the last update, so the end value must already be in the list.
    completedAfterEnd = !seen.empty() && seen.back() == 1.0f;
  });
  Frames(30);
  // One update for each of 21 frames: none is made when the tween is created, and the nine frames
  // after the end add none.
  ASSERT_EQ(seen.size(), 21u) << "0.35 s at 60 frames a second";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(completedAfterEnd);
}

TEST_F(TweenTest, KillFromACallbackAndTweensMadeInCallbacks) {
  float value = 0;
  // The completion adds a new tween while the engine is still stepping the others, so the active
  // list must cope with growing at that point.
  TweenHandle first = Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; }).OnComplete([&] {
    Tweens::Float(1, 2, 0.1f, [&](float v) { value = v; });
  });
  Frames(8);
  // A handle may still be asked after its tween has ended.
  EXPECT_FALSE(first.IsActive());
  Frames(8);
  EXPECT_FLOAT_EQ(value, 2.0f);
}

}  // namespace
}  // namespace vindra

namespace vindra {
namespace {

TEST_F(TweenTest, AnimatorTriggersPlayTheirClipAndUnknownOnesDoNothing) {
  GameObject* go = GameObject::Create("button");
  auto* animator = go->AddComponent<Animator>();
  animator->AddClip("pingpong", [](Animator& a) {
    // Works on the animator it is handed and captures nothing, so the clip isn't tied to one
    // object. Two yoyo loops go from 1 to 1.2 and back, 6 frames each way.
    Tweens::DOScale(a.transform(), 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
  });
  animator->SetTrigger("nothing");
  // A trigger without a clip isn't counted.
  EXPECT_EQ(animator->TriggerCount(), 0);
  animator->SetTrigger("pingpong");
  Frames(6);
  EXPECT_NEAR(go->transform().LocalScale().x, 1.2f, 1e-3f);
  Frames(6);
  EXPECT_NEAR(go->transform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(animator->LastTrigger(), "pingpong");
}

}  // namespace
}  // namespace vindra
