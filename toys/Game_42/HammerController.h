// The hammer toy: a tap sends the hammer down three times at the tapped spot; a rusty nail hit
// there is driven in and counted, and a nail-top marker is left on the board. Once every nail is
// in, the board slides out, the next slides in, and the nails come back at new places.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class GameObject;
class ParticleSystem;
class Rusty;
class Text;

class HammerController : public SceneSingleton<HammerController> {
 public:
  static constexpr int kStrikes = 3;
  static constexpr float kStrikeSeconds = 0.05f;  // each way
  static constexpr float kStrikeDepth = 17.82f;   // world z of the hammer at the bottom of a strike
  static constexpr float kLift = 2;                // the strike starts this much nearer the viewer
  static constexpr float kSlideSeconds = 0.35f;
  static constexpr float kRestX = 1.659044f;       // the board on screen
  static constexpr float kOutX = -36.874f;         // where the outgoing board slides to
  static constexpr float kWaitingX = 40.192f;      // where the next board waits
  static constexpr float kNailDepth = 17;

  Camera* mainCamera = nullptr;
  float rangeCheck = 100;
  LayerMask layerCheck = LayerMask::Everything();
  float yAxis = -2.17f;
  Ref<GameObject> _hammer;
  ParticleSystem* _parEffect = nullptr;  // at the hammer's face: sparks off a nail, dust off the wood
  Color sparkA = Hex(0xffe7a3), sparkB = Hex(0xffb27a), dustA = Hex(0xe9d3b4), dustB = Hex(0xcfb08c);
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> audio_Default;
  std::vector<std::shared_ptr<const AudioClip>> audioNails;  // strikes use entries 2, 1, 0
  std::string _nailTops;                                     // resource path of the marker
  Text* numberText = nullptr;
  Ref<GameObject> _currentBG, _nextBG;
  std::vector<Rusty*> _rusties;
  // Where nails may come back, in world x and height: the board's face as far as a finger can
  // reach it (never under the overlay's buttons or the banner).
  vec2 nailAreaMin{-7, -6}, nailAreaMax{7, 8};
  float nailSpacing = 2.6f;  // nails come back at least this far apart where the area allows

  int Number() const { return number; }
  void SetNumber(int value);

  void Start() override;
  void Update() override;

  void OnReset();
  void Effect_Hammer(int strikesLeft, vec3 posMove, vec3 posEnd, bool isRusty, Rusty* rusty);
  void GetPool(const vec3& position);
  void AddPool(GameObject& obj);
  void CheckComplete();

  // The clip of a strike with `strikesLeft` to go after it; the nearest clip there is when the
  // list is short, the board's knock when it is empty.
  std::shared_ptr<const AudioClip> StrikeClip(int strikesLeft, bool isRusty) const;
  // A fresh place for a nail: uniform over the nail area, redrawn where a finger could not reach
  // it or where it would crowd a nail placed before (`taken`).
  vec3 NailPlace(const std::vector<vec3>& taken) const;

  void DescribeFields(FieldWriter& w) const override;

 private:
  // Whether `world` shows within `open`, the screen a finger can reach.
  bool Reachable(const vec3& world, const Rect& open) const;
  void Strike(int strikesLeft, const vec3& posMove, const vec3& posEnd, bool isRusty, Rusty* rusty);
  void BoardsChanged();
  void PlaceBoards(float v);

  std::vector<Ref<GameObject>> nailsPools;
  int number = 0;
  bool isTab = false;
};

}  // namespace vindra
