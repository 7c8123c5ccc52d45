// The turning both dials share: grabbed by a finger, turned by circling it around the dial's
// centre on screen, and rattling while the finger moves.
#pragma once

#include "engine/core/FieldWriter.h"
#include "engine/math/Math.h"

namespace vindra {

class AudioSource;
class GameObject;
class Transform;

class DialDrag {
 public:
  static constexpr float kDeadRadius = 20;      // pixels around the centre where circling turns nothing
  static constexpr float kRattleHold = 0.1f;    // seconds the rattle outlasts the finger's last move

  // What turns: the handle's parent, with its local y kept (a dial) or held at 0 (the gear).
  enum class Turn { KeepY, ZeroY };

  // `handle` is the dial's field that names its handle (it may change after this).
  DialDrag(GameObject* const& handle, Turn turn) : _handle(handle), _turn(turn) {}

  AudioSource* audioSource = nullptr;  // optional rattle
  vec2 mousePos{0};        // the pointer at the previous step
  float wheelAngle = 0;    // degrees turned so far, clockwise on screen; kept between grabs
  bool wheelBeingHeld = false;
  vec2 centerPoint{0};     // the handle on screen, in pixels
  float wheelPrevAngle = 0;
  int direction = 1;       // -1 turns the dial the other way
  bool isCheck = false;    // held
  float timeSound = kRattleHold;

  // The unsigned angle in degrees (0..180) between the screen's up and the way from `center` to
  // `point`; 0 when they coincide.
  static float AngleOf(vec2 point, vec2 center);

  // The rattle follows the sound switch.
  void Start();
  // Every frame: the drag step while held; otherwise the rattle stops.
  void Step();
  void Grab();
  // One step of the drag: turns the handle's parent and starts or stops the rattle.
  void OnDrag();
  // Let go, with one last step.
  void Release();
  // The fields of either dial, after its handle.
  void DescribeFields(FieldWriter& w) const;

 private:
  GameObject* const& _handle;
  Turn _turn;
};

}  // namespace vindra
