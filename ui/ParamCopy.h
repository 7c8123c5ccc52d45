// A copy of a view or dialog parameter, of the caller's dynamic type, for a set-up that runs only
// after an animation, when the caller's parameter (often a local) may be gone.
#pragma once

#include <cassert>
#include <memory>
#include <typeinfo>

namespace vindra {

// `Param` is ParamView or DialogParam: each type derived from them overrides Clone.
template <class Param>
std::shared_ptr<const Param> CopyParam(const Param* param) {
  if (!param) return nullptr;
  std::shared_ptr<const Param> copy = param->Clone();
  assert(typeid(*copy) == typeid(*param) && "a parameter type must override Clone to copy itself whole");
  return copy;
}

}  // namespace vindra
