// Handlers called from another thread run on the main thread at the start of the next frame, and
// not at all once their owner is gone.
#include <gtest/gtest.h>

#include <thread>

#include "platform/MainThreadHandOff.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

class MainThreadHandOffTest : public test::EngineFixture {
 protected:
  // Calls `raise` on a thread of its own and waits for it.
  static void RaiseOnAnotherThread(const std::function<void(const std::string&)>& raise, std::string value) {
    std::thread([&] { raise(value); }).join();
  }
};

TEST_F(MainThreadHandOffTest, TheHandlerRunsOnTheMainThreadWithTheRaisedValue) {
  auto owner = std::make_shared<int>(0);
  std::vector<std::pair<std::string, std::thread::id>> handled;
  auto handler = HandOffToMainThread<const std::string&>(engine->jobs, owner, [&](const std::string& value) {
    handled.emplace_back(value, std::this_thread::get_id());
  });
  RaiseOnAnotherThread(handler, "loaded");
  EXPECT_TRUE(handled.empty());
  Frames(1);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].first, "loaded");
  EXPECT_EQ(handled[0].second, std::this_thread::get_id());
}

TEST_F(MainThreadHandOffTest, NothingRunsOnceTheOwnerIsGone) {
  auto owner = std::make_shared<int>(0);
  int calls = 0;
  auto handler = HandOffToMainThread<const std::string&>(engine->jobs, owner, [&](const std::string&) { ++calls; });
  RaiseOnAnotherThread(handler, "closed");
  owner.reset();
  Frames(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vindra
