// Demangles and caches simple class names.
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace vindra {

namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter, and null on failure,
  // in which case the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string StripToSimpleName(std::string full) {
  // Template arguments go first, since rfind could otherwise stop at a "::" inside them:
  // "a::Foo<b::Bar>" becomes "a::Foo", then "Foo".
  if (size_t angle = full.find('<'); angle != std::string::npos) full.resize(angle);
  if (size_t colon = full.rfind("::"); colon != std::string::npos) full.erase(0, colon + 2);
  return full;
}

}  // namespace

const std::string& SimpleTypeName(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::string> cache;
  std::lock_guard lock(mutex);
  // Map nodes stay put when the table rehashes, so the returned reference outlives the lock.
  auto [it, inserted] = cache.try_emplace(std::type_index(type));
  if (inserted) it->second = StripToSimpleName(Demangle(type.name()));
  return it->second;
}

}  // namespace vindra
