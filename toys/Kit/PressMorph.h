// The press deformation of pop-it cells: a dome's pressed shape, which presses the side seen
// by the camera allows, the morph between the two shapes and its write into the mesh.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

class FieldWriter;
class Mesh;
class Object;
class Transform;

class PressMorph {
 public:
  static constexpr float kDuration = 0.25f;  // seconds of scaled time, with the tweens' default ease

  // The pressed shape: every vertex whose z is strictly above `threshold` mirrored about the
  // plane z = `floor` (z' = 2 floor - z); the others keep their place. A threshold of -infinity
  // mirrors the whole mesh.
  static std::vector<vec3> MirrorAbove(const std::vector<vec3>& vertices, float threshold, float floor);
  // Degrees between the cell's forward axis and the direction from the cell to `viewer`; under
  // 90 the viewer is on the cell's front (+z) side.
  static float ViewAngle(const Transform& cell, const vec3& viewer);
  // The pressed state a press seen at `viewAngle` leads to, or nothing when it changes nothing:
  // a released cell can only be pressed from the front and a pressed one only released from
  // behind; at exactly 90 degrees either turns over.
  static std::optional<bool> StateAfterPress(float viewAngle, bool pressed);

  PressMorph() = default;
  PressMorph(const PressMorph&) = delete;  // a running morph's tween points at this object
  PressMorph& operator=(const PressMorph&) = delete;

  // Reads the mesh instance's vertices once as the released shape (the working set starts as a
  // copy); the pressed shape comes from the mirror rule or is given (same vertex count).
  void Setup(Mesh& meshInstance, float threshold, float floor);
  void Setup(Mesh& meshInstance, std::vector<vec3> target);
  // The pressed shape is another mesh with the same vertices in the same order (a deformed copy
  // of the same build). One of another vertex count is refused with an error line and the cell
  // keeps its shape when pressed; returns whether the target was taken.
  bool Setup(Mesh& meshInstance, const Mesh& targetMesh);

  // Morphs to the pressed shape (or back to the released one) over `duration`. isChange holds
  // until the morph completes; then the final shape is in the mesh and `onComplete` runs. The
  // tween dies with `owner`.
  void Play(bool toPressed, const Object& owner, std::function<void()> onComplete = {}, float duration = kDuration);
  // A press on `cell` seen from `viewer`: when the side test lets the pressed state change, flips
  // `pressed`, runs `feedback` (the click and the haptic tick) and starts the morph, after which
  // `onComplete` runs. Nothing happens while a morph runs. Returns whether a morph started.
  bool Press(const Transform& cell, const vec3& viewer, bool& pressed, const Object& owner,
             const std::function<void()>& feedback, std::function<void()> onComplete);
  // Holds the shape `amount` of the way from the released shape to the pressed one (clamped to
  // [0, 1]) and sets isChange, so that the per-frame write shows it.
  void HoldPressedBy(float amount);
  // The per-frame write: the working set into the mesh, normals and bounds recomputed, while a
  // morph runs.
  void WriteWhileChanging();
  // Back to the released shape at once.
  void ShowOriginal();

  void DescribeFields(FieldWriter& w) const;

  Mesh* mesh = nullptr;  // the cell's own instance
  std::vector<vec3> originalVertices;
  std::vector<vec3> displacedVertices;
  std::vector<vec3> targetVertices;
  bool isChange = false;

 private:
  void Blend(float t);
  void WriteMesh();

  bool _toPressed = false;
};

}  // namespace vindra
