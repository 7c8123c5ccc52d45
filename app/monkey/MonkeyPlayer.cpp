// The monkey's moves.
#include "app/monkey/MonkeyPlayer.h"

#include <algorithm>
#include <array>

#include "app/AppSession.h"
#include "app/monkey/MonkeyTargets.h"

namespace vindra {

namespace {

enum class Move { Tap, Drag, Hold, Fingers, Jumble, Tilt, Rest, Widget, SoundSwitch, VibrationSwitch };

struct WeightedMove {
  Move move;
  int weight;
};

// Mostly single fingers, as people play; the rest often enough to reach every toy's corners.
constexpr std::array<WeightedMove, 10> kMoves{{
    {Move::Tap, 24}, {Move::Drag, 18}, {Move::Hold, 8}, {Move::Fingers, 12}, {Move::Jumble, 5},
    {Move::Tilt, 7}, {Move::Rest, 10}, {Move::Widget, 8}, {Move::SoundSwitch, 4}, {Move::VibrationSwitch, 4},
}};

constexpr int kFingers = 5;
constexpr std::array<TouchPhase, 5> kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                            TouchPhase::Ended, TouchPhase::Canceled};

Move PickMove(RandomSource& random) {
  int total = 0;
  for (const WeightedMove& m : kMoves) total += m.weight;
  int pick = random.Range(0, total);
  for (const WeightedMove& m : kMoves) {
    if (pick < m.weight) return m.move;
    pick -= m.weight;
  }
  return Move::Rest;
}

}  // namespace

MonkeyPlayer::MonkeyPlayer(AppSession& session, std::string scene, uint64_t seed)
    : _session(session),
      _scene(std::move(scene)),
      _random(seed),
      _hand(session),
      _shell(session, _hand, _random),
      // The first trip home comes after a long first visit, so that a count that keeps growing shows.
      _nextHomeTrip(_random.Range(30.0f, 45.0f)) {}

bool MonkeyPlayer::Reopen() {
  if (_shell.ToyOpen(_scene)) return true;
  if (_shell.ComeBack(_scene)) return true;
  _problem = "cannot come back to " + _scene + ": " + _shell.Problem();
  return false;
}

bool MonkeyPlayer::PlayMove() {
  if (!Reopen()) return false;
  const int64_t before = _session.engine().time.frameCount;
  if (PlayedSeconds() >= _nextHomeTrip) {
    if (!HomeTrip()) return false;
  } else {
    MakeMove();
    _playedFrames += _session.engine().time.frameCount - before;
  }
  if (_hand.AppQuit()) {
    _problem = "the app quit";
    return false;
  }
  return true;
}

bool MonkeyPlayer::GoHome() {
  if (_shell.GoHome(false)) return true;
  _problem = "cannot leave " + _scene + ": " + _shell.Problem();
  return false;
}

bool MonkeyPlayer::HomeTrip() {
  // Now and then a long stay, long enough for any pool to fill, so that slow growth shows too.
  const bool longStay = _random.Value() < 0.25f;
  _nextHomeTrip = PlayedSeconds() + (longStay ? _random.Range(600.0f, 1800.0f) : _random.Range(20.0f, 90.0f));
  if (!_shell.GoHome(_random.Value() < 0.3f)) {
    _problem = "cannot go home from " + _scene + ": " + _shell.Problem();
    return false;
  }
  _hand.Step(_random.Range(20, 180));  // a look at the menu; the next move comes back
  return true;
}

void MonkeyPlayer::MakeMove() {
  switch (PickMove(_random)) {
    case Move::Tap: return Tap();
    case Move::Drag: return Drag();
    case Move::Hold: return Hold();
    case Move::Fingers: return Fingers();
    case Move::Jumble: return Jumble();
    case Move::Tilt: return Tilt();
    case Move::Rest: return _hand.Step(_random.Range(6, 120));
    case Move::Widget: return Widget();
    case Move::SoundSwitch: return Switch("btn_Sound");
    case Move::VibrationSwitch: return Switch("btn_Vibration");
  }
}

vec2 MonkeyPlayer::Aim() {
  const ivec2 screen = _hand.ScreenSize();
  Scene& toy = _session.engine().scenes.ActiveScene();
  const float pick = _random.Value();
  std::optional<vec2> point;
  if (pick < 0.5f)
    point = PointOnObject(toy, screen, _random);
  else if (pick < 0.62f)
    point = PointOnWidget(toy, screen, _random);
  return point ? *point : PointOnScreen(screen, _random);
}

TouchPhase MonkeyPlayer::LiftOrCancel() { return _random.Value() < 0.12f ? TouchPhase::Canceled : TouchPhase::Ended; }

void MonkeyPlayer::QueueStrokeFrame(const Stroke& stroke, int frame) {
  const int moved = frame - stroke.start;
  if (moved < 0 || frame > stroke.EndFrame()) return;
  if (moved == 0) return _hand.Touch(stroke.finger, TouchPhase::Began, stroke.from);
  if (frame == stroke.EndFrame()) return _hand.Touch(stroke.finger, stroke.end, stroke.to);
  if (moved <= stroke.moveFrames) {
    const float t = static_cast<float>(moved) / static_cast<float>(stroke.moveFrames);
    return _hand.Touch(stroke.finger, TouchPhase::Moved, glm::mix(stroke.from, stroke.to, t));
  }
  // Held: mostly no event at all, now and then an explicit stationary one or a tremble.
  const float pick = _random.Value();
  if (pick < 0.08f) _hand.Touch(stroke.finger, TouchPhase::Stationary, stroke.to);
  else if (pick < 0.16f) _hand.Touch(stroke.finger, TouchPhase::Moved, stroke.to + _random.InsideUnitCircle() * 3.0f);
}

