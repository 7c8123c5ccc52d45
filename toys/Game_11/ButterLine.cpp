// The line's reset.
#include "toys/Game_11/ButterLine.h"

#include "toys/Game_11/Butter.h"

namespace vindra::game11 {

// Relays the reset to its pats in list order, skipping null entries, and shows the list's length
// among the fields.
void ButterLine::OnReset() {
  for (Butter* butter : butters)
    if (butter) butter->OnReset();
}

void ButterLine::DescribeFields(FieldWriter& w) const {
  w("butters", butters);
  w.Show("Number_Butters", Number_Butters());
}

}  // namespace vindra::game11
