// The per-vertex spring step and the pressing forces of the soft body.
#include "toys/Game_20/DeformerMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshFilter.h"

namespace vindra {

namespace {

// Zero for a vector too short to have a direction, so a vertex on the force point is not pushed.
vec3 Normalized(const vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : vec3(0);
}

// The floor of 0 keeps a negative frame time from running the springs backwards. With the default
// damping of 5, the longest step leaves a damping factor of 1 - 5 × 0.05 = 0.75, so damping alone
// cannot flip a velocity.
float StepTime() { return std::clamp(Time::DeltaTime(), 0.0f, DeformerMesh::kMaxStep); }

}  // namespace

void DeformerMesh::Start() {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->GetMesh()) {
    Debug::LogError("DeformerMesh on " + gameObject().name + " needs a MeshFilter with a mesh");
    return;
  }
  deformingMesh = filter->sharedMesh;
  _originalVertices = deformingMesh->Vertices();
  _displacedVertices = _originalVertices;
  // Read once, and x stands for all three axes in the spring and force formulas, so the object
  // needs a uniform scale.
  uniformScale = transform().LocalScale().x;
  vertexVelocities.assign(_originalVertices.size(), vec3(0));
  // Set only after the three arrays have one entry per mesh vertex, because the per-vertex loops
  // index them together. It must also precede the check below, since CanDeform is false until it
  // is set.
  m_isStart = true;
  if (!CanDeform())
    Debug::LogWarning("DeformerMesh on " + gameObject().name + " has a zero x scale; it keeps its rest shape");
}

// UpdateVertex divides by uniformScale, so a zero or non-finite scale would spoil the positions. A
// negative scale passes, as only its magnitude is compared.
bool DeformerMesh::CanDeform() const {
  return m_isStart && std::isfinite(uniformScale) && std::abs(uniformScale) >= kMinScale;
}

void DeformerMesh::Update() {
  if (!m_isStart) return;
  if (CanDeform()) {
    const float dt = StepTime();
    for (size_t i = 0; i < _displacedVertices.size(); ++i) UpdateVertex(i, dt);
  }
  // Written even when the springs are skipped, which is how positions reset by OnDisable reach the
  // mesh.
  deformingMesh->SetVertices(_displacedVertices);
  deformingMesh->RecalculateNormals();
}

// The velocity is updated first and the new one moves the vertex. With scale 2, a local offset of
// 0.5 is a displacement of 1; from rest, at dt 0.02 and the default settings, the velocity becomes
// -0.4, damped to -0.36, and the local position moves by -0.0036.
void DeformerMesh::UpdateVertex(size_t i, float dt) {
  const vec3 displacement = (_displacedVertices[i] - _originalVertices[i]) * uniformScale;
  vec3 velocity = vertexVelocities[i] - displacement * springForce * dt;
  velocity *= 1 - damping * dt;
  vertexVelocities[i] = velocity;
  _displacedVertices[i] += velocity * dt / uniformScale;
}

void DeformerMesh::AddDeformingForce(const vec3& point, float force) {
  if (!CanDeform()) return;
  const vec3 localPoint = transform().InverseTransformPoint(point);
  if (!Math::IsFinite(localPoint)) return;  // a flattened object has no inside to push
  const float dt = StepTime();
  for (size_t i = 0; i < _displacedVertices.size(); ++i) PushVertex(i, localPoint, force, dt);
}

void DeformerMesh::AddDeformingForce(const vec3& point, float force, const vec3& direction) {
  if (!CanDeform()) return;
  const vec3 localPoint = transform().InverseTransformPoint(point);
  if (!Math::IsFinite(localPoint)) return;
  const float dt = StepTime();
  for (size_t i = 0; i < _displacedVertices.size(); ++i) PushVertexSideways(i, localPoint, force, direction, dt);
}

// The gain jumps at 0.5 (4 below, 7.5 there with the default valueChange) and grows beyond, so
// the push stays local.
void DeformerMesh::PushVertex(size_t i, const vec3& localPoint, float force, float dt) {
  // Only the velocity changes here; UpdateVertex turns it into movement. With force 10 and the
  // default gain, a vertex 0.4 away gets 10 / (1 + 1.6²), about 2.8, while one at 0.5 gets 10 / (1
  // + 3.75²), about 0.66.
  vec3 d = (_displacedVertices[i] - localPoint) * uniformScale;
  const float m = glm::length(d);
  const float k = m < 0.5f ? valueChange / 1.25f : (m + 1) * valueChange;
  d *= k;
  const float attenuated = force / (1 + glm::dot(d, d));
  vertexVelocities[i] += Normalized(d) * (attenuated * dt);
}

void DeformerMesh::PushVertexSideways(size_t i, const vec3& localPoint, float force, const vec3& direction,
                                      float dt) {
  const vec3 d = (_displacedVertices[i] - localPoint) * uniformScale;
  const float a = force / (1 + 3 * glm::dot(d, d)) * dt;
  // The y part never points up, and the length is not normalized: a direction of (1, 2, 0) gives
  // (5, -2, 0). A vertex exactly on the force point still gets this part, though its outward push
  // is zero.
  const vec3 side{direction.x * 5, -std::abs(direction.y), 0};
  vertexVelocities[i] += Normalized(d) * a + side * a;
}

// The mesh itself takes the rest shape at the first Update after the object is enabled again.
void DeformerMesh::OnDisable() {
  if (!m_isStart) return;
  _displacedVertices = _originalVertices;
  // A leftover velocity would set the restored shape swinging again.
  std::fill(vertexVelocities.begin(), vertexVelocities.end(), vec3(0));
}

void DeformerMesh::DescribeFields(FieldWriter& w) const {
  w("springForce", springForce);
  w("damping", damping);
  w("valueChange", valueChange);
  w.Show("deformingMesh", deformingMesh ? deformingMesh->name : std::string());
  w.State("originalVertices", _originalVertices);
  w.State("displacedVertices", _displacedVertices);
  w.State("vertexVelocities", vertexVelocities);
  w("uniformScale", uniformScale);
  w.State("m_isStart", m_isStart);
}

}  // namespace vindra
