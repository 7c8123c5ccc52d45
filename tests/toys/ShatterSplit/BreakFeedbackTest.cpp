// The break feedback that pieces carry over from what broke.
#include <gtest/gtest.h>

#include "support/CopyCheck.h"
#include "support/EngineFixture.h"
#include "toys/ShatterSplit/BreakFeedback.h"

namespace vindra::test {
namespace {

class BreakFeedbackTest : public EngineFixture {};

TEST_F(BreakFeedbackTest, ACopyDumpsLikeItsSource) {
  ExpectCopyDumpsAlike([](GameObject& o) -> Component& {
    auto& feedback = *o.AddComponent<BreakFeedback>();
    auto clip = std::make_shared<AudioClip>();
    clip->name = "crash";
    feedback.clip = clip;
    feedback.push = 3;
    return feedback;
  });
}

}  // namespace
}  // namespace vindra::test