void MonkeyPlayer::PlayStrokes(const std::vector<Stroke>& strokes) {
  int last = 0;
  for (const Stroke& s : strokes) last = std::max(last, s.EndFrame());
  for (int frame = 0; frame <= last && !_hand.AppQuit(); ++frame) {
    for (const Stroke& s : strokes) QueueStrokeFrame(s, frame);
    _hand.Step();
  }
}

void MonkeyPlayer::Tap() {
  const vec2 at = Aim();
  if (_random.Value() < 0.15f) {
    // Pressed and lifted within one frame.
    _hand.Touch(0, TouchPhase::Began, at);
    _hand.Touch(0, TouchPhase::Ended, at);
    return _hand.Step();
  }
  PlayStrokes({{0, at, at, 0, 0, _random.Range(0, 4), TouchPhase::Ended}});
}

void MonkeyPlayer::Drag() {
  const vec2 from = Aim();
  const vec2 to = _random.Value() < 0.5f ? Aim() : from + _random.InsideUnitCircle() * 500.0f;
  PlayStrokes({{0, from, to, 0, _random.Range(6, 90), _random.Range(0, 12), LiftOrCancel()}});
}

void MonkeyPlayer::Hold() {
  const vec2 at = Aim();
  PlayStrokes({{0, at, at + _random.InsideUnitCircle() * 6.0f, 0, _random.Range(0, 4), _random.Range(60, 240),
                TouchPhase::Ended}});
}

void MonkeyPlayer::Fingers() {
  std::array<int, kFingers> ids{0, 1, 2, 3, 4};
  for (int i = kFingers - 1; i > 0; --i) std::swap(ids[static_cast<size_t>(i)], ids[static_cast<size_t>(_random.Range(0, i + 1))]);
  std::vector<Stroke> strokes;
  const int count = _random.Range(2, kFingers + 1);
  for (int i = 0; i < count; ++i) {
    const vec2 from = Aim();
    const vec2 to = _random.Value() < 0.3f ? from : from + _random.InsideUnitCircle() * 300.0f;
    strokes.push_back({ids[static_cast<size_t>(i)], from, to, _random.Range(0, 20), _random.Range(0, 60),
                       _random.Range(0, 60), LiftOrCancel()});
  }
  PlayStrokes(strokes);
}

// Touch events in any order: a move before the press, a second press, a lift of a finger that is
// not down, several phases of one finger in one frame. All fingers lift at the end.
void MonkeyPlayer::Jumble() {
  const int frames = _random.Range(1, 7);
  for (int frame = 0; frame < frames; ++frame) {
    for (int events = _random.Range(1, 4); events > 0; --events)
      _hand.Touch(_random.Range(0, kFingers), kPhases[static_cast<size_t>(_random.Range(0, 5))], Aim());
    _hand.Step();
  }
  for (int finger = 0; finger < kFingers; ++finger) _hand.Touch(finger, TouchPhase::Ended, Aim());
  _hand.Step();
}

void MonkeyPlayer::Tilt() {
  if (_random.Value() < 0.7f) {
    // The phone held at a new angle: gravity from somewhere below the screen's back.
    const vec3 down(_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f), _random.Range(-1.2f, 0.3f));
    const float length = glm::length(down);
    _hand.Tilt(length > 0.01f ? down / length * _random.Range(0.6f, 1.4f) : vec3(0, 0, -1));
    return _hand.Step(_random.Range(6, 60));
  }
  // A shake, then the phone lies flat again.
  for (int frame = _random.Range(8, 30); frame > 0; --frame) {
    _hand.Tilt(_random.InsideUnitSphere() * 3.0f);
    _hand.Step();
  }
  _hand.Tilt({0, 0, -1});
  _hand.Step();
}

// Mostly switched back after a moment, so that the toy is mostly played with sound and vibration.
void MonkeyPlayer::Switch(const std::string& button) {
  if (!_shell.TapOverlay(button) || _random.Value() < 0.2f) return;
  _hand.Step(_random.Range(10, 120));
  _shell.TapOverlay(button);
}

void MonkeyPlayer::Widget() {
  const ivec2 screen = _hand.ScreenSize();
  std::optional<vec2> at = PointOnWidget(_session.engine().scenes.ActiveScene(), screen, _random);
  if (!at) return Tap();
  // A tap for buttons and toggles, a short slide for sliders.
  const vec2 to = _random.Value() < 0.7f ? *at : *at + vec2(_random.Range(-200.0f, 200.0f), 0);
  PlayStrokes({{0, *at, to, 0, to == *at ? 0 : _random.Range(6, 30), _random.Range(0, 3), TouchPhase::Ended}});
}

}  // namespace vindra
