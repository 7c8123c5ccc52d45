// Templates by path, standing in for a resources folder: code registers a builder under a path
// ("View/StartView") and callers instantiate it; an instance keeps its template's name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vindra {

class GameObject;
class Transform;

class Resources {
 public:
  // Builds the template's object tree under `parent` and returns its root.
  using Builder = std::function<GameObject*(Transform* parent)>;

  static void Register(std::string path, Builder builder);
  static bool Has(std::string_view path);
  // Builds a fresh instance inside a construction scope (configured before Awake runs); null with an
  // error line for an unknown path.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

 private:
  static std::map<std::string, Builder, std::less<>>& Registry();
};

}  // namespace vindra
