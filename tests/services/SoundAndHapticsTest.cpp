// Shared sound effects and haptic requests, each gated by its own setting.
#include <gtest/gtest.h>

#include "ShellServicesFixture.h"
#include "services/HapticRequest.h"
#include "support/TestClips.h"

namespace vindra {
namespace {

class SoundAndHapticsTest : public test::ShellServicesFixture {
 protected:
  // What a toy does on a press: a sound effect and a haptic.
  void Press() {
    sound->Play_Audio_Effect(test::ClipOfSeconds("pop", 0.14));
    HapticRequest::MediumImpact();
  }
  size_t Sounds() const { return audio->Records().size(); }
};

TEST_F(SoundAndHapticsTest, EffectsOverlapAndNothingPlaysWhileSoundIsOff) {
  sound->Play_Audio_Effect(test::ClipOfSeconds("click", 0.1));
  sound->Play_Audio_Effect(test::ClipOfSeconds("pop", 0.14));
  EXPECT_EQ(Sounds(), 2u);
  EXPECT_EQ(static_cast<RecordingAudioBackend&>(audio->Backend()).VoiceCount(), 2u);

  settings->SetIsSoundOn(false);
  sound->Play_Audio_Effect(test::ClipOfSeconds("click", 0.1));
  settings->SetIsSoundOn(true);
  Frames(1);
  EXPECT_EQ(Sounds(), 2u);  // the skipped effect is not played later
}

TEST_F(SoundAndHapticsTest, AHapticIsTheMediumImpactWhileVibrationIsOn) {
  Press();
  ASSERT_EQ(haptics->Records().size(), 1u);
  EXPECT_EQ(haptics->Records()[0].kind, HapticKind::MediumImpact);
  HapticRequest::DeviceVibration();
  EXPECT_EQ(haptics->Records().back().kind, HapticKind::Vibrate);
}

TEST_F(SoundAndHapticsTest, WithVibrationOffThePressStillSoundsButRequestsNoHaptic) {
  settings->SetIsVibration(false);
  Press();
  HapticRequest::DeviceVibration();
  EXPECT_TRUE(haptics->Records().empty());
  EXPECT_EQ(Sounds(), 1u);
}

}  // namespace
}  // namespace vindra
