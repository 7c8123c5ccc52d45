// OpenAL Soft reads its driver settings once per process, on first use, so they are set before main.
#include "tests/audio/WaveDriver.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace vindra::test {
namespace {

// A scratch folder with the driver's config file, removed when the process ends.
struct WaveConfig {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vindra_audio_" + std::to_string(getpid()));
  std::filesystem::path output = dir / "mix.wav";

  WaveConfig() {
    std::filesystem::create_directories(dir);
    const auto config = dir / "alsoft.conf";
    std::ofstream(config) << "[wave]\nfile=" << output.string() << "\n";
    // A caller's own choice of driver wins; the wave tests then skip.
    setenv("ALSOFT_DRIVERS", "wave", 0);
    setenv("ALSOFT_CONF", config.c_str(), 0);
  }
  ~WaveConfig() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

const WaveConfig kWaveConfig;

template <class T>
T Read(const std::vector<char>& bytes, size_t at) {
  T value{};
  if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

}  // namespace

std::filesystem::path WaveOutputPath() { return kWaveConfig.output; }

std::vector<float> ReadWavSamples(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return {};
  uint16_t format = 0, bits = 0;
  std::vector<float> samples;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.data() + at, 4);
    uint32_t size = Read<uint32_t>(bytes, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      format = Read<uint16_t>(bytes, body);
      bits = Read<uint16_t>(bytes, body + 14);
      if (format == 0xFFFE) format = Read<uint16_t>(bytes, body + 24);  // extensible: the sub-format
    } else if (id == "data") {
      if (size == 0 || body + size > bytes.size()) size = uint32_t(bytes.size() - body);  // header not finalised
      const size_t width = bits / 8;
      for (size_t i = body; width > 0 && i + width <= body + size; i += width) {
        if (format == 3 && bits == 32) samples.push_back(Read<float>(bytes, i));
        if (format == 1 && bits == 16) samples.push_back(float(Read<int16_t>(bytes, i)) / 32768.0f);
      }
      return samples;
    }
    at = body + size + (size & 1);
  }
  return samples;
}

}  // namespace vindra::test
