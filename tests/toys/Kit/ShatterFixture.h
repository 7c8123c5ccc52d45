// An engine with physics, shatterable boxes and a component that records the messages a
// shatterable object sends itself or receives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "support/EngineFixture.h"
#include "toys/Kit/ShatterUvMapper.h"

namespace vindra::test {

class MessageRecorder : public Component {
 public:
  std::vector<std::vector<Plane>> preSplit;
  std::vector<std::vector<Plane>> split;
  std::vector<std::vector<GameObject*>> postSplit;

  const MessageTable* Messages() const override {
    static const MessageTable table = MessageTable()
                                          .On("PreSplit", &MessageRecorder::OnPreSplit)
                                          .On("Split", &MessageRecorder::OnSplit)
                                          .On("PostSplit", &MessageRecorder::OnPostSplit);
    return &table;
  }

 private:
  void OnPreSplit(const std::vector<Plane>& planes) { preSplit.push_back(planes); }
  void OnSplit(const std::vector<Plane>& planes) { split.push_back(planes); }
  void OnPostSplit(const std::vector<GameObject*>& objects) { postSplit.push_back(objects); }
};

class ShatterFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem<PhysicsWorld>();
  }

  // A box of `size` centred on its origin, with a mesh collider, a body and a UV mapper, and the
  // shatter component T.
  template <class T>
  GameObject* Shatterable(const vec3& size = vec3(2), Transform* parent = nullptr, bool kinematic = true) {
    MeshRenderer* renderer = MakeMeshObject("Box", MakeBox({size}), Material::Make("Box", Colors::white), parent);
    GameObject& box = renderer->gameObject();
    auto* collider = box.AddComponent<MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(std::make_shared<const MeshData>(box.GetComponent<MeshFilter>()->sharedMesh->Data()));
    auto* body = box.AddComponent<Rigidbody>();
    body->SetKinematic(kinematic);
    body->SetUseGravity(false);
    box.AddComponent<ShatterUvMapper>();
    box.AddComponent<T>();
    return &box;
  }

  // The live objects named `name` (the source stays listed until the end of its frame).
  std::vector<GameObject*> Named(const std::string& name) const {
    std::vector<GameObject*> out;
    for (MeshFilter* filter : FindObjectsOfType<MeshFilter>())
      if (filter->gameObject().name == name && !filter->gameObject().IsDestroyRequested())
        out.push_back(&filter->gameObject());
    return out;
  }

  void Touch(TouchPhase phase, vec2 pixels) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.phase = phase;
    e.position = pixels;
    engine->input.Queue(e);
  }
};

}  // namespace vindra::test
