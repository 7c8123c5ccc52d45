// Background work done piece by piece: to its end, stopped part way, started again.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/BackgroundTask.h"

namespace vindra {
namespace {

TEST(BackgroundTask, FinishDoesEveryPieceAndStopLeavesTheRest) {
  BackgroundTask task;
  std::atomic<int> done{0};
  task.Start([&] { return ++done < 50; });
  EXPECT_TRUE(task.Running());
  task.Finish();
  EXPECT_EQ(done, 50);
  EXPECT_FALSE(task.Running());

  // A piece under way when Stop comes is finished, and none follows it.
  std::atomic<bool> release{false};
  std::atomic<int> pieces{0};
  task.Start([&] {
    ++pieces;
    while (!release) {
    }
    return true;  // never ends by itself
  });
  while (pieces == 0) {
  }
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release = true;
  });
  task.Stop();
  releaser.join();
  EXPECT_FALSE(task.Running());
  EXPECT_EQ(pieces, 1);
}

}  // namespace
}  // namespace vindra
