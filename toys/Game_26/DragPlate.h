// The plate toy's controller: a tap throws a plate from the thrower's spot towards the tapped
// point; a plate that hits something tagged "Destroyer" or "Pickup" shatters with a crash, and
// every throw clears away five seconds later, pieces and all.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {

class DragPlate : public SceneSingleton<DragPlate> {
 public:
  static constexpr float kClearSeconds = 5;

  std::vector<std::string> lstPlates;        // thrown on their own (resource paths)
  std::vector<std::string> lstPlatesShredd;  // thrown inside a "Parent" that is cleared with its pieces
  vec3 posStart{0};                          // every plate starts here
  float speed = 0;                           // force = (target - posStart) × speed × frame time
  Ref<Camera> mainCamera;
  LayerMask layerCheck = LayerMask::Everything();  // what the aiming ray may hit
  float rangeCheck = 100;
  Ref<AudioSource> audioSource;  // its clip is the crash
  // Ours: a thrown plate also turns about its own axis (rad/s), and at most this many throws are
  // in the air or in pieces at once; a new one clears the oldest early, so that the number of
  // bodies stays bounded however fast one taps.
  float spin = 5;
  int maxThrows = 4;
  float fallenHeight = -3;  // pieces below this left the room

  Ray ray;
  RaycastHit raycastHit;

  void Start() override;
  void Update() override;
  // Throws one plate towards where the pointer aims, when the aiming ray hits.
  void Drag();
  // The crash, once, over any still sounding; the caller decides whether sound may play.
  void PlaySound();
  // The pieces that replaced `plate`: they clear with its throw, whichever kind it was.
  void KeepPieces(const GameObject& plate, const std::vector<GameObject*>& pieces);

  size_t ThrowCount() const { return _throws.size(); }
  void DescribeFields(FieldWriter& w) const override;

 private:
  struct Throw {
    Ref<GameObject> removed;  // the plate, or its "Parent"
    Ref<GameObject> plate;
    std::vector<Ref<GameObject>> pieces;
    double clearAt = 0;
  };
  GameObject* MakePlate(const std::vector<std::string>& templates, Transform* parent) const;
  void ClearDue();
  static void Clear(Throw& thrown);

  std::deque<Throw> _throws;  // oldest first
};

}  // namespace vindra
