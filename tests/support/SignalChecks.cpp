// Peak, RMS, seam and pitch measurements for the audio and sound-library tests.
#include "support/SignalChecks.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <tuple>

namespace vindra::test {
namespace {

// Measures sample buffers: peak, root mean square, whether a loop's end meets its start, and the
// strongest frequency in a range. The seam check sets the last-to-first jump against the buffer's
// own steps and compares the background on both sides. The pitch search evaluates single DFT
// frequencies over a windowed excerpt, first on a coarse grid and then finely around the winner.
constexpr size_t kWindow = 8192;
constexpr size_t kSeamWindow = 4410;  // 100 ms either side of the seam

// |DFT| of the windowed samples at `hz`, by a rotating phasor.
double Magnitude(const std::vector<double>& windowed, int sampleRate, double hz) {
  const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi * hz / sampleRate);
  std::complex<double> phasor = 1, sum = 0;
  for (double x : windowed) {
    sum += x * phasor;
    phasor *= step;
  }
  return std::abs(sum);
}

// The loudest of the frequencies lo, lo·r, lo·r², … up to hi.
double ScanForPeak(const std::vector<double>& windowed, int sampleRate, double lo, double hi, double ratio) {
  // The start value lies below any magnitude, so the first frequency is taken even for silence,
  // which then returns `lo`.
  double best = lo, bestMagnitude = -1;
  for (double hz = lo; hz <= hi; hz *= ratio) {
    const double magnitude = Magnitude(windowed, sampleRate, hz);
    if (magnitude > bestMagnitude) std::tie(best, bestMagnitude) = std::pair(hz, magnitude);
  }
  return best;
}

// The frequency ratio of an interval: 1200 cents double it, and 10 cents are a factor of about
// 1.0058.
double Cents(double cents) { return std::pow(2.0, cents / 1200.0); }

// The level of the steady background, ignoring sparse events: the 20th percentile of |x|.
float BackgroundLevel(std::vector<float>::const_iterator begin, std::vector<float>::const_iterator end) {
  std::vector<float> magnitudes;
  for (auto it = begin; it != end; ++it) magnitudes.push_back(std::abs(*it));
  // Sorts only enough to put the wanted value in its place, index 882 of 4410. The range must not
  // be empty.
  std::nth_element(magnitudes.begin(), magnitudes.begin() + std::ptrdiff_t(magnitudes.size() / 5), magnitudes.end());
  return magnitudes[magnitudes.size() / 5];
}

}  // namespace

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

float Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
}

testing::AssertionResult JoinsSeamlessly(const std::vector<float>& samples) {
  // From 17640 samples on, the two seam windows cannot overlap and the percentile has steps to
  // draw on.
  if (samples.size() < 4 * kSeamWindow) return testing::AssertionFailure() << "too short to judge";
  std::vector<float> steps;
  for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100), steps.end());
  const float typicalLargeStep = steps[steps.size() * 99 / 100];
  const float jump = std::abs(samples.front() - samples.back());
  const float before = BackgroundLevel(samples.end() - kSeamWindow, samples.end());
  const float after = BackgroundLevel(samples.begin(), samples.begin() + kSeamWindow);
  if (jump > typicalLargeStep)
    return testing::AssertionFailure() << "seam jump " << jump << " exceeds the 99th-percentile step "
                                       << typicalLargeStep;
  // Tested both ways, since either side may be the louder. Two zero levels pass; zero against
  // anything else fails.
  if (before > 2 * after || after > 2 * before)
    return testing::AssertionFailure() << "background level jumps at the seam: " << before << " before, " << after
                                       << " after";
  return testing::AssertionSuccess();
}

double StrongestFrequency(const std::vector<float>& samples, int sampleRate, double loHz, double hiHz) {
  std::vector<double> windowed(std::min(samples.size(), kWindow));
  for (size_t i = 0; i < windowed.size(); ++i)
    windowed[i] = samples[i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(windowed.size())));
  // The grid's 10-cent steps can miss the peak by part of a step, so the second scan reaches 15
  // cents to each side: around 440 Hz it covers about 436.2 to 443.8 Hz.
  const double coarse = ScanForPeak(windowed, sampleRate, loHz, hiHz, Cents(10));
  return ScanForPeak(windowed, sampleRate, coarse / Cents(15), coarse * Cents(15), Cents(0.2));
}

}  // namespace vindra::test
