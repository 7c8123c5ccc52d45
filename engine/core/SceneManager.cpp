// Scene loading in replace mode.
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vindra {

// Scenes are owned here, and each scene lists its root objects. Asynchronous loads wait in a queue
// that ProcessPendingLoad empties one at a time; LoadScene skips the queue, and both end in
// Replace. The persistent scene is held apart from the loaded ones, so Replace leaves it alone and
// only UnloadAll clears its objects.
SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) { _buildList = std::move(entries); }

int SceneManager::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < _buildList.size(); ++i)
    if (_buildList[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it is not in the build list");
    return operation;
  }
  operation->progress = 0.9f;
  // Only the index is queued, and it is looked up in the build list when the load is carried out,
  // so the list must still hold it then.
  _pending.push_back({buildIndex, operation});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  int index = IndexOf(name);
  if (index < 0) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
    return std::make_shared<AsyncOperation>();
  }
  return LoadSceneAsync(index);
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  Replace(buildIndex);
}

void SceneManager::ProcessPendingLoad() {
  if (_pending.empty()) return;
  PendingLoad load = std::move(_pending.front());
  // The load leaves the queue before the builder runs, so a load requested by that builder waits
  // for a later call. The operation is marked done only once the scene is built.
  _pending.pop_front();
  Replace(load.buildIndex);
  load.operation->progress = 1.0f;
  load.operation->isDone = true;
}

// Old scenes go first, newest to oldest, so the new builder never runs beside them. The index must
// already be checked against the build list.
void SceneManager::Replace(int buildIndex) {
  while (!_scenes.empty()) UnloadScene(*_scenes.back());
  const SceneEntry& entry = _buildList[static_cast<size_t>(buildIndex)];
  _scenes.push_back(std::make_unique<Scene>(entry.name, buildIndex));
  _active = _scenes.back().get();
  _building = _active;
  {
    ConstructionScope scope;
    // An entry without a builder gives an empty scene.
    if (entry.build) entry.build(*_active);
    // Cleared before the construction scope closes, so work done at its end no longer sees a scene
    // under construction.
    _building = nullptr;
  }
}

// Roots are destroyed from the back, and the loop ends only because destroying a root takes it off
// the list. The scene itself is freed last, after _active has stopped pointing at it.
void SceneManager::UnloadScene(Scene& scene) {
  ObjectLifecycle& objects = Engine::Get().objects;
  while (!scene._roots.empty()) objects.DestroyNow(*scene._roots.back());
  if (_active == &scene) _active = nullptr;
  std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

void SceneManager::UnloadAll() {
  // Operations dropped here never report done.
  _pending.clear();
  while (!_scenes.empty()) UnloadScene(*_scenes.back());
  ObjectLifecycle& objects = Engine::Get().objects;
  while (!_persistent->_roots.empty()) objects.DestroyNow(*_persistent->_roots.back());
}

Scene& SceneManager::ActiveScene() {
  if (!_active) {
    _scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    _active = _scenes.back().get();
  }
  return *_active;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : _scenes) out.push_back(s.get());
  out.push_back(_persistent.get());
  return out;
}

// The whole tree moves, even when a child is passed: its topmost ancestor changes lists. An object
// already kept is left as it is, which avoids listing it twice.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().Root()->gameObject();
  Scene* from = root._scene;
  if (from == _persistent.get()) return;
  if (from) std::erase(from->_roots, &root);
  _persistent->_roots.push_back(&root);
  MoveToScene(root, _persistent.get());
}

// Changes only the scene pointers down the tree; the callers keep the root lists in step.
void SceneManager::MoveToScene(GameObject& object, Scene* scene) {
  object._scene = scene;
  for (Transform* child : object.transform().Children()) MoveToScene(child->gameObject(), scene);
}

}  // namespace vindra
