// Work beside the frames, done one piece at a time: on a thread of its own where the build has
// worker threads, and otherwise in slices between frames that the frame driver runs (RunSlices).
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace vindra {

class BackgroundTask {
 public:
  // Does one piece of the work; false when nothing is left.
  using Piece = std::function<bool()>;

  BackgroundTask() = default;
  ~BackgroundTask() { Stop(); }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Starts working through `piece`. Call it only while not Running().
  void Start(Piece piece);
  // Stops after the piece under way and waits for it; the rest is not done.
  void Stop();
  // Waits until the work is done; without a worker thread the pieces left are done now.
  void Finish();
  // Started, and neither finished nor stopped since (a finished thread counts until Finish or Stop).
  bool Running() const;

  // Without worker threads: does pieces of every running task, in turns, until `seconds` have
  // passed or nothing is left. Does nothing where tasks have threads.
  static void RunSlices(double seconds);

 private:
  // One piece without a thread; false once the work is done (and the task no longer runs).
  bool Step();

  Piece _piece;
  std::thread _thread;
  std::atomic<bool> _stopping{false};
};

}  // namespace vindra
