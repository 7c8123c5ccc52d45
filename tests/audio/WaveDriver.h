// Points OpenAL Soft at its wave-file driver for this test process, and reads back what it wrote.
#pragma once

#include <filesystem>
#include <vector>

namespace vindra::test {

// Where the device writes its mix; each device opened rewrites it.
std::filesystem::path WaveOutputPath();
// All channels' samples of a WAV file (16-bit or float), interleaved; empty when unreadable.
std::vector<float> ReadWavSamples(const std::filesystem::path& path);

}  // namespace vindra::test
