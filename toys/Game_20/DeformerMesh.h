// A soft body on an object's own mesh: one damped spring per vertex pulls it back to rest, and
// pressing forces push vertices away from a point; the mesh is rewritten every frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"

namespace vindra {

class DeformerMesh : public Component {
 public:
  // The longest frame the springs integrate at once, in seconds; a longer one (a hitch) counts
  // as this much. The explicit step turns unstable well before the engine's 1/3 s cap, where
  // the damping factor 1 - damping × dt is already negative.
  static constexpr float kMaxStep = 0.05f;
  // Below this magnitude the x scale counts as zero: the blob keeps its rest shape.
  static constexpr float kMinScale = 1e-6f;

  float springForce = 20;  // per second², pulling each vertex back to its rest position
  float damping = 5;       // per second: each frame a velocity is scaled by (1 - damping × dt)
  float valueChange = 5;   // gain of the distance used to fall a pressing force off
  std::shared_ptr<Mesh> deformingMesh;  // the object's own mesh instance, taken at Start
  std::vector<vec3> vertexVelocities;   // world-sized units per second
  float uniformScale = 0.1f;            // local units to world-sized ones; the x scale after Start

  // Rest and current positions in local space, one per mesh vertex once started.
  const std::vector<vec3>& originalVertices() const { return _originalVertices; }
  const std::vector<vec3>& displacedVertices() const { return _displacedVertices; }

  // Pushes every vertex away from the world point `point`, falling off with distance.
  void AddDeformingForce(const vec3& point, float force);
  // The same push without the distance gain, plus a sideways one from the world `direction`.
  void AddDeformingForce(const vec3& point, float force, const vec3& direction);

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  bool CanDeform() const;
  void UpdateVertex(size_t i, float dt);
  void PushVertex(size_t i, const vec3& localPoint, float force, float dt);
  void PushVertexSideways(size_t i, const vec3& localPoint, float force, const vec3& direction, float dt);

  std::vector<vec3> _originalVertices;
  std::vector<vec3> _displacedVertices;
  bool m_isStart = false;
};

}  // namespace vindra
