// Fuzzes the stored preference file as a whole: whatever bytes prefs.json holds, opening the store
// either takes every key as the file says or sets the file aside and starts empty; the next save
// writes a file that opens again to the same values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace {

fs::path Directory() {
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("vindra-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vindra::GlobalLog().SetEcho(false);
  vindra::GlobalLog().Clear();
  const fs::path dir = Directory();
  fs::remove(dir / "prefs.json.bad");
  std::ofstream(dir / "prefs.json", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  vindra::PrefsStore store;
  store.Open(dir);
  const bool setAside = fs::exists(dir / "prefs.json.bad");
  if (setAside == fs::exists(dir / "prefs.json")) std::abort();  // exactly one of them stays
  if (setAside && !store.All().empty()) std::abort();
  store.SetString("fuzz", std::string(reinterpret_cast<const char*>(data), size));
  vindra::PrefsStore again;
  again.Open(dir);
  if (again.All() != store.All()) std::abort();
  return 0;
}
