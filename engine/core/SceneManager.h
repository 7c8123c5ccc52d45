// The build list of scenes and asynchronous loading in replace mode.
//
// A load asked for on one frame is carried out at the start of a later frame: every loaded scene
// is unloaded (objects kept across scene changes stay), the new scene's builder runs, and the
// operation reports done. Loads asked for together are carried out one per frame, in order.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace vindra {

class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

struct AsyncOperation {
  bool isDone = false;
  float progress = 0;  // 0.9 while waiting to be carried out, 1 when done (as engines usually report)
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void SetBuildList(std::vector<SceneEntry> entries);
  const std::vector<SceneEntry>& BuildList() const { return _buildList; }
  // The build index of a scene name, or -1.
  int IndexOf(std::string_view name) const;

  // An unknown number or name logs an error and gives an operation that never completes.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Replaces all scenes at once (start-up and tests).
  void LoadScene(int buildIndex);
  bool IsLoading() const { return !_pending.empty(); }

  // The scene new objects go to; created empty on demand.
  Scene& ActiveScene();
  bool HasActiveScene() const { return _active != nullptr; }
  // The scene of objects kept across scene changes.
  Scene& PersistentScene() { return *_persistent; }
  // Loaded scenes in load order, then the persistent scene.
  std::vector<Scene*> LoadedScenes();
  // Moves a root object into the persistent scene.
  void DontDestroyOnLoad(GameObject& object);
  // Puts an object and its descendants into `scene` (after a parent change).
  void MoveToScene(GameObject& object, Scene* scene);
  // Scene being built right now, if any.
  Scene* SceneUnderConstruction() const { return _building; }

  // Called by the frame loop at the start of a frame: carries out the oldest pending load.
  void ProcessPendingLoad();
  // Destroys every scene, the persistent one too (engine shutdown).
  void UnloadAll();

 private:
  struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;
  };
  void Replace(int buildIndex);
  void UnloadScene(Scene& scene);

  std::vector<SceneEntry> _buildList;
  std::vector<std::unique_ptr<Scene>> _scenes;  // loaded scenes, without the persistent one
  std::unique_ptr<Scene> _persistent;
  Scene* _active = nullptr;
  Scene* _building = nullptr;
  std::deque<PendingLoad> _pending;
};

}  // namespace vindra
