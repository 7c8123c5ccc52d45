// Names objects by path, as scripts and dumps do: names from the root joined by '/', a sibling
// named like an earlier one gets "[1]", "[2]", ...; roots are siblings across all loaded scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vindra {

class GameObject;
class SceneManager;

struct PathedObject {
  GameObject* object;
  std::string path;
};

// Every object, active or not, depth-first: loaded scenes in load order, then the persistent one.
std::vector<PathedObject> ListObjectsWithPaths(SceneManager& scenes);

std::string PathOf(const GameObject& object, SceneManager& scenes);

// An active object by full path or, failing that, by a unique suffix of whole names
// ("btn_Home" or "PlayView/btn_Home"). Null with `error` set when none or several match.
GameObject* FindActiveByPath(SceneManager& scenes, std::string_view path, std::string& error);

}  // namespace vindra
