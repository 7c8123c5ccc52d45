// The slime toy's input: every finger on a blob presses it, a squish loop plays while one does,
// and the slime's texture can be switched.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace vindra {

class AudioSource;
class Camera;
struct Touch;

class MeshDeformInput : public Component {
 public:
  float force = 10;          // passed to the pressed blob per finger per frame
  float forceOffset = 0.1f;  // world units outside the surface, along its normal, where a press pushes from
  std::shared_ptr<Material> maSlime;
  AudioSource* _audio = nullptr;  // the squish loop; paused between presses, muted while sound is off

  // Every object drawn with maSlime changes at once.
  void ChangeTexture(std::shared_ptr<Texture> texture2D);

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  // What one touch met this frame.
  enum class Contact { Ignored, Blob, Other, Nothing };
  Contact HandleTouch(const Camera& camera, const Touch& touch);
  void FollowTouches(bool pressing, bool stop);
};

}  // namespace vindra
