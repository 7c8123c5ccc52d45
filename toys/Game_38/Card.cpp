// The card's fields.
#include "toys/Game_38/Card.h"

#include "engine/core/FieldWriter.h"

namespace vindra::game38 {

void Card::DescribeFields(FieldWriter& w) const {
  w.State("isOpen", isOpen);
  w("id", id);
}

}  // namespace vindra::game38
