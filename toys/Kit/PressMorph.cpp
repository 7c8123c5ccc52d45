// The press deformation of pop-it cells.
#include "toys/Kit/PressMorph.h"

#include "engine/core/FieldWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Mesh.h"
#include "engine/tween/Tweens.h"

namespace vindra {

// Morphs a mesh between a released and a pressed vertex set. Setup stores both shapes, Play or
// HoldPressedBy blends them into displacedVertices, and WriteWhileChanging, called per frame,
// copies that working set into the mesh while isChange is set. Press puts the side test in front
// of Play and refuses while isChange holds.
std::vector<vec3> PressMorph::MirrorAbove(const std::vector<vec3>& vertices, float threshold, float floor) {
  std::vector<vec3> target = vertices;
  // With floor 0.1, a vertex at z = 0.5 goes to -0.3.
  for (vec3& v : target)
    if (v.z > threshold) v.z = floor + (floor - v.z);
  return target;
}

float PressMorph::ViewAngle(const Transform& cell, const vec3& viewer) {
  return Math::Angle(viewer - cell.Position(), cell.Forward());
}

// At 60 degrees a released cell becomes pressed and a pressed one gives nothing; at 120 it is the
// other way round.
std::optional<bool> PressMorph::StateAfterPress(float viewAngle, bool pressed) {
  if (viewAngle > 90 && !pressed) return std::nullopt;
  if (viewAngle < 90 && pressed) return std::nullopt;
  if (viewAngle < 90) return true;
  if (viewAngle > 90) return false;
  return !pressed;
}

void PressMorph::Setup(Mesh& meshInstance, float threshold, float floor) {
  Setup(meshInstance, MirrorAbove(meshInstance.Vertices(), threshold, floor));
}

// `target` must have as many vertices as the mesh, because Blend walks all three arrays by the
// target's size.
void PressMorph::Setup(Mesh& meshInstance, std::vector<vec3> target) {
  mesh = &meshInstance;
  originalVertices = meshInstance.Vertices();
  displacedVertices = originalVertices;
  targetVertices = std::move(target);
}

bool PressMorph::Setup(Mesh& meshInstance, const Mesh& targetMesh) {
  if (targetMesh.Vertices().size() == meshInstance.Vertices().size()) {
    Setup(meshInstance, targetMesh.Vertices());
    return true;
  }
  Debug::LogError("Morph target " + targetMesh.name + " has " + std::to_string(targetMesh.Vertices().size()) +
                  " vertices, mesh " + meshInstance.name + " " + std::to_string(meshInstance.Vertices().size()));
  // The mesh's own vertices serve as target, so presses still run their timing and callbacks
  // without a visible change.
  Setup(meshInstance, meshInstance.Vertices());
  return false;
}

void PressMorph::Play(bool toPressed, const Object& owner, std::function<void()> onComplete, float duration) {
  isChange = true;
  _toPressed = toPressed;
  // The tween captures this object, so `owner` must not outlive it while a morph runs.
  Tweens::Float(0, 1, duration, [this](float t) { Blend(t); })
      .SetTarget(&owner)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        // The frame may run the mesh write before the tween: the final shape goes in here.
        WriteMesh();
        // Cleared before the callback, so that onComplete can start the next morph through Press.
        isChange = false;
        if (onComplete) onComplete();
      });
}

bool PressMorph::Press(const Transform& cell, const vec3& viewer, bool& pressed, const Object& owner,
                       const std::function<void()>& feedback, std::function<void()> onComplete) {
  if (isChange || !mesh) return false;
  const std::optional<bool> after = StateAfterPress(ViewAngle(cell, viewer), pressed);
  if (!after) return false;
  // Flipped before the feedback and the morph, so both already see the new state.
  pressed = *after;
  if (feedback) feedback();
  Play(pressed, owner, std::move(onComplete));
  return true;
}

// Nothing here clears isChange again: Press stays blocked until a Play completes or the caller
// resets the flag.
void PressMorph::HoldPressedBy(float amount) {
  isChange = true;
  _toPressed = true;
  Blend(Math::Clamp01(amount));
}

void PressMorph::Blend(float t) {
  // Both directions run t from 0 to 1; going back swaps the end shapes instead of reversing the
  // time.
  const std::vector<vec3>& from = _toPressed ? originalVertices : targetVertices;
  const std::vector<vec3>& to = _toPressed ? targetVertices : originalVertices;
  if (t >= 1) {  // exactly the end shape, which interpolation can miss by a rounding step
    displacedVertices = to;
    return;
  }
  for (size_t i = 0; i < targetVertices.size(); ++i) displacedVertices[i] = Math::Lerp(from[i], to[i], t);
}

void PressMorph::WriteWhileChanging() {
  if (isChange) WriteMesh();
}

// Writes directly, since WriteWhileChanging skips an idle cell. A morph still running is not
// stopped and blends over this on its next step.
void PressMorph::ShowOriginal() {
  displacedVertices = originalVertices;
  WriteMesh();
}

void PressMorph::WriteMesh() {
  if (!mesh) return;
  mesh->SetVertices(displacedVertices);
  mesh->RecalculateNormals();
}

void PressMorph::DescribeFields(FieldWriter& w) const {
  w.Show("mesh", mesh ? mesh->name : std::string());
  w.State("isChange", isChange);
  w.State("originalVertices", originalVertices);
  w.State("displacedVertices", displacedVertices);
  w.State("targetVertices", targetVertices);
}

}  // namespace vindra
