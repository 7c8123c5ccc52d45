// The fireworks toy: a fuse sparkles under the finger while it is down; lifting it bursts a
// firework, picked at random from the templates, at that spot with a bang and a haptic tap, and
// clears it 5 s later. It also keeps the global listener volume in step with the sound switch
// while the toy is open, and gives it back when the toy closes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace vindra {

class AudioSource;
class Camera;
class GameObject;
class ParticleSystem;

class FireWork : public Component {
 public:
  static constexpr float kLifeSeconds = 5;

  Camera* _mainCamera = nullptr;
  GameObject* _tran_MiniFirework = nullptr;  // the fuse that follows the finger
  std::vector<std::string> _tran_Firework;   // template paths, one picked per burst
  AudioSource* _audio = nullptr;             // plays its own clip as the bang
  AudioSource* fizz = nullptr;               // the fuse's crackle while the finger is down
  ParticleSystem* parMini = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  vec3 PointerPosition(const vec3& keepDepthOf) const;
  void Burst();

  float _listenerVolumeBefore = 1;
};

}  // namespace vindra
