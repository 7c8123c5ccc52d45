// CPU particles drawn as camera-facing quads or as streaks along their flight: bursts and a steady
// rate, lifetime, speed, size and colour with their change over life, gravity, drag, and world or
// local simulation space. Copies of an object (ObjectCopy) carry its particle settings, so an
// inactive effect can serve as the template of many.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"

namespace vindra {

class ParticleSystem : public Renderer {
 public:
  struct Range {
    float min = 1, max = 1;
    friend vec2 FieldValue(const Range& r) { return {r.min, r.max}; }
  };
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    friend vec2 FieldValue(const Burst& b) { return {b.time, static_cast<float>(b.count)}; }
  };
  // Circle: a ring of `radius` in the object's x/y plane, each particle flying straight outwards.
  enum class Shape { Point, Sphere, Hemisphere, Cone, Box, Circle };

  // Main.
  float duration = 5;  // one emission cycle, seconds
  bool looping = true;
  bool playOnAwake = true;
  bool worldSpace = true;  // false: particles move with the object
  int maxParticles = 500;
  Range startLifetime{1, 1.5f};
  Range startSpeed{1, 2};
  Range startSize{0.1f, 0.2f};
  Color startColorA = Colors::white;  // each particle picks a colour between A and B
  Color startColorB = Colors::white;
  std::vector<Color> startColors;  // when not empty, each particle picks one of these instead
  float gravityModifier = 0;  // × the usual 9.81 m/s² downwards
  float drag = 0;             // fraction of speed lost per second
  // Emission.
  float rateOverTime = 10;  // particles per second while playing
  std::vector<Burst> bursts;
  // Shape: where particles start and which way they fly (along +z for a cone).
  Shape shape = Shape::Sphere;
  float radius = 0.2f;
  float coneAngle = 25;  // degrees
  vec3 boxSize{1, 1, 1};
  // Over lifetime: colour goes from the start colour to start × endTint, size to × endSize.
  Color endTint = Colors::white;
  float endAlpha = 0;
  float fadeStart = 0;  // share of the lifetime for which alpha holds before it fades to endAlpha
  float endSize = 1;
  // Trails: above 0, each particle is drawn as a streak back along its velocity, as long as the way
  // it travels in this many seconds, fading out towards its tail (a spark's glowing path).
  float trailSeconds = 0;

  void Play();
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Awake() override;
  void Update() override;
  void Collect(DrawCollector& out) override;
  Bounds WorldBounds() const override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<ParticleSystem>(); }

 private:
  struct Particle {
    vec3 position;  // world or local, as worldSpace says
    vec3 velocity;
    Color color;
    float size;
    float age;
    float lifetime;
  };
  void Spawn();
  void Simulate(float dt);
  vec3 ToSimulationSpace(const vec3& local, bool direction) const;
  vec3 ToWorld(const vec3& simulated, bool direction) const;

  std::vector<Particle> _particles;
  RandomSource _random;
  std::shared_ptr<Mesh> _mesh;
  float _cycleTime = 0;
  float _emitDebt = 0;
  size_t _nextBurst = 0;
  uint32_t _ringSteps = 0;
  bool _playing = false;
};

}  // namespace vindra
