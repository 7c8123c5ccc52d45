// The fuse, the bursts and the listener volume.
#include "toys/Game_13/FireWork.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ScreenPlane.h"
#include "engine/input/Input.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// Start takes over the global listener volume and OnDestroy hands it back; in between, Update
// reads the pointer as one gesture: a press lights the fuse, holding drags it, and lifting calls
// Burst. PointerPosition places both the fuse and the shell, so they meet under the same screen
// point at their own depths. The two audio sources are optional, but without the camera, the fuse
// and its particle system Update does nothing.
float VolumeFor(bool soundOn) { return soundOn ? 1.0f : 0.0f; }
}  // namespace

// The listener follows the switch from the first frame, so a toy opened with sound off is silent
// at once; the volume the app had is given back when the toy closes.
void FireWork::Start() {
  ToyShell::ShowBanner();
  if (_tran_MiniFirework) parMini = _tran_MiniFirework->GetComponent<ParticleSystem>();
  // Read before the next line overwrites it, as OnDestroy writes this value back.
  _listenerVolumeBefore = AudioListener::Volume();
  AudioListener::SetVolume(VolumeFor(ToyShell::SoundOn()));
  ToyShell::OnSoundSwitch(*this, [](bool soundOn) { AudioListener::SetVolume(VolumeFor(soundOn)); });
  if (fizz) ToyShell::MuteWhileSoundOff(*fizz);
}

void FireWork::OnDestroy() { AudioListener::SetVolume(_listenerVolumeBefore); }

vec3 FireWork::PointerPosition(const vec3& keepDepthOf) const {
  return UnderScreenPoint(*_mainCamera, vec2(Input::MousePosition()), keepDepthOf);
}

void FireWork::Update() {
  // Burst and PointerPosition use the camera and parMini unchecked, so they rely on this test.
  if (!_mainCamera || !_tran_MiniFirework || !parMini) return;
  Transform& fuse = _tran_MiniFirework->transform();
  if (Input::GetMouseButtonDown(0)) {
    fuse.SetPosition(PointerPosition(fuse.Position()));
    parMini->Play();
    if (fizz) fizz->Play();
  }
  if (Input::GetMouseButton(0)) fuse.SetPosition(PointerPosition(fuse.Position()));
  if (Input::GetMouseButtonUp(0)) Burst();
}

void FireWork::Burst() {
  if (_tran_Firework.empty()) return;
  const std::string& path = _tran_Firework[static_cast<size_t>(Random::Range(0, static_cast<int>(_tran_Firework.size())))];
  if (GameObject* firework = Resources::Instantiate(path)) {
    // Passing the shell's own position, not the fuse's, keeps the depth its template set: 2 in
    // this toy's scene, where the fuse is at 1.
    firework->transform().SetPosition(PointerPosition(firework->transform().Position()));
    Destroy(firework, kLifeSeconds);
  }
  parMini->Stop();
  if (fizz) fizz->Stop();
  if (_audio) ToyShell::PlayOneShot(_audio, _audio->clip);
  ToyShell::Haptic();
}

void FireWork::DescribeFields(FieldWriter& w) const {
  w("_mainCamera", _mainCamera);
  w("_tran_MiniFirework", _tran_MiniFirework);
  w("_tran_Firework", _tran_Firework);
  w("_audio", _audio);
  w("fizz", fizz);
  w.State("parMini", parMini);
  w.State("_listenerVolumeBefore", _listenerVolumeBefore);
}

}  // namespace vindra
