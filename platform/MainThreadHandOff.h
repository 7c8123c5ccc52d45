// Handlers for events that another thread raises: the wrapped handler runs on the main thread,
// at the start of the next frame, and only while its owner is still alive.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/core/Jobs.h"

namespace vindra {

// Calling the result from any thread posts `handler` to `jobs`; the JobSystem must outlive every
// thread that may call it.
template <class... Args>
std::function<void(Args...)> HandOffToMainThread(JobSystem& jobs, std::weak_ptr<const void> owner,
                                                 std::type_identity_t<std::function<void(Args...)>> handler) {
  return [&jobs, owner = std::move(owner), handler = std::move(handler)](Args... args) {
    jobs.Post([owner, handler, saved = std::make_tuple(std::decay_t<Args>(args)...)] {
      if (!owner.expired()) std::apply(handler, saved);
    });
  };
}

}  // namespace vindra
