// Sound, haptic and push of a break.
#include "toys/ShatterSplit/BreakFeedback.h"

#include "toys/Kit/PiecesApart.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void BreakFeedback::OnSplit(const std::vector<GameObject*>& pieces) {
  // A plane that misses the object leaves one piece, the object itself again: nothing broke.
  if (pieces.size() < 2) return;
  ToyShell::PlayEffect(clip);
  ToyShell::Haptic();
  const ShatterTool* tool = GetComponent<ShatterTool>();
  PushPiecesApart(tool ? tool->Center() : transform().Position(), pieces, push);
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
