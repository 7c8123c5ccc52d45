// The device back-end on OpenAL Soft's wave-file driver: what is played reaches the mix, what is
// muted does not; and with no device the app falls back to silence.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <thread>

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SynthTools.h"
#include "engine/core/Log.h"
#include "support/SignalChecks.h"
#include "tests/audio/WaveDriver.h"

namespace vindra {
namespace {

// Plays generated tones through the OpenAL back-end and judges them in two ways: by the samples in
// the wave file the driver writes, and by the states of the voices. Mixing happens in real time,
// so the tests wait on the wall clock rather than step frames. They skip when no device opens, and
// the file tests also skip when no file appears. The first test instead asks for a device that
// does not exist and expects the recording back-end in its place.
std::shared_ptr<const AudioClip> Tone(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->samples =
      synth::Render(seconds, [](double t) { return 0.5f * float(std::sin(2 * std::numbers::pi * 440 * t)); });
  return clip;
}

// The wave driver mixes in real time; a one-shot's source stops once it has all been mixed.
bool WaitUntilFinished(AudioBackend& audio, VoiceHandle voice) {
  // The steady clock is unaffected by changes to the system time. Ten seconds is ample for the
  // tones of 0.2 s or less waited on here; a voice that never ends gives false instead of a hang.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (audio.GetState(voice) != VoiceState::Finished) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(CreateAudioBackend, FallsBackToSilenceWithOneLogLineWhenNoDeviceOpens) {
  const size_t before = GlobalLog().Count("no output device");
  std::unique_ptr<AudioBackend> audio = CreateAudioBackend("no such device");
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->Name(), "recording");
  EXPECT_EQ(GlobalLog().Count("no output device"), before + 1);
  EXPECT_TRUE(audio->Play(Tone(0.1), {})) << "the silent back-end still keeps voices";
}

// One row of the mix test. Each silent row changes a single setting from the audible one, so a
// failure points at the setting that was not honoured.
struct MixCase {
  const char* name;
  PlaySettings settings;
  float listenerVolume;
  bool audible;
};

class WaveMix : public testing::TestWithParam<MixCase> {};

TEST_P(WaveMix, PlayedSoundReachesTheFileOnlyWhenAudible) {
  const MixCase& c = GetParam();
  // A file left by an earlier case could otherwise be read as this case's output, and would defeat
  // the check that the wave driver is in use.
  std::filesystem::remove(test::WaveOutputPath());
  std::unique_ptr<OpenAlBackend> audio = OpenAlBackend::Open();
  if (!audio) GTEST_SKIP() << "OpenAL's wave driver did not open";
  // Set before the tone starts, so that no part of it is mixed at full level.
  audio->SetListenerVolume(c.listenerVolume);
  const VoiceHandle voice = audio->Play(Tone(0.2), c.settings);
  ASSERT_TRUE(voice);
  // The silent cases have to finish too: muting or zero volume must not stop a voice from running
  // through its clip.
  ASSERT_TRUE(WaitUntilFinished(*audio, voice)) << "the mixer never finished the clip";
  audio.reset();  // closing the device completes the file
  if (!std::filesystem::exists(test::WaveOutputPath())) GTEST_SKIP() << "the device opened is not the wave driver";

  const std::vector<float> mix = test::ReadWavSamples(test::WaveOutputPath());
  ASSERT_FALSE(mix.empty());
  if (c.audible) {
    EXPECT_GT(test::Peak(mix), 0.1f);
  } else {
    // The tone has an amplitude of 0.5, so 0.1 above is a loose lower bound. This one is close to
    // digital silence: in 16-bit samples it allows three steps of 1/32768.
    EXPECT_LT(test::Peak(mix), 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveMix,
                         testing::Values(MixCase{"Played", {}, 1.0f, true},
                                         MixCase{"Muted", {.muted = true}, 1.0f, false},
                                         MixCase{"ZeroVolume", {.volume = 0.0f}, 1.0f, false},
                                         MixCase{"ListenerSilenced", {}, 0.0f, false}),
                         [](const testing::TestParamInfo<MixCase>& info) { return info.param.name; });

class OpenAlVoices : public testing::Test {
 protected:
  void SetUp() override {
    audio = OpenAlBackend::Open();
    if (!audio) GTEST_SKIP() << "OpenAL's wave driver did not open";
  }
  std::unique_ptr<OpenAlBackend> audio;
};

TEST_F(OpenAlVoices, FinishedOneShotsAreReclaimedLoopsAreNot) {
  const VoiceHandle shortOne = audio->Play(Tone(0.05), {});
  // The loop's clip is as short as the one-shot's, so it has passed its own end by the time the
  // wait is over.
  const VoiceHandle loop = audio->Play(Tone(0.05), {.loop = true});
  ASSERT_TRUE(WaitUntilFinished(*audio, shortOne));
  EXPECT_EQ(audio->GetState(loop), VoiceState::Playing);
  // The count is read only after an Advance, which gives the back-end its chance to drop the
  // finished one-shot. The loop is the one voice left.
  audio->Advance(1.0 / 60);
  EXPECT_EQ(audio->VoiceCount(), 1u);
}

TEST_F(OpenAlVoices, WhenAllSourcesAreBusyTheOldestOneShotGivesWayButNoLoopDoes) {
  // Five seconds keeps the one-shot from ending by itself while the sources fill, which would free
  // a source without any voice giving way.
  const std::shared_ptr<const AudioClip> tone = Tone(5);
  // The one-shot is the fourth voice, not the first, so a back-end that simply cut the oldest
  // voice would stop a loop and fail.
  constexpr int kOnlyOneShot = 3;
  std::vector<VoiceHandle> voices;
  for (int i = 0; i < OpenAlBackend::kMaxVoices; ++i) voices.push_back(audio->Play(tone, {.loop = i != kOnlyOneShot}));
  // One voice more than there are sources: it can start only by taking over the one-shot's.
  EXPECT_TRUE(audio->Play(tone, {.loop = true}));
  for (int i = 0; i < OpenAlBackend::kMaxVoices; ++i)
    EXPECT_EQ(audio->GetState(voices[i]), i == kOnlyOneShot ? VoiceState::Finished : VoiceState::Playing) << i;
  EXPECT_FALSE(audio->Play(tone, {})) << "every source holds a loop, and loops are never cut";
}

}  // namespace
}  // namespace vindra
