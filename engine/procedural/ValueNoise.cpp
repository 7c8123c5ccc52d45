// Value noise: hashed lattice values blended with a quintic fade. The texture path blends the same
// lattice along x once per lattice row, then only along y per pixel, one output row at a time.
#include "engine/procedural/ValueNoise.h"

#include <algorithm>
#include <vector>

#include "engine/procedural/ImageDraw.h"

namespace vindra {

namespace {

// Makes smooth, repeatable noise by hashing lattice points and blending between them. ValueNoise
// samples one point from its four lattice corners, and FractalNoise sums octaves of it, each at
// double the frequency. MakeNoiseTexture does the same sum for a whole image, with the x blends
// stored per lattice row, and colours the result through a table. Both routes share the hash,
// fade, wrapping and octave seeds, so a change to one of these helpers alters both.
float LatticeValue(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  // The upper 24 bits fit a float exactly, and dividing by 2^24 - 1 spreads them over 0 to 1.
  return static_cast<float>(h >> 8) * (1.0f / 16777215.0f);
}

// Slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join without visible
// creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// % keeps the sign of i, so negatives are shifted up: -1 with period 8 gives 7. A period of 0 or
// less means no repeat.
int Wrap(int i, int period) {
  if (period <= 0) return i;
  const int m = i % period;
  return m < 0 ? m + period : m;
}

uint32_t OctaveSeed(uint32_t seed, int octave) { return seed + static_cast<uint32_t>(octave) * 0x9e3779b9u; }

// Scales the octave sum back to 0..1 for a gain that is not negative: 3 octaves at gain 0.5 add up
// to 1.75, so the factor is about 0.571. No octaves give 0.
float OctaveNorm(const FractalNoiseDef& def) {
  float sum = 0, amplitude = 1;
  for (int k = 0; k < def.octaves; ++k, amplitude *= def.gain) sum += amplitude;
  return sum > 0 ? 1.0f / sum : 0.0f;
}

// Lattice cell and fade weight of every pixel centre along one axis, for one octave.
struct AxisSamples {
  std::vector<int> cell0, cell1;
  std::vector<float> weight;
};

AxisSamples SampleAxis(int pixels, float cellsAcross, int period) {
  AxisSamples s;
  for (int i = 0; i < pixels; ++i) {
    // With 256 pixels over 4 cells, pixel 255 lies at 3.99: its cells are 3 and, wrapped, 0, which
    // is what makes the image tile.
    const float p = (i + 0.5f) / pixels * cellsAcross;
    const float cell = std::floor(p);
    s.cell0.push_back(Wrap(static_cast<int>(cell), period));
    s.cell1.push_back(Wrap(static_cast<int>(cell) + 1, period));
    s.weight.push_back(Fade(p - cell));
  }
  return s;
}

}  // namespace

float ValueNoise(vec2 p, uint32_t seed, glm::ivec2 period) {
  // Floor before the cast, since a cast alone rounds negative values towards zero and would pick
  // the wrong cell.
  const vec2 cell = glm::floor(p);
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  const float tx = Fade(p.x - cell.x), ty = Fade(p.y - cell.y);
  const int x0 = Wrap(x, period.x), x1 = Wrap(x + 1, period.x);
  const int y0 = Wrap(y, period.y), y1 = Wrap(y + 1, period.y);
  const float bottom = Math::LerpUnclamped(LatticeValue(x0, y0, seed), LatticeValue(x1, y0, seed), tx);
  const float top = Math::LerpUnclamped(LatticeValue(x0, y1, seed), LatticeValue(x1, y1, seed), tx);
  return Math::LerpUnclamped(bottom, top, ty);
}

float FractalNoise(vec2 p, const FractalNoiseDef& def, glm::ivec2 period) {
  float sum = 0, amplitude = 1, scale = 1;
  // The period doubles along with the scale, so each octave still repeats over the same distance
  // in p.
  for (int k = 0; k < def.octaves; ++k, amplitude *= def.gain, scale *= 2)
    sum += amplitude * ValueNoise(p * scale, OctaveSeed(def.seed, k), period * (1 << k));
  return sum * OctaveNorm(def);
}

Image MakeNoiseTexture(const NoiseTextureDef& def) {
  const int w = std::max(def.width, 0), h = std::max(def.height, 0);
  const int cellsX = std::max(def.cells, 1);
  // Rounded to whole cells so that the height tiles too, while cells stay close to square: 256 x
  // 100 with 4 across gives 1.56, so 2.
  const int cellsY = std::max(1, static_cast<int>(std::lround(static_cast<float>(cellsX) * h / std::max(w, 1))));
  // Per octave: every lattice row already blended along x (one value per pixel column).
  struct Octave {
    std::vector<float> rows;
    AxisSamples ys;
    float amplitude;
  };
  std::vector<Octave> octaves;
  // Starting from the norm builds the scaling into each octave's amplitude, so the sums need no
  // division later.
  float amplitude = OctaveNorm(def.noise);
  for (int k = 0; k < def.noise.octaves; ++k, amplitude *= def.noise.gain) {
    const int px = cellsX << k, py = cellsY << k;
    const AxisSamples xs = SampleAxis(w, static_cast<float>(px), px);
    const uint32_t seed = OctaveSeed(def.noise.seed, k);
    Octave& o = octaves.emplace_back(Octave{std::vector<float>(static_cast<size_t>(py) * w),
                                            SampleAxis(h, static_cast<float>(py), py), amplitude});
    // Rows 0 to py - 1 are enough because SampleAxis has wrapped the y cells to that range.
    for (int cy = 0; cy < py; ++cy)
      for (int x = 0; x < w; ++x)
        o.rows[static_cast<size_t>(cy) * w + x] = Math::LerpUnclamped(
            LatticeValue(xs.cell0[x], cy, seed), LatticeValue(xs.cell1[x], cy, seed), xs.weight[x]);
  }
  // The gradient is looked up in a table: evaluating it per pixel would cost more than the noise.
  constexpr int kSteps = 1024;
  const Image swatch =
      MakeImage(kSteps, 1, [&](int i, int) { return def.colors.Evaluate(static_cast<float>(i) / (kSteps - 1)); });
  Image image(w, h, Colors::clear);
  std::vector<float> line(w);
  for (int y = 0; y < h; ++y) {
    std::fill(line.begin(), line.end(), 0.0f);
    for (const Octave& o : octaves) {
      const float* bottom = &o.rows[static_cast<size_t>(o.ys.cell0[y]) * w];
      const float* top = &o.rows[static_cast<size_t>(o.ys.cell1[y]) * w];
      const float wy = o.ys.weight[y];
      for (int x = 0; x < w; ++x) line[x] += o.amplitude * (bottom[x] + (top[x] - bottom[x]) * wy);
    }
    for (int x = 0; x < w; ++x) {
      // Rounds to the nearest table entry: 0.5 gives 512. The clamp keeps sums outside 0..1 within
      // the table.
      const int step = std::clamp(static_cast<int>(line[x] * (kSteps - 1) + 0.5f), 0, kSteps - 1);
      std::copy_n(swatch.At(step, 0), 4, image.At(x, y));
    }
  }
  return image;
}

}  // namespace vindra
