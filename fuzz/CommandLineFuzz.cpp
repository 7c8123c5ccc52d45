// Fuzzes the command line: the input is split at NUL bytes into the arguments. No arguments may
// crash the parser; a refusal names what is wrong, and an accepted line is one a run can start.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"vindra"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (size > 0) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::string error;
  std::optional<vindra::CommandLine> options =
      vindra::ParseCommandLine(static_cast<int>(words.size()), argv.data(), error);
  if (!options) {
    if (error.empty()) std::abort();
    return 0;
  }
  using Mode = vindra::CommandLine::Mode;
  if (options->mode == Mode::FramesReport && options->framesReport <= 0) std::abort();
  if (options->mode == Mode::Headless && options->script.empty() && options->dump.empty()) std::abort();
  return 0;
}
