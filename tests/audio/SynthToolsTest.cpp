// The synthesis building blocks: seeded noise, the filter's three outputs and loop crossfading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Noise.h"
#include "engine/audio/StateVariableFilter.h"
#include "engine/audio/SynthTools.h"
#include "support/SignalChecks.h"

namespace vindra {
namespace {

// Feeds known signals to the synthesis tools and checks the numbers that come out. Sine supplies
// full-scale test tones for the filter, seam, loop-level and peak-softening tests; the others use
// noise, a constant block or the tool's own output. Levels are compared through Peak, Rms and
// DbToGain, so the limits are stated in the decibels that the tools take as arguments.
std::vector<float> Sine(double hz, double seconds) {
  return synth::Render(seconds, [hz](double t) { return float(std::sin(2 * std::numbers::pi * hz * t)); });
}

TEST(Noise, SameSeedSameStreamOtherSeedOtherStream) {
  Noise a(7), b(7), c(8);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    // Each call moves its stream on, so the value is kept for all the checks, and every generator
    // is called once per round to stay in step.
    const float x = a.Signed();
    ASSERT_EQ(x, b.Signed());
    ASSERT_GE(x, -1.0f);
    ASSERT_LT(x, 1.0f);
    differences += x != c.Signed();
  }
  // Different seeds may still agree on a value now and then, so up to nine matches in a thousand
  // are tolerated.
  EXPECT_GT(differences, 990);
}

struct FilterCase {
  const char* name;
  float toneHz;
  float cutoffHz;
  // A pointer to the member function under test, which lets one test body serve all three filter
  // outputs.
  float (StateVariableFilter::*output)(float);
  float minGain, maxGain;  // steady-state amplitude ratio
};

class FilterResponse : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesOrStopsTheTone) {
  const FilterCase& c = GetParam();
  StateVariableFilter filter(c.cutoffHz, 0.707f, synth::kRate);
  std::vector<float> out = Sine(c.toneHz, 0.5);
  for (float& s : out) s = (filter.*c.output)(s);
  // The first quarter second is dropped so that the filter's start-up does not count. The tone
  // going in peaks at 1, so the peak that is left is the gain itself.
  const std::vector<float> settled(out.begin() + ptrdiff_t(out.size() / 2), out.end());
  const float gain = test::Peak(settled);
  EXPECT_GE(gain, c.minGain);
  EXPECT_LE(gain, c.maxGain);
}

