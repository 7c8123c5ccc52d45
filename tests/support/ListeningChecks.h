// What an ear notices in a long loop, as numbers: how loud it sounds (a K-weighted, gated
// loudness in LUFS), how far its loudest moment stands out, how much of it is hiss, and whether
// some stretch of it comes back as a copy before the loop ends.
#pragma once

#include <vector>

namespace vindra::test {

// Integrated loudness of mono samples, in LUFS: K-weighted mean square over 400 ms blocks that
// overlap by three quarters, gated at -70 LUFS and then at 10 LU under the mean of the blocks left.
double IntegratedLoudness(const std::vector<float>& samples, int sampleRate);
// The loudest 400 ms block, K-weighted, in LUFS.
double LoudestMomentary(const std::vector<float>& samples, int sampleRate);
// The share of the signal's energy above `hz` (a fourth-order high-pass), 0..1.
double EnergyShareAbove(const std::vector<float>& samples, int sampleRate, double hz);

struct Repeat {
  double lagSeconds = 0;
  double correlation = 0;  // normalised: 1 where the loop is a copy of itself shifted by the lag
};
// The strongest circular self-similarity of the waveform at a lag between `minLagSeconds` and the
// loop's length less that: a loop made of a shorter one repeated correlates near 1 at its length.
Repeat StrongestRepeat(const std::vector<float>& samples, int sampleRate, double minLagSeconds);

}  // namespace vindra::test
