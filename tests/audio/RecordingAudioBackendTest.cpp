// The headless back-end: voices follow simulated time exactly, and every play request is recorded.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "support/TestClips.h"

namespace vindra {
namespace {

// Drives the recording back-end purely by simulated time: voices move only when a test calls
// Advance, so lengths can be checked to the exact frame without waiting. The fixture owns a new
// back-end and a half-second clip for each test, and FramesUntilFinished steps it frame by frame.
// Around that, the tests cover pitch, pausing, stale handles, muting and the list of play
// requests. That list is separate from the voices: a request that yields no voice is still listed.
constexpr double kFrame = 1.0 / 60.0;

using test::ClipOfSeconds;

class RecordingBackend : public testing::Test {
 protected:
  // Frames until the voice is no longer playing, up to a limit.
  int FramesUntilFinished(VoiceHandle voice, int limit = 10000) {
    // Counting from one makes the result the number of advances made, including the one that ended
    // the voice; -1 means the limit was reached first.
    for (int frame = 1; frame <= limit; ++frame) {
      audio.Advance(kFrame);
      if (audio.GetState(voice) == VoiceState::Finished) return frame;
    }
    return -1;
  }

  RecordingAudioBackend audio;
  std::shared_ptr<const AudioClip> halfSecond = ClipOfSeconds("half", 0.5);
};

struct PitchCase {
  float pitch;
  int frames;  // at 60 fps, to cover 0.5 s of clip at this rate
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from RecordingBackend.
class OneShotAtPitch : public RecordingBackend, public testing::WithParamInterface<PitchCase> {};

TEST_P(OneShotAtPitch, FinishesWhenItsLengthHasPlayed) {
  const VoiceHandle voice = audio.Play(halfSecond, {.pitch = GetParam().pitch});
  EXPECT_EQ(audio.GetState(voice), VoiceState::Playing);
  EXPECT_EQ(FramesUntilFinished(voice), GetParam().frames);
  // The finished voice is already gone, with no further Advance or Stop needed to release it.
  EXPECT_EQ(audio.VoiceCount(), 0u);
}

// Frames are 0.5 s times 60 divided by the pitch, rounded up: 30, 15 and 60. At the clamped pitch
// of 4 that is 7.5, hence 8; an unclamped 100 would finish in the first frame.
INSTANTIATE_TEST_SUITE_P(Rates, OneShotAtPitch,
                         testing::Values(PitchCase{1.0f, 30}, PitchCase{2.0f, 15}, PitchCase{0.5f, 60},
                                         PitchCase{100.0f, 8}));  // clamped to 4: 0.125 s, the 8th frame

TEST_F(RecordingBackend, LoopsNeverFinishAndWrapTheirPosition) {
  const VoiceHandle voice = audio.Play(halfSecond, {.loop = true});
  // 600 frames are ten seconds, or twenty passes of the clip, so a position that was not wrapped
  // would be far beyond 0.5.
  for (int frame = 0; frame < 600; ++frame) audio.Advance(kFrame);
  EXPECT_EQ(audio.GetState(voice), VoiceState::Playing);
  EXPECT_GE(audio.GetPosition(voice), 0.0);
  EXPECT_LT(audio.GetPosition(voice), 0.5);
}

TEST_F(RecordingBackend, PausedVoicesHoldTheirPlace) {
  const VoiceHandle voice = audio.Play(halfSecond, {});
  audio.Advance(0.2);
  audio.Pause(voice);
  // Ten times the clip's length goes by while paused and must add nothing. Afterwards two steps of
  // 0.2 s take the position from 0.2 to 0.4, still playing, and then past 0.5, finished.
  audio.Advance(5.0);
  EXPECT_EQ(audio.GetState(voice), VoiceState::Paused);
  EXPECT_DOUBLE_EQ(audio.GetPosition(voice), 0.2);
  audio.Resume(voice);
  audio.Advance(0.2);
  EXPECT_EQ(audio.GetState(voice), VoiceState::Playing);
  audio.Advance(0.2);
  EXPECT_EQ(audio.GetState(voice), VoiceState::Finished);
}

TEST_F(RecordingBackend, PitchChangedWhilePlayingChangesTheRate) {
  const VoiceHandle voice = audio.Play(halfSecond, {});
  audio.Advance(0.1);
  audio.SetPitch(voice, 2.0f);
  audio.Advance(0.1);
  // 0.1 s at pitch 1 plus 0.1 s at pitch 2 gives 0.3: the new rate applies from the change onwards
  // and does not rescale what has already played.
  EXPECT_DOUBLE_EQ(audio.GetPosition(voice), 0.3);
}

TEST_F(RecordingBackend, StoppedHandlesGoStaleWithoutTouchingNewerVoices) {
  const VoiceHandle old = audio.Play(halfSecond, {.loop = true});
  audio.Stop(old);
  const VoiceHandle fresh = audio.Play(halfSecond, {.loop = true});
  EXPECT_NE(old, fresh);
  // Every call through the stale handle must be ignored, even though a newer voice exists that it
  // could be confused with. Queries on it answer Finished and position 0.
  audio.Pause(old);
  audio.Stop(old);
  audio.SetVolume(old, 0.0f);
  EXPECT_EQ(audio.GetState(old), VoiceState::Finished);
  EXPECT_EQ(audio.GetState(fresh), VoiceState::Playing);
  EXPECT_EQ(audio.GetPosition(old), 0.0);
}

TEST_F(RecordingBackend, RecordsEveryPlayRequestAsPlayed) {
  // The time in the record is the one passed in the settings: the back-end's own clock has not
  // been advanced at all.
  audio.Play(halfSecond, {.volume = 0.4f, .pitch = 1.5f, .time = 2.25});
  // Volume 3 and pitch 0 are both out of range; the record has to show the clamped values, not the
  // requested ones.
  audio.Play(ClipOfSeconds("loop", 1.0), {.volume = 3.0f, .pitch = 0.0f, .loop = true, .muted = true, .time = 3.5});
  const std::shared_ptr<const AudioClip> empty = ClipOfSeconds("empty", 0);
  EXPECT_FALSE(audio.Play(empty, {.time = 4.0})) << "an empty clip gives no voice";

  // Three requests, though only two gave a voice.
  ASSERT_EQ(audio.Requests().size(), 3u);
  const PlayRecord& first = audio.Requests()[0];
  EXPECT_EQ(first.clip, "half");
  EXPECT_EQ(first.time, 2.25);
  EXPECT_FLOAT_EQ(first.volume, 0.4f);
  EXPECT_FLOAT_EQ(first.pitch, 1.5f);
  EXPECT_FALSE(first.loop);
  EXPECT_FALSE(first.muted);
  const PlayRecord& second = audio.Requests()[1];
  EXPECT_FLOAT_EQ(second.volume, 1.0f) << "volume is clamped to 0..1";
  EXPECT_FLOAT_EQ(second.pitch, AudioBackend::kMinPitch);
  EXPECT_TRUE(second.loop);
  EXPECT_TRUE(second.muted);
  EXPECT_EQ(audio.Requests()[2].clip, "empty");
  audio.ClearRequests();
  EXPECT_TRUE(audio.Requests().empty());
}

TEST_F(RecordingBackend, MutedVoicesStillAdvance) {
  const VoiceHandle voice = audio.Play(halfSecond, {.muted = true});
  audio.SetMuted(voice, false);
  // Switching mute off and on again must neither restart nor delay the voice: it still takes the
  // full 30 frames.
  audio.SetMuted(voice, true);
  EXPECT_EQ(FramesUntilFinished(voice), 30);
}

TEST_F(RecordingBackend, ListenerVolumeIsKeptClampedAndPausesNothing) {
  const VoiceHandle voice = audio.Play(halfSecond, {});
  audio.SetListenerVolume(0.0f);
  EXPECT_EQ(audio.GetListenerVolume(), 0.0f);
  EXPECT_EQ(FramesUntilFinished(voice), 30);
  // The upper bound: 7 becomes 1, as the volume of a single voice does.
  audio.SetListenerVolume(7.0f);
  EXPECT_EQ(audio.GetListenerVolume(), 1.0f);
}

}  // namespace
}  // namespace vindra
