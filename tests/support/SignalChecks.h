// Measurements of sample buffers shared by the audio and sound-library tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

namespace vindra::test {

float Peak(const std::vector<float>& samples);
float Rms(const std::vector<float>& samples);
// The jump from the last sample back to the first is no larger than the 99th percentile of
// neighbouring steps, and the background level (events aside) just before the seam is within a
// factor of two of the level just after it.
testing::AssertionResult JoinsSeamlessly(const std::vector<float>& samples);
// The frequency of the strongest sinusoid between `loHz` and `hiHz`, from a Hann-windowed DFT of
// the first 8192 samples, found to a fraction of a cent.
double StrongestFrequency(const std::vector<float>& samples, int sampleRate, double loHz, double hiHz);

}  // namespace vindra::test
