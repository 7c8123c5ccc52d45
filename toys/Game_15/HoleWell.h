// The dip of a hole, the tray's own physics for its holes: a ball rolling over it is drawn to its
// middle, and one that comes to the middle slowly sinks in (Ball.OnHit) and a moment later pops
// up again where it started (Ball.OnReset). A fast ball rolls on across.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Ball;

class HoleWell : public Component {
 public:
  static constexpr float kSinkSeconds = 0.22f;
  static constexpr float kPopSeconds = 0.35f;

  float radius = 0.7f;        // of the dip, world units
  float pull = 24;            // acceleration towards the middle per unit of distance from it
  float catchRadius = 0.3f;   // a ball whose middle comes this near ...
  float catchSpeed = 6;       // ... no faster than this (world units per second) sinks in
  float returnDelay = 1.4f;   // seconds in the hole
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> dropClip;
  std::shared_ptr<const AudioClip> returnClip;

  void Start() override;
  void FixedUpdate() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  // Into the hole, out of play, and back at `home`.
  Routine SinkAndReturn(Ball& ball, vec3 home);

  std::vector<vec3> _homes;  // each ball's place at the start, in the tray's order
  int _sunk = 0;             // balls this hole has taken
};

}  // namespace vindra
