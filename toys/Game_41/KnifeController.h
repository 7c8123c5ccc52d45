// The fruit toy's controller: holding the screen chops the fruit slice by slice, the knife and the
// camera stepping along it; when the last slice falls the fruit is counted, slides out to one side
// and a new one slides in from the other.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "toys/Game_41/Fruit.h"

namespace vindra {

class KnifeController : public SceneSingleton<KnifeController> {
 public:
  // The knife's blade edge rests at this height and chops down to the other.
  static constexpr float kRestHeight = -16;
  static constexpr float kChopHeight = -19;
  static constexpr float kChopSeconds = 0.1f;
  // The knife stops this far past the next slice's centre: on its far face.
  static constexpr float kPastSlice = 0.2f;

  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> audioSlice;  // each chop that leaves a next slice
  std::shared_ptr<const AudioClip> audioDone;   // a finished fruit
  Ref<GameObject> _cameraTrans;
  Ref<GameObject> _knifeTrans;
  vec3 posSpawn{0};        // where the fruit being cut rests
  vec3 posKnifeStart{0};
  vec3 posCameraStart{0};
  Ref<GameObject> posRight;  // a new fruit starts here and slides in
  Ref<GameObject> posLeft;   // a finished fruit slides out to here
  Ref<Text> _numberText;
  std::vector<std::string> pref_FruitSlice;  // fruit templates by resource path

  int number = 0;
  vec3 rangeCamera{0};
  bool isDone = false;   // the fruit is being changed
  bool isSlice = false;  // a chop is under way
  Ref<Fruit> nowFruit;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Changing the fruit: counted, the old one out, a new one in, then the knife and camera back.
  Routine ResetFruit();
  // A fresh fruit on request (a control may be bound to it). Ignored while a chop or a change
  // runs: it would start a second change, count the fruit twice and leave one fruit behind.
  void OnReset();
  // The fruit's last slice fell: the change begins, unless one already runs.
  void ChangeFruit();

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Chop();
  void AfterChop();
  void BackToStart();
  void Ready();
  Fruit* MakeFruit(const vec3& position) const;
  void ShowNumber() const;
};

}  // namespace vindra