// The stopping limits leave some margin: a second-order low-pass at ten times its cutoff, 8000 Hz
// against 800, lets through about 1/100, and the limit is 0.02.
INSTANTIATE_TEST_SUITE_P(
    Outputs, FilterResponse,
    testing::Values(FilterCase{"LowPassPassesLow", 200, 2000, &StateVariableFilter::LowPass, 0.95f, 1.05f},
                    FilterCase{"LowPassStopsHigh", 8000, 800, &StateVariableFilter::LowPass, 0.0f, 0.02f},
                    FilterCase{"HighPassStopsLow", 100, 2000, &StateVariableFilter::HighPass, 0.0f, 0.01f},
                    FilterCase{"BandPassKeepsItsCentre", 1000, 1000, &StateVariableFilter::BandPass, 0.95f, 1.05f},
                    FilterCase{"BandPassStopsFarAway", 10000, 300, &StateVariableFilter::BandPass, 0.0f, 0.05f}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST(MakeSeamless, TurnsABrokenLoopIntoOneThatJoins) {
  // 443.3 cycles per loop: played as is, the seam jumps from mid-wave back to zero.
  const size_t loop = synth::SampleCount(1.0);
  // The source runs half a second past the loop, which leaves material beyond the seam for the
  // crossfade.
  const std::vector<float> source = Sine(443.3, 1.5);
  const std::vector<float> raw(source.begin(), source.begin() + ptrdiff_t(loop));
  // If the raw cut already joined well, the check on the repaired loop would prove nothing.
  ASSERT_FALSE(test::JoinsSeamlessly(raw));

  const std::vector<float> seamless = synth::MakeSeamless(source, loop);
  ASSERT_EQ(seamless.size(), loop);
  EXPECT_TRUE(test::JoinsSeamlessly(seamless));
  EXPECT_EQ(seamless.back(), source[loop - 1]) << "the end is left as it was";
}

TEST(FinishOneShot, SetsThePeakAndStartsAndEndsAtZero) {
  // A constant block starts and stops abruptly, so zeros at both ends can only come from the
  // finishing step. Its peak must also rise from 0.25 to about 0.501, which is -6 dB.
  std::vector<float> samples(synth::SampleCount(0.2), 0.25f);
  synth::FinishOneShot(samples, -6);
  EXPECT_NEAR(test::Peak(samples), synth::DbToGain(-6), 1e-4f);
  EXPECT_EQ(samples.front(), 0.0f);
  EXPECT_EQ(samples.back(), 0.0f);
}

TEST(FinishLoop, HoldsThePeakBelowItsLimit) {
  std::vector<float> samples = Sine(440, 1.0);
  samples[100] = 4.0f;  // a spike that RMS targeting alone would push far past the limit
  synth::FinishLoop(samples, -6, -12);
  // -12 dB is a gain of about 0.251. The peak has to land on that limit, so the limit takes
  // precedence over the -6 dB level target.
  EXPECT_NEAR(test::Peak(samples), synth::DbToGain(-12), 1e-4f);
}

TEST(SoftenPeaks, LeavesTheBodyAndBoundsTheSpikesAtTwiceTheKnee) {
  std::vector<float> samples = Sine(440, 1.0);
  // Scaled to 0.1, the sine has an RMS near 0.071. A knee 12 dB higher lies at about 0.28, well
  // above the body and well below the two spikes of 0.9, which must end up between 0.28 and 0.57.
  for (float& s : samples) s *= 0.1f;
  samples[100] = 0.9f;
  samples[200] = -0.9f;
  const std::vector<float> before = samples;
  // The knee has to be worked out before softening, because lowering the spikes changes the RMS it
  // is based on.
  const float knee = test::Rms(samples) * synth::DbToGain(12);
  synth::SoftenPeaks(samples, 12);
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(before[i]) <= knee) {
      ASSERT_EQ(samples[i], before[i]) << i;
    } else {
      ASSERT_GT(std::abs(samples[i]), knee) << "stays above the knee, in order";
      ASSERT_LT(std::abs(samples[i]), 2 * knee) << i;
      // The negative spike must stay negative: softening works on the size of a sample and keeps
      // its sign.
      ASSERT_EQ(std::signbit(samples[i]), std::signbit(before[i])) << i;
    }
  }
  EXPECT_LT(test::Peak(samples), 0.9f);
}

TEST(Sway, WandersWithinItsDepthWithoutOneBeat) {
  // A depth of 0.3 means values from 0.7 to 1.3, centred on 1, so they can serve directly as a
  // gain factor.
  synth::Sway sway(2, 0.3f);
  std::vector<float> values(synth::SampleCount(10.0));
  for (float& v : values) v = sway.Next();
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  EXPECT_GE(*low, 0.7f);
  EXPECT_LE(*high, 1.3f);
  EXPECT_GT(*high - *low, 0.3f) << "it does move";
  // A single sine would come back to its start after one period (0.5 s); the sum does not.
  const size_t period = synth::SampleCount(0.5);
  float largestDrift = 0;
  // Values one period apart are compared every 997 samples, a few hundred pairs over ten seconds.
  // A pure 2 Hz sine would give almost no difference in any of them.
  for (size_t i = 0; i + period < values.size(); i += 997)
    largestDrift = std::max(largestDrift, std::abs(values[i + period] - values[i]));
  EXPECT_GT(largestDrift, 0.1f);
}

}  // namespace
}  // namespace vindra
