// A loaded scene: its name, its number in the build list, and its root objects in order.
#pragma once

#include <string>
#include <vector>

namespace vindra {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

  const std::string& Name() const { return _name; }
  // -1 for scenes outside the build list (the one that keeps objects across scene changes).
  int BuildIndex() const { return _buildIndex; }
  const std::vector<GameObject*>& RootObjects() const { return _roots; }

 private:
  friend class ObjectLifecycle;
  friend class SceneManager;
  friend class Transform;
  std::string _name;
  int _buildIndex;
  std::vector<GameObject*> _roots;
};

}  // namespace vindra
