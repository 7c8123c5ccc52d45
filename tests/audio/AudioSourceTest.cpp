// AudioSource on the recording back-end: plays, mute, one-shots, disabling, and the dump records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/EngineFixture.h"
#include "support/TestClips.h"

namespace vindra {
namespace {

// Each test gets the fixture's engine with an audio system on the recording back-end, plus a
// "Speaker" object whose source holds a 0.1-second click. Tests drive the source, step time with
// Frames, and read the outcome from the source, the system's records or the JSON written for the
// dump. The base SetUp has to run first, because the system is added to the engine it provides.
// The two raw pointers only borrow objects created there.
class AudioSourceTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    audio = &engine->AddSystem<AudioSystem>(std::make_unique<RecordingAudioBackend>());
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = test::ClipOfSeconds("click", 0.1);
  }
  AudioSystem* audio = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRunsUntilTheClipEndsAndIsRecordedWithItsSettings) {
  // The play is expected at 0.1 s, so these six frames count a sixtieth of a second each and prove
  // the record carries a running time.
  Frames(6);
  source->SetPitch(1.5f);
  source->SetVolume(0.5f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(audio->Records().size(), 1u);
  const SoundRecord& r = audio->Records()[0];
  EXPECT_EQ(r.clip, "click");
  EXPECT_NEAR(r.time, 0.1, 1e-6);
  EXPECT_EQ(r.volume, 0.5f);
  EXPECT_EQ(r.pitch, 1.5f);
  Frames(120);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopsKeepPlayingAndMuteReachesPlayingVoices) {
  source->clip = test::ClipOfSeconds("rain", 6);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(test::ClipOfSeconds("pop", 0.14));
  source->SetMute(true);
  // Ten seconds of frames: the 0.14 s pop is long over, and the 6 s rain has to wrap to be still
  // playing.
  Frames(600);
  EXPECT_TRUE(source->IsPlaying());
  nlohmann::ordered_json entry;
  source->DescribeObject(entry);
  EXPECT_EQ(entry["audio"][0]["muted"], true);
  EXPECT_EQ(entry["audio"][0]["loop"], true);
  // This one-shot starts after the mute, so the flag must be applied at the start of a voice as
  // well as to voices already playing.
  source->PlayOneShot(test::ClipOfSeconds("pop", 0.14));
  EXPECT_TRUE(audio->Records().back().muted);
}

TEST_F(AudioSourceTest, DisablingStopsEverythingAndPauseHolds) {
  source->clip = test::ClipOfSeconds("rain", 6);
  source->SetLoop(true);
  source->Play();
  source->Pause();
  EXPECT_TRUE(source->IsPaused());
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  // The object is deactivated, not the source. A voice count of zero shows that the voices are
  // released rather than merely paused.
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(static_cast<RecordingAudioBackend&>(audio->Backend()).VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ListenerVolumeIsGlobalAndReachesTheDump) {
  AudioListener::SetVolume(0);
  EXPECT_EQ(AudioListener::Volume(), 0.0f);
  nlohmann::ordered_json dump;
  audio->DescribeDump(dump);
  EXPECT_EQ(dump["listenerVolume"], 0.0f);
}

}  // namespace
}  // namespace vindra
