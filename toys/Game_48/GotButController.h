// The pencil sharpener: a finger circling the pencil turns it; on the left half of the circle
// every drag step also shaves it, and once it is nearly used up the stub drops away, the count goes
// up and a fresh pencil rises into place. The screen area this component covers takes the finger.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/ui/PointerEvents.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class ParticleSystem;
class ShavingCurls;
class Text;

class GotButController : public SceneSingleton<GotButController>,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
 public:
  static constexpr float kMinRadius = 20;     // pixels from the pencil, below which nothing turns
  static constexpr float kUsedUp = 0.1f;      // the scale at which a pencil is done
  static constexpr float kDropHeight = -35;   // where the stub goes, out of view
  static constexpr float kRestHeight = -3.6437f;
  static constexpr float kMoveSeconds = 0.5f;

  Ref<GameObject> pencilTr;     // its parent is the holder that turns and moves
  Ref<GameObject> pencilScale;  // scaled along y; its mesh renderer is among its children
  ParticleSystem* par = nullptr;
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> audioClip;
  Text* numberText = nullptr;
  Camera* mainCamera = nullptr;
  // Ours: the curling shavings, the shaving loop heard while the blade bites, and a fresh
  // pencil's paint, one colour after another.
  ShavingCurls* curls = nullptr;
  AudioSource* shavingLoop = nullptr;
  std::shared_ptr<const AudioClip> clipRise;
  std::vector<Color> paints;

  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  // The unsigned angle in degrees (0…180) between the screen's up and `pointer` − centerPoint;
  // 0 when the pointer is on the centre itself.
  float PointerAngle(vec2 pointer) const;
  bool IsShatter() const { return isShatter; }
  int Number() const { return number; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Turn(vec2 pointer);
  void Sharpen();
  void UsedUp();
  // The fresh pencil takes the next paint of the list.
  void NextPaint();
  Color Paint() const;
  Transform* Holder() const;
  float PencilHeight() const;

  float wheelAngle = 0;
  vec2 centerPoint{0};
  float wheelPrevAngle = 0;
  bool isShatter = true;
  int number = 0;
  int _pointerId = -1;  // the finger that turns the pencil; others are ignored until it lifts
  float _shavedUntil = 0;
  size_t _paint = 0;
};

}  // namespace vindra
