// Routines, delayed calls and messages by name, and how they end with their owner.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Starts routines, delayed calls and messages on small components, steps a known number of frames
// and checks counters to see what ran and when. A routine adds to `steps` as it passes its waits,
// while named calls add to `pings` or set `lastPoint`. Names reach methods through the table that
// Messages() returns, for SendMessage as well as Invoke. The fixture supplies the engine and
// Frames, which advances a sixtieth of a second at a time, so 0.5 s is 30 frames.
class Stepper : public Component {
 public:
  int steps = 0;
  int pings = 0;
  vec3 lastPoint{0};
  bool flag = false;

  Routine WaitScaled(float s) {
    co_await WaitForSeconds{s};
    ++steps;
  }
  Routine WaitUnscaled(float s) {
    co_await WaitForSecondsRealtime{s};
    ++steps;
  }
  Routine EveryFrame() {
    for (;;) {
      // Counted before the wait, so the first step is taken inside StartCoroutine, before any
      // frame has run.
      ++steps;
      co_await NextFrame{};
    }
  }
  Routine UntilFlag() {
    // The predicate reads `flag` through `this` each time it is asked, so a change made from
    // outside ends the wait.
    WaitUntil flagSet{[this] { return flag; }};
    co_await flagSet;
    ++steps;
  }
  Routine Parent() {
    // The child runs as part of this routine, which goes on only once the child has ended: +1
    // first, then +10.
    co_await WaitScaled(0.1f);
    steps += 10;
  }
  void Ping() { ++pings; }
  void Point(vec3 p) { lastPoint = p; }

  const MessageTable* Messages() const override {
    static const MessageTable table = MessageTable().On("Ping", &Stepper::Ping).On("Point", &Stepper::Point);
    return &table;
  }
};

// Answers the same name as Stepper, so one message on a shared object has two receivers.
class Other : public Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  const MessageTable* Messages() const override {
    static const MessageTable table = MessageTable().On("Ping", &Other::Ping);
    return &table;
  }
};

class RoutineInvokeTest : public test::EngineFixture {
 protected:
  Stepper* MakeStepper() { return GameObject::Create("s")->AddComponent<Stepper>(); }
};

TEST_F(RoutineInvokeTest, RoutineRunsAtOnceToItsFirstWaitThenOncePerFrame) {
  Stepper* s = MakeStepper();
  s->StartCoroutine(s->EveryFrame());
  EXPECT_EQ(s->steps, 1);
  Frames(3);
  // One step at the start and one for each of the three frames.
  EXPECT_EQ(s->steps, 4);
}

TEST_F(RoutineInvokeTest, ScaledWaitStopsAtTimeScaleZeroButUnscaledDoesNot) {
  Stepper* s = MakeStepper();
  Time::SetTimeScale(0);
  s->StartCoroutine(s->WaitScaled(0.5f));
  s->StartCoroutine(s->WaitUnscaled(0.5f));
  // 60 frames are a full real second, twice the unscaled wait, while at scale zero the scaled one
  // gains no time at all.
  Frames(60);
  EXPECT_EQ(s->steps, 1);
  Time::SetTimeScale(1);
  // Only now does the scaled half second begin to pass: 30 frames, and one to spare.
  Frames(31);
  EXPECT_EQ(s->steps, 2);
}

TEST_F(RoutineInvokeTest, WaitUntilAndChildRoutines) {
  Stepper* s = MakeStepper();
  s->StartCoroutine(s->UntilFlag());
  s->StartCoroutine(s->Parent());
  // Enough for the child's 0.1 s, which is 6 frames; UntilFlag is still held by its flag.
  Frames(10);
  EXPECT_EQ(s->steps, 11);  // child's +1 then parent's +10
  s->flag = true;
  Frames(1);
  EXPECT_EQ(s->steps, 12);
}

TEST_F(RoutineInvokeTest, RoutinesStopWithTheirOwnerOrItsDeactivation) {
  Stepper* a = MakeStepper();
  Stepper* b = MakeStepper();
  a->StartCoroutine(a->EveryFrame());
  b->StartCoroutine(b->EveryFrame());
  // Deactivation ends the routine at once, whereas Destroy takes effect at the end of the frame,
  // hence the count of 1 below.
  a->gameObject().SetActive(false);
  Destroy(&b->gameObject());
  EXPECT_EQ(engine->routines.Count(), 1u);  // b's runs until the end of this frame
  Frames(1);
  EXPECT_EQ(engine->routines.Count(), 0u);
  // The one step is the run up to the first wait. `b` must not be read here, as its object is
  // gone.
  EXPECT_EQ(a->steps, 1);
}

