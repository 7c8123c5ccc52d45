// Seeded random play of one toy: taps, drags and long holds on its objects, its widgets and
// anywhere on the screen; up to five fingers with every phase, cancelled and out-of-order ones
// too; tilts and shakes; the overlay's sound and vibration switches; and now and then home and
// back again through the toy's home card. The same seed gives the same play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/monkey/MonkeyHand.h"
#include "app/monkey/ShellMoves.h"
#include "engine/core/Random.h"

namespace vindra {

class AppSession;

class MonkeyPlayer {
 public:
  MonkeyPlayer(AppSession& session, std::string scene, uint64_t seed);

  // One move, a frame to a few seconds long, or a trip home when one is due; first back to the
  // toy when it is not open. False (with `Problem()`) when the way home or back fails or the app
  // has quit.
  bool PlayMove();
  // Leaves the toy for the home menu with the overlay's home button.
  bool GoHome();
  // Simulated seconds of moves made while the toy was open.
  double PlayedSeconds() const { return static_cast<double>(_playedFrames) / 60.0; }
  const std::string& Problem() const { return _problem; }

 private:
  // A finger's path: down at `from` on frame `start`, at `to` after `moveFrames`, held still for
  // `holdFrames`, then lifted or cancelled.
  struct Stroke {
    int finger = 0;
    vec2 from{0}, to{0};
    int start = 0, moveFrames = 0, holdFrames = 0;
    TouchPhase end = TouchPhase::Ended;
    int EndFrame() const { return start + moveFrames + holdFrames + 1; }
  };

  bool Reopen();
  void MakeMove();
  bool HomeTrip();
  vec2 Aim();
  TouchPhase LiftOrCancel();
  void PlayStrokes(const std::vector<Stroke>& strokes);
  void QueueStrokeFrame(const Stroke& stroke, int frame);
  void Tap();
  void Drag();
  void Hold();
  void Fingers();
  void Jumble();
  void Tilt();
  void Widget();
  void Switch(const std::string& button);

  AppSession& _session;
  std::string _scene;
  RandomSource _random;
  MonkeyHand _hand;
  ShellMoves _shell;
  int64_t _playedFrames = 0;
  double _nextHomeTrip;  // in played seconds
  std::string _problem;
};

}  // namespace vindra
