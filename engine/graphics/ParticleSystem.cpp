// Particle simulation and billboard building.
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"

namespace vindra {

// Spawns, ages and draws short-lived camera-facing quads. Update moves the living particles first,
// then, while playing, emits from bursts and a steady rate through Spawn, which places each one by
// shape. Positions and velocities are stored in world or local space as worldSpace says;
// ToSimulationSpace converts on the way in and ToWorld on the way out. Collect rebuilds a single
// mesh for the current camera, so the quads are right only for that view.
void ParticleSystem::Awake() {
  // Seeded from the run's seed and this object's creation order, so runs repeat exactly without
  // drawing from the toys' shared random sequence.
  _random.Seed(Engine::Get().random.NextU32() ^ (InstanceId() * 0x9e3779b97f4a7c15ULL));
  if (SharedMaterials().empty()) {
    auto m = Material::Make("Particles", Colors::white, ShaderKind::Unlit);
    m->blend = BlendMode::Additive;
    SetSharedMaterial(m);
  }
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Calling this while already playing changes nothing; only a start from rest begins a new cycle
  // with its bursts.
  if (!_playing) {
    _cycleTime = 0;
    _nextBurst = 0;
    _emitDebt = 0;
  }
  _playing = true;
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

vec3 ParticleSystem::ToSimulationSpace(const vec3& local, bool direction) const {
  if (!worldSpace) return local;
  return direction ? transform().TransformDirection(local) : transform().TransformPoint(local);
}

void ParticleSystem::Spawn() {
  // At the cap a particle is dropped, not queued. Update still counts it as emitted, so no backlog
  // bursts out later.
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  vec3 dir(0, 0, 1), offset(0);
  switch (shape) {
    case Shape::Point: dir = _random.OnUnitSphere(); break;
    case Shape::Sphere:
      dir = _random.OnUnitSphere();
      offset = dir * radius * _random.Value();
      break;
    case Shape::Hemisphere:
      dir = _random.OnUnitSphere();
      // Downward directions are mirrored upwards in the shape's own space instead of being drawn
      // again.
      dir.y = std::fabs(dir.y);
      offset = dir * radius * _random.Value();
      break;
    case Shape::Cone: {
      float spread = std::tan(coneAngle * Math::Deg2Rad);
      vec2 disc = _random.InsideUnitCircle();
      // One disc point sets both tilt and start: the centre goes straight along +z, while the rim
      // leans out by coneAngle. At 45 degrees the spread is 1, so the angle runs from axis to
      // side.
      dir = glm::normalize(vec3(disc * spread, 1.0f));
      offset = vec3(disc * radius, 0.0f);
      break;
    }
    case Shape::Box:
      offset = vec3(_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)) * boxSize;
      dir = vec3(0, 0, 1);
      break;
    case Shape::Circle: {
      // Golden-angle steps spread any number of particles evenly round the ring.
      constexpr float kGoldenAngle = 2.39996323f;
      const float angle = kGoldenAngle * static_cast<float>(_ringSteps++) + _random.Range(-0.05f, 0.05f);
      dir = vec3(std::cos(angle), std::sin(angle), 0);
      offset = dir * radius;
      break;
    }
  }
  Particle p;
  // In world space the position is fixed at birth, so moving the object later leaves its particles
  // behind; in local space they travel with it.
  p.position = ToSimulationSpace(offset, false);
  p.velocity = ToSimulationSpace(dir, true) * _random.Range(startSpeed.min, startSpeed.max);
  p.color = startColors.empty() ? Math::Lerp(startColorA, startColorB, _random.Value())
                                : startColors[static_cast<size_t>(_random.Range(0, static_cast<int>(startColors.size())))];
  p.size = _random.Range(startSize.min, startSize.max);
  p.age = 0;
  // The floor keeps the division by lifetime in Collect away from zero.
  p.lifetime = std::max(1e-3f, _random.Range(startLifetime.min, startLifetime.max));
  _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  vec3 gravity = vec3(0, -9.81f * gravityModifier, 0);
  // Gravity points down in the world, so a local simulation has to turn it into the object's axes,
  // or a tilted object's particles would fall sideways.
  if (!worldSpace) gravity = transform().InverseTransformDirection(gravity);
  // Drag 2 with dt 0.1 keeps 0.8 of the velocity. Drag 20 would give -1, and without the clamp
  // particles would fly backwards.
  float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
  float dt = Time::DeltaTime();
  if (dt <= 0) return;
  // This comes before the playing check so that a stopped system still drains, and before emission
  // so that new particles are not aged in the frame they appear.
  Simulate(dt);
  if (!_playing) return;
  // Bursts are taken in list order and the loop waits at the first one not yet due, so the list
  // has to be sorted by time.
  _cycleTime += dt;
  while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= _cycleTime) Emit(bursts[_nextBurst++].count);
  // Fractions carry over between frames: a rate of 25 with dt 0.1 adds 2.5, which spawns two and
  // leaves 0.5 owing.
  _emitDebt += rateOverTime * dt;
  while (_emitDebt >= 1.0f) {
    Spawn();
    _emitDebt -= 1.0f;
  }
  if (_cycleTime >= duration) {
    if (looping) {
      // Keeping the remainder stops the cycle from drifting: with duration 5, a time of 5.02 goes
      // on from 0.02.
      _cycleTime -= duration;
      _nextBurst = 0;
    } else {
      _playing = false;
    }
  }
}

