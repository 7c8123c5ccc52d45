// Whether this build has worker threads. The web build runs on the page's one thread (no shared
// memory, so it plays from any plain http server): work meant for a worker runs on the main
// thread instead, between or within frames.
#pragma once

namespace vindra {

#ifdef __EMSCRIPTEN__
inline constexpr bool kHasWorkerThreads = false;
#else
inline constexpr bool kHasWorkerThreads = true;
#endif

}  // namespace vindra
