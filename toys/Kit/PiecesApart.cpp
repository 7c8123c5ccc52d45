// Pushing pieces apart.
#include "toys/Kit/PiecesApart.h"

#include "engine/physics/Rigidbody.h"
#include "toys/Kit/ShatterTool.h"

namespace vindra {

// Adds a velocity change to each piece with a dynamic body, so that light and heavy pieces gain
// the same speed.
void PushPiecesApart(const vec3& from, const std::vector<GameObject*>& pieces, float speed, float lift) {
  for (GameObject* piece : pieces) {
    Rigidbody* body = piece ? piece->GetComponent<Rigidbody>() : nullptr;
    if (!body || body->IsKinematic()) continue;
    const ShatterTool* tool = piece->GetComponent<ShatterTool>();
    const vec3 away = (tool ? tool->Center() : piece->transform().Position()) - from;
    vec3 push(0, lift, 0);
    // Normalising a near-zero vector would give NaN; the limit on the squared length is a distance
    // of 0.0001.
    if (glm::dot(away, away) > 1e-8f) push += glm::normalize(away) * speed;
    body->AddForce(push, ForceMode::VelocityChange);
  }
}

}  // namespace vindra
