// The slicing toy's controller: one object at a time glides under the knife; holding the screen
// brings the knife down, its trigger cuts what it touches by the plane x = 0, and the cut-off piece
// follows the blade through its material's "_PointY" until the knife's lowest point drops it.
// Letting go raises the knife, and the object glides on to its next cut.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "toys/Game_66/CutPiece.h"
#include "toys/Kit/SlicingController.h"

namespace vindra {

class AsmrSlicingController : public SceneSingleton<AsmrSlicingController>, public SlicingController {
 public:
  Ref<AudioSource> audioSource;        // the looping cutting sound; muted while sound is off
  Ref<AudioSource> audioSourceEffect;  // plays the closing clip
  std::shared_ptr<const AudioClip> clipEnd;
  float speedChange = 0;  // the knife's descent, as the fraction of its travel per second
  float speedMove = 0;    // the current object's glide, units per second
  bool isSlice = false;
  bool finishSlice = false;

  // The knife (its first child is the slice point) and the templates, by resource path, picked at
  // random for each cycle.
  void Configure(GameObject& knife, std::vector<std::string> slicingObjects);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Cut(GameObject& target, int id);
  void OnSetup();
  Routine CallSetUp();

  GameObject* PointSlicing() const override { return _pointSlicing.Get(); }
  bool FinishSlice() const override { return finishSlice; }
  // Starts CallSetUp, unless a set-up is already waiting.
  void OnSetUpAfterTime() override;

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Hold();
  void Release();
  void FinishStroke();
  void FollowKnife();
  float KnifeHeight() const;
  void MoveKnifeHeight(float height);

  Ref<GameObject> _knife;
  std::vector<std::string> _slicingObject;
  Ref<GameObject> _pointSlicing;
  vec3 _knifePosStart{0};
  vec3 _knifePosEnd{0};
  Ref<GameObject> _currentObjSlice;
  bool isMove = false;
  float timeChange = 0;
  CutPiece _cut;
  RoutineId _setUpWaiting = 0;
};

}  // namespace vindra
