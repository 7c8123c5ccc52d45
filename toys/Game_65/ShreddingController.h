// The shredder toy's controller: one object at a time lies next to the shredder; picked up, it is
// carried over the shredder and tumbles slowly while the finger drags it; let go, it drops, and the
// blades shred it if it falls in through the mouth. Five seconds later the pieces are cleared and
// a new object, picked at random, is put out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"

namespace vindra {

class ShreddingController : public SceneSingleton<ShreddingController> {
 public:
  static constexpr float kCarrySeconds = 0.2f;
  static constexpr float kClearSeconds = 5;
  static constexpr int kDroppedLayer = 1;  // out of the pick-up ray's reach

  Ref<AudioSource> _audioSource;
  Ref<Camera> _mainCamera;
  float _rangeCheck = 100;
  LayerMask _layerCheck = LayerMask::Everything();  // the objects to shred; never layer 1
  std::string _parentTrans;                         // the container template (resource path)
  float speedMove = 0;  // world movement = pointer movement (pixels) × speedMove × frame time
  Ref<GameObject> pointStart;        // where a new object is put out
  Ref<GameObject> pointDragDefault;  // where a picked-up object is carried
  Ref<GameObject> pointBotLeft;      // the drag area's corners (world x and depth)
  Ref<GameObject> pointTopRight;
  std::vector<std::string> shreddingObjs;  // templates, one picked at random each time
  // Ours: an object dropped and not shredded this long after is cleared and the next put out, so
  // that one that missed the mouth does not lie there for good.
  float dropCheckSeconds = 3;

  Ref<GameObject> _currentShred;
  bool isDrag = false;
  vec3 mousePosition{0};
  vec3 rotationVector{0};
  Ref<GameObject> _currentParent;
  bool IsReset = false;  // a clearing is due

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // `clip` once on the audio source, while sound is on.
  void PlaySoundEffect(const std::shared_ptr<const AudioClip>& clip);
  // After `time` seconds: clears `parent` with all under it and puts out the next object.
  Routine ResetAfterTime(float time, Ref<GameObject> parent);
  // A fresh object on request (a control may be bound to it); nothing while a clearing is due,
  // which would put out two objects and leave one of them behind for good.
  void OnReset();
  // A shredding: the first one while no clearing is due plays `clip` and starts the clearing.
  void OnShredded(const std::shared_ptr<const AudioClip>& clip);

  void DescribeFields(FieldWriter& w) const override;

 private:
  void PutOut();
  void Drag();
  void PickUp();
  void Release();
  Routine CheckDropped(Ref<GameObject> dropped);
  void BeginClearing(float time);

  TweenHandle _carry;
};

}  // namespace vindra
