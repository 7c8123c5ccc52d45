// A plain object made on first use and kept for the whole process (main thread only).
#pragma once

#include <memory>

namespace vindra {

template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (!s_instance) s_instance.reset(new T());
    return s_instance.get();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> s_instance;
};

}  // namespace vindra