TEST_F(RoutineInvokeTest, StartingOnAnInactiveObjectIsRefused) {
  Stepper* s = MakeStepper();
  s->gameObject().SetActive(false);
  // Zero is the id that stands for no routine.
  EXPECT_EQ(s->StartCoroutine(s->EveryFrame()), 0u);
  EXPECT_TRUE(Logged("inactive"));
}

TEST_F(RoutineInvokeTest, InvokeCallsByNameAfterTheDelayAndUnknownNamesDoNothing) {
  Stepper* s = MakeStepper();
  s->Invoke("Ping", 0.5f);
  s->Invoke("NoSuchOperation", 0.1f);
  EXPECT_TRUE(s->IsInvoking("Ping"));
  // One frame short of the 30 that 0.5 s takes, yet well past the 6 after which the unknown name
  // falls due.
  Frames(29);
  EXPECT_EQ(s->pings, 0);
  Frames(2);
  EXPECT_EQ(s->pings, 1);
  EXPECT_FALSE(s->IsInvoking("Ping"));
}

TEST_F(RoutineInvokeTest, InvokeRepeatingAndCancel) {
  Stepper* s = MakeStepper();
  s->InvokeRepeating("Ping", 0.0f, 0.25f);
  Frames(61);
  EXPECT_EQ(s->pings, 5);  // at 0, 0.25, 0.5, 0.75, 1.0 s
  s->CancelInvoke("Ping");
  // Another second would have brought four more calls had the repeat not been cancelled.
  Frames(60);
  EXPECT_EQ(s->pings, 5);
}

TEST_F(RoutineInvokeTest, DelayedCallsDieWithTheirObject) {
  Stepper* s = MakeStepper();
  s->Invoke("Ping", 0.1f);
  Destroy(&s->gameObject());
  // Runs past the 6 frames of the delay; `s` is destroyed by then, so the engine's count is
  // checked instead of `pings`.
  Frames(20);
  EXPECT_EQ(engine->invokes.Count(), 0u);
}

TEST_F(RoutineInvokeTest, SendMessageReachesEveryComponentThatHasTheOperation) {
  Stepper* s = MakeStepper();
  Other* o = s->gameObject().AddComponent<Other>();
  s->gameObject().SendMessage("Ping");
  s->gameObject().SendMessage("Nobody");
  s->gameObject().SendMessage("Point", vec3(1, 2, 3));
  EXPECT_EQ(s->pings, 1);
  EXPECT_EQ(o->pings, 1);
  EXPECT_EQ(s->lastPoint, vec3(1, 2, 3));
}

TEST_F(RoutineInvokeTest, AMessageThatRequiresAReceiverLogsWhenNobodyTakesIt) {
  Stepper* s = MakeStepper();
  s->gameObject().SendMessage("Ping", {}, SendMessageOptions::RequireReceiver);
  EXPECT_EQ(s->pings, 1);
  // Checked before the next message, which is meant to put this very text in the log.
  EXPECT_FALSE(Logged("has no receiver"));
  GameObject* bare = GameObject::Create("bare");
  bare->SendMessage("OnHit", {}, SendMessageOptions::RequireReceiver);
  EXPECT_TRUE(Logged("SendMessage OnHit has no receiver!"));
}

TEST_F(RoutineInvokeTest, MessageWithTheWrongArgumentTypeIsLoggedAndDropped) {
  Stepper* s = MakeStepper();
  // The argument's type is compared with Point's parameter at run time; on a mismatch the method
  // isn't called, so `lastPoint` keeps its initial zero.
  s->gameObject().SendMessage("Point", std::string("not a point"));
  EXPECT_EQ(s->lastPoint, vec3(0));
  EXPECT_TRUE(Logged("Message Point expects an argument"));
}

TEST_F(RoutineInvokeTest, BroadcastReachesDescendants) {
  Stepper* parent = MakeStepper();
  Stepper* child = GameObject::Create("c", &parent->transform())->AddComponent<Stepper>();
  parent->gameObject().BroadcastMessage("Ping");
  // The object the broadcast starts from is a receiver too: one ping for the parent and one for
  // its child.
  EXPECT_EQ(parent->pings + child->pings, 2);
}

}  // namespace
}  // namespace vindra