vec3 ParticleSystem::ToWorld(const vec3& simulated, bool direction) const {
  if (worldSpace) return simulated;
  return direction ? transform().TransformDirection(simulated) : transform().TransformPoint(simulated);
}

void ParticleSystem::Collect(DrawCollector& out) {
  if (_particles.empty() || SharedMaterials().empty()) return;
  const Transform& cam = out.CurrentCamera().transform();
  const vec3 right = cam.Right(), up = cam.Up(), facing = -cam.Forward();
  MeshData data;
  data.vertices.reserve(_particles.size() * 4);
  for (const Particle& p : _particles) {
    float t = p.age / p.lifetime;
    // endSize is a factor reached at the end of life: size 2 with endSize 0 has a half-width of
    // 0.5 at half its life.
    float half = 0.5f * p.size * Math::LerpUnclamped(1.0f, endSize, t);
    Color color = Math::Lerp(p.color, p.color * endTint, t);
    // With fadeStart 0.5, an age fraction of 0.75 gives a fade of 0.5. A fadeStart of 1 or more
    // turns fading off and avoids dividing by zero.
    const float fade = fadeStart < 1 ? std::max(0.0f, (t - fadeStart) / (1 - fadeStart)) : 0.0f;
    color.a = Math::LerpUnclamped(p.color.a, p.color.a * endAlpha, fade);
    // A camera-facing square round the particle, or a streak from just past it back along the
    // way it came, its tail transparent.
    vec3 centre = ToWorld(p.position, false), axisX = right * half, axisY = up * half;
    Color tail = color;
    vec3 trail = ToWorld(p.velocity, true) * trailSeconds;
    // Removing the part along the view direction lays the streak flat to the camera; a particle
    // flying straight at it stays a square.
    trail -= facing * glm::dot(trail, facing);
    if (const float length = glm::length(trail); length > half) {
      const vec3 along = trail / length;
      centre -= trail * 0.5f;
      axisX = glm::cross(facing, along) * half;
      // For length 4 and half 1, the centre sits 2 behind the particle and the quad reaches 3 each
      // way, from 1 ahead to 5 behind.
      axisY = along * (0.5f * length + half);
      tail.a = 0;
    }
    uint32_t base = static_cast<uint32_t>(data.vertices.size());
    const vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const vec2& k : corners) {
      data.vertices.push_back(centre + axisX * k.x + axisY * k.y);
      data.uv.push_back((k + vec2(1)) * 0.5f);
      data.colors.push_back(k.y > 0 ? color : tail);
      data.normals.push_back(facing);
    }
    // Two triangles share the diagonal from corner 0 to corner 2; base shifts them to this
    // particle's four vertices.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(base + i);
  }
  if (!_mesh) _mesh = Mesh::Make({}, gameObject().name + " particles");
  _mesh->SetData(std::move(data));
  // The vertices are already in world space, so the model matrix is the identity.
  out.Add(_mesh, 0, mat4(1.0f), *SharedMaterial(), sortingOrder);
}

Bounds ParticleSystem::WorldBounds() const {
  if (_particles.empty()) return {transform().Position(), vec3(0)};
  // The box starts at the first particle, because one started at zero would always take in the
  // world origin.
  Bounds b{worldSpace ? _particles[0].position : transform().TransformPoint(_particles[0].position), vec3(0)};
  for (const Particle& p : _particles) b.Encapsulate(worldSpace ? p.position : transform().TransformPoint(p.position));
  return b;
}

void ParticleSystem::DescribeFields(FieldWriter& w) const {
  w("playing", _playing);
  w.Show("particleCount", ParticleCount());
  w("rateOverTime", rateOverTime);
  w("duration", duration);
  w("looping", looping);
  w("worldSpace", worldSpace);
  w("playOnAwake", playOnAwake);
  w("maxParticles", maxParticles);
  w("startLifetime", startLifetime);
  w("startSpeed", startSpeed);
  w("startSize", startSize);
  w("startColorA", startColorA);
  w("startColorB", startColorB);
  w("startColors", startColors);
  w("gravityModifier", gravityModifier);
  w("drag", drag);
  w("bursts", bursts);
  w("shape", shape);
  w("radius", radius);
  w("coneAngle", coneAngle);
  w("boxSize", boxSize);
  w("endTint", endTint);
  w("endAlpha", endAlpha);
  w("endSize", endSize);
  w("fadeStart", fadeStart);
  w("trailSeconds", trailSeconds);
  Renderer::DescribeFields(w);
}

}  // namespace vindra
