// Object paths for scripts and dumps.
#include "engine/headless/ObjectPaths.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/ScenarioScript.h"

namespace vindra {

namespace {

// Turns the object hierarchy into path strings and resolves such strings back to objects. Walk
// descends from the roots and PathOf climbs from one object, but both take their names from
// SiblingNames over the same sibling lists, which is what keeps their paths equal.
// FindActiveByPath searches the full listing, so its results follow the same naming.
std::vector<GameObject*> AllRoots(SceneManager& scenes) {
  std::vector<GameObject*> roots;
  for (Scene* scene : scenes.LoadedScenes())
    for (GameObject* root : scene->RootObjects()) roots.push_back(root);
  return roots;
}

// "name" or "name[k]" for each object of `siblings`, in order.
std::vector<std::string> SiblingNames(const std::vector<GameObject*>& siblings) {
  std::map<std::string, int> seen;
  std::vector<std::string> names;
  names.reserve(siblings.size());
  for (GameObject* go : siblings) {
    // The count before the increment is the suffix: siblings a, b, a become "a", "b", "a[1]".
    // Inactive siblings count too, so toggling an object does not rename the others.
    int k = seen[go->name]++;
    names.push_back(k == 0 ? go->name : go->name + "[" + std::to_string(k) + "]");
  }
  return names;
}

std::vector<GameObject*> ChildObjects(const GameObject& go) {
  std::vector<GameObject*> out;
  for (Transform* t : go.transform().Children()) out.push_back(&t->gameObject());
  return out;
}

void Walk(const std::vector<GameObject*>& siblings, const std::string& prefix, std::vector<PathedObject>& out) {
  std::vector<std::string> names = SiblingNames(siblings);
  for (size_t i = 0; i < siblings.size(); ++i) {
    std::string path = prefix.empty() ? names[i] : prefix + "/" + names[i];
    out.push_back({siblings[i], path});
    Walk(ChildObjects(*siblings[i]), path, out);
  }
}

// The character before the suffix must be a slash, so "btn_Home" matches "PlayView/btn_Home" but
// "Home" does not, being preceded by an underscore.
bool EndsWithWholeNames(std::string_view path, std::string_view suffix) {
  if (suffix.size() > path.size()) return false;
  if (path.substr(path.size() - suffix.size()) != suffix) return false;
  return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

}  // namespace

std::vector<PathedObject> ListObjectsWithPaths(SceneManager& scenes) {
  std::vector<PathedObject> out;
  Walk(AllRoots(scenes), "", out);
  return out;
}

// Recurses up to the root, numbering the object among its siblings at each level. The plain name
// stays if the object is not found in its sibling list.
std::string PathOf(const GameObject& object, SceneManager& scenes) {
  const Transform* parent = object.transform().Parent();
  std::vector<GameObject*> siblings = parent ? ChildObjects(parent->gameObject()) : AllRoots(scenes);
  std::vector<std::string> names = SiblingNames(siblings);
  std::string own = object.name;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == &object) own = names[i];
  return parent ? PathOf(parent->gameObject(), scenes) + "/" + own : own;
}

GameObject* FindActiveByPath(SceneManager& scenes, std::string_view path, std::string& error) {
  std::vector<GameObject*> bySuffix;
  for (const PathedObject& entry : ListObjectsWithPaths(scenes)) {
    if (!entry.object->ActiveInHierarchy()) continue;
    // A full path wins at once, even if suffix matches were already collected, so an exact path is
    // never reported as ambiguous.
    if (entry.path == path) return entry.object;
    if (EndsWithWholeNames(entry.path, path)) bySuffix.push_back(entry.object);
  }
  if (bySuffix.size() == 1) return bySuffix.front();
  const std::string quoted = QuoteScriptText(std::string(path));
  error = bySuffix.empty() ? "no active object at " + quoted
                           : quoted + " names " + std::to_string(bySuffix.size()) + " active objects; give more of the path";
  return nullptr;
}

}  // namespace vindra
