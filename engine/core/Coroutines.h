// The C++20 coroutine library under its standard names. The web build's libc++ (emscripten
// 3.1.6) still has it only as <experimental/coroutine>, which its compiler also accepts; the
// names are brought into std so that one spelling serves both builds.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
