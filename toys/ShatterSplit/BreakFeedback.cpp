// Sound, haptic and push of a break.
#include "toys/ShatterSplit/BreakFeedback.h"

#include "engine/physics/Rigidbody.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void BreakFeedback::OnSplit(const std::vector<GameObject*>& pieces) {
  // A plane that misses the object leaves one piece, the object itself again: nothing broke.
  if (pieces.size() < 2) return;
  ToyShell::PlayEffect(clip);
  ToyShell::Haptic();
  const ShatterTool* tool = GetComponent<ShatterTool>();
  const vec3 from = tool ? tool->Center() : transform().Position();
  for (GameObject* piece : pieces) {
    const ShatterTool* pieceTool = piece->GetComponent<ShatterTool>();
    Rigidbody* body = piece->GetComponent<Rigidbody>();
    if (!pieceTool || !body || body->IsKinematic()) continue;
    const vec3 away = pieceTool->Center() - from;
    if (glm::dot(away, away) > 1e-8f) body->AddForce(glm::normalize(away) * push, ForceMode::VelocityChange);
  }
}

const MessageTable* BreakFeedback::Messages() const {
  static const MessageTable table = MessageTable().On("PostSplit", &BreakFeedback::OnSplit);
  return &table;
}

void BreakFeedback::DescribeFields(FieldWriter& w) const {
  w("clip", clip);
  w("push", push);
}

}  // namespace vindra
