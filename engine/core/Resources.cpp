// The template registry.
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"

namespace vindra {

// Builders are kept in one map that is created on first use, so Register works even during static
// initialisation; registering a path again replaces its builder.
std::map<std::string, Resources::Builder, std::less<>>& Resources::Registry() {
  static std::map<std::string, Builder, std::less<>> registry;
  return registry;
}

void Resources::Register(std::string path, Builder builder) { Registry()[std::move(path)] = std::move(builder); }

bool Resources::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
  auto it = Registry().find(path);
  if (it == Registry().end()) {
    Debug::LogError("Resource not found: " + std::string(path));
    return nullptr;
  }
  // The scope must open before the builder runs and stays open until it has returned.
  ConstructionScope scope;
  return it->second(parent);
}

}  // namespace vindra
