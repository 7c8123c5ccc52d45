// The toy catalogue.
#include "ui/ToyCatalog.h"

namespace vindra {

namespace {
// Keeps one shared list, created on first use. Set replaces it whole, so pointers from Find must
// not be kept across a Set.
std::vector<ToyInfo>& Toys() {
  static std::vector<ToyInfo> toys;
  return toys;
}
}  // namespace

void ToyCatalog::Set(std::vector<ToyInfo> toys) { Toys() = std::move(toys); }
const std::vector<ToyInfo>& ToyCatalog::All() { return Toys(); }

const ToyInfo* ToyCatalog::Find(const std::string& sceneName) {
  for (const ToyInfo& toy : Toys())
    if (toy.sceneName == sceneName) return &toy;
  return nullptr;
}

}  // namespace vindra
