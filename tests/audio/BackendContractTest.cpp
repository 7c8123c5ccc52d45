// What every back-end promises through the interface: the same voice states for the same calls.
#include <gtest/gtest.h>

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace vindra {
namespace {

// Holds every listed back-end to the same expectations, using only the AudioBackend interface.
// Each kind pairs a name with a factory, and SetUp calls that factory afresh for every test, so no
// voice or volume carries over. A factory that returns null skips the test, which lets the suite
// run on machines without an output device. The voice tests play a shared five-second clip and
// compare the states reported for its handles.
struct BackendKind {
  const char* name;
  std::unique_ptr<AudioBackend> (*create)();
};

class EveryBackend : public testing::TestWithParam<BackendKind> {
 protected:
  void SetUp() override {
    audio = GetParam().create();
    // The skip also keeps the test body from running, so the tests use audio without checking it
    // for null.
    if (!audio) GTEST_SKIP() << GetParam().name << " is not available here";
    auto clip = std::make_shared<AudioClip>();
    clip->name = "hum";
    clip->samples.assign(AudioClip::kSampleRate * 5, 0.1f);  // long enough never to end during a test
    hum = clip;
  }
  std::unique_ptr<AudioBackend> audio;
  std::shared_ptr<const AudioClip> hum;
};

TEST_P(EveryBackend, PauseResumeAndStopMoveThroughTheStates) {
  const VoiceHandle voice = audio->Play(hum, {});
  ASSERT_TRUE(voice);
  EXPECT_EQ(audio->GetState(voice), VoiceState::Playing);
  audio->Pause(voice);
  EXPECT_EQ(audio->GetState(voice), VoiceState::Paused);
  // A second pause must change nothing; a back-end that toggled would be playing again here.
  audio->Pause(voice);
  EXPECT_EQ(audio->GetState(voice), VoiceState::Paused);
  audio->Resume(voice);
  EXPECT_EQ(audio->GetState(voice), VoiceState::Playing);
  audio->Stop(voice);
  EXPECT_EQ(audio->GetState(voice), VoiceState::Finished);
  audio->Resume(voice);
  EXPECT_EQ(audio->GetState(voice), VoiceState::Finished) << "a stopped voice cannot be resumed";
}

TEST_P(EveryBackend, HandlesAreDistinctAndEmptyOnesNameNoVoice) {
  const VoiceHandle a = audio->Play(hum, {});
  const VoiceHandle b = audio->Play(hum, {.loop = true});
  EXPECT_NE(a, b);
  EXPECT_EQ(audio->GetState(VoiceHandle{}), VoiceState::Finished);
  // Stopping an empty handle must be ignored. Voices a and b are checked afterwards to show that
  // neither was taken for its target.
  audio->Stop(VoiceHandle{});
  EXPECT_EQ(audio->GetState(a), VoiceState::Playing);
  EXPECT_EQ(audio->GetState(b), VoiceState::Playing);
}

// A shatter and its pieces' knocks may all start in one frame; each is heard.
TEST_P(EveryBackend, OneShotsStartedTogetherAllPlay) {
  std::vector<VoiceHandle> voices;
  for (int i = 0; i < 12; ++i) voices.push_back(audio->Play(hum, {.volume = 0.5f}));
  for (VoiceHandle voice : voices) EXPECT_EQ(audio->GetState(voice), VoiceState::Playing);
}

// A default clip has no samples, so Play must hand back an empty handle instead of a voice that
// could never advance.
TEST_P(EveryBackend, EmptyClipPlaysNothing) { EXPECT_FALSE(audio->Play(std::make_shared<AudioClip>(), {})); }

TEST_P(EveryBackend, ListenerVolumeIsClamped) {
  audio->SetListenerVolume(0.25f);
  EXPECT_FLOAT_EQ(audio->GetListenerVolume(), 0.25f);
  // Only the lower bound is tested here: -1 becomes 0, while 0.25 above came back unchanged.
  audio->SetListenerVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio->GetListenerVolume(), 0.0f);
}

// The factories are stored as plain function pointers, so these lambdas must not capture anything.
// The names become part of the test names, which GoogleTest limits to letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(
    Backends, EveryBackend,
    testing::Values(BackendKind{"Recording", [] { return std::unique_ptr<AudioBackend>(new RecordingAudioBackend); }},
                    BackendKind{"OpenAl", [] { return std::unique_ptr<AudioBackend>(OpenAlBackend::Open()); }}),
    [](const testing::TestParamInfo<BackendKind>& info) { return info.param.name; });

}  // namespace
}  // namespace vindra
