// Loudness after the broadcast recommendation's K-weighting and gating, a hiss share from a
// high-pass, and self-similarity from an FFT autocorrelation.
#include "support/ListeningChecks.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace vindra::test {
namespace {

// Turns mono samples into listening figures. The loudness measures share one path: the samples
// pass a shelf and a high-pass, become mean squares of overlapping blocks, and are then averaged
// behind two gates or searched for the loudest. The hiss share compares filtered with unfiltered
// energy, and the repeat search works on an autocorrelation. Filters carry state from sample to
// sample, so each pass builds its own and feeds it in order.
constexpr double kPi = std::numbers::pi;

struct Biquad {
  double b0, b1, b2, a1, a2;  // normalised by a0
  // The last two inputs and outputs. They start at zero; a filter reused for a second signal would
  // begin with the first one's tail.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// The head's acoustic effect: a +4 dB shelf from about 1.5 kHz.
Biquad HeadShelf(int sampleRate) {
  // The shelf formulas take the square root of the linear gain: 4 dB is about 1.585, so `gain` is
  // about 1.259.
  const double gain = std::pow(10.0, 4.0 / 40.0), w = 2 * kPi * 1500 / sampleRate;
  const double alpha = std::sin(w) / (2 * std::sqrt(0.5)), c = std::cos(w), root = 2 * std::sqrt(gain) * alpha;
  return Normalised(gain * ((gain + 1) + (gain - 1) * c + root), -2 * gain * ((gain - 1) + (gain + 1) * c),
                    gain * ((gain + 1) + (gain - 1) * c - root), (gain + 1) - (gain - 1) * c + root,
                    2 * ((gain - 1) - (gain + 1) * c), (gain + 1) - (gain - 1) * c - root);
}

// The three numerator terms sum to zero, so a constant offset dies away in the output.
Biquad HighPass(int sampleRate, double hz, double q) {
  const double w = 2 * kPi * hz / sampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

std::vector<double> KWeighted(const std::vector<float>& samples, int sampleRate) {
  Biquad shelf = HeadShelf(sampleRate), rumble = HighPass(sampleRate, 38, 0.5);
  std::vector<double> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) out[i] = rumble.Process(shelf.Process(samples[i]));
  return out;
}

// The floor keeps the logarithm finite: silence reads as -200.691.
double Lufs(double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20)); }

// Mean squares of 400 ms blocks every 100 ms, the loop's end wrapping to its start.
std::vector<double> BlockPowers(const std::vector<float>& samples, int sampleRate) {
  const std::vector<double> weighted = KWeighted(samples, sampleRate);
  // At 48000 Hz a block is 19200 samples and a hop 4800, so a ten-second loop gives 100 blocks.
  const size_t block = size_t(0.4 * sampleRate), hop = block / 4, n = weighted.size();
  std::vector<double> powers;
  if (n < block) return powers;
  for (size_t start = 0; start < n; start += hop) {
    double sum = 0;
    for (size_t i = 0; i < block; ++i) sum += weighted[(start + i) % n] * weighted[(start + i) % n];
    powers.push_back(sum / double(block));
  }
  return powers;
}

// Returns 0 when no block passes the gate, which Lufs then turns into its floor value.
double MeanOfBlocksAbove(const std::vector<double>& powers, double gateLufs) {
  double sum = 0;
  size_t count = 0;
  for (double p : powers)
    if (Lufs(p) > gateLufs) sum += p, ++count;
  return count ? sum / double(count) : 0.0;
}

// Works in place on a length that must be a power of two. Neither direction scales, so a round
// trip multiplies by n.
void Fft(std::vector<std::complex<double>>& a, bool inverse) {
  const size_t n = a.size();
  // Bit-reversed order is what the passes below start from; `j` counts with its bits mirrored. For
  // n = 8, index 1 swaps with 4 and 3 with 6, and `i < j` keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, (inverse ? 2 : -2) * kPi / double(length));
    for (size_t i = 0; i < n; i += length) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < length / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
        a[i + k] = u + v;
        a[i + k + length / 2] = u - v;
      }
    }
  }
}

}  // namespace

double IntegratedLoudness(const std::vector<float>& samples, int sampleRate) {
  const std::vector<double> powers = BlockPowers(samples, sampleRate);
  const double ungated = MeanOfBlocksAbove(powers, -70);
  // The second gate depends on the first mean: if that is -20 LUFS, only blocks above -30 count.
  return Lufs(MeanOfBlocksAbove(powers, Lufs(ungated) - 10));
}

double LoudestMomentary(const std::vector<float>& samples, int sampleRate) {
  const std::vector<double> powers = BlockPowers(samples, sampleRate);
  return powers.empty() ? Lufs(0) : Lufs(*std::max_element(powers.begin(), powers.end()));
}

double EnergyShareAbove(const std::vector<float>& samples, int sampleRate, double hz) {
  // Two second-order sections in series make the fourth order; each is 3 dB down at `hz`, so
  // together they are 6 dB down.
  Biquad first = HighPass(sampleRate, hz, std::sqrt(0.5)), second = HighPass(sampleRate, hz, std::sqrt(0.5));
  double all = 0, high = 0;
  for (float s : samples) {
    const double h = second.Process(first.Process(s));
    all += double(s) * s;
    high += h * h;
  }
  return all > 0 ? high / all : 0.0;
}

Repeat StrongestRepeat(const std::vector<float>& samples, int sampleRate, double minLagSeconds) {
  const size_t n = samples.size();
  size_t size = 1;
  while (size < 2 * n) size <<= 1;
  std::vector<std::complex<double>> spectrum(size);
  for (size_t i = 0; i < n; ++i) spectrum[i] = samples[i];
  Fft(spectrum, false);
  // The inverse transform of the squared magnitudes is the autocorrelation.
  for (auto& bin : spectrum) bin = std::norm(bin);
  Fft(spectrum, true);
  // The zero-padded transform gives the linear autocorrelation; the loop's is circular.
  const auto linear = [&](size_t lag) { return spectrum[lag].real() / double(size); };
  const double energy = linear(0);
  Repeat best;
  const size_t minLag = size_t(minLagSeconds * sampleRate);
  // Short lags resemble lag 0, and lag n - k mirrors lag k, so both ends are left out: a
  // ten-second loop with a one-second minimum is searched from 1 s to just under 9 s.
  for (size_t lag = minLag; lag + minLag < n; ++lag) {
    const double correlation = energy > 0 ? (linear(lag) + linear(n - lag)) / energy : 0.0;
    if (correlation > best.correlation) best = {double(lag) / sampleRate, correlation};
  }
  return best;
}

}  // namespace vindra::test
