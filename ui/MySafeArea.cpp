// Safe-area fitting.
#include "ui/MySafeArea.h"

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "ui/LogFormat.h"

namespace vindra {

// Looks up a canvas at start, then converts the safe area from screen pixels to canvas units and
// insets the panel's bottom and top edges by the result, leaving its left and right offsets alone.
// Applying it again sets the same edges anew and does not add to the earlier inset.
void MySafeArea::Start() {
  canvasScaler = FindObjectOfType<Canvas>();
  ApplyVerticalSafeArea();
}

void MySafeArea::ApplyVerticalSafeArea() {
  float h = static_cast<float>(Screen::Height());
  Rect s = Screen::SafeArea();
  vec2 r = canvasScaler ? canvasScaler->referenceResolution : vec2(720, 1280);
  if (h <= 0) return;
  // With h 2000, s.y 100, s.height 1800 and r.y 1280, the fraction is 0.05 and both insets come to
  // 64 units.
  float topFraction = (h - (s.y + s.height)) / h;
  Debug::Log(FormatFloat(topFraction));
  bottomUnits = s.y / h * r.y;
  topUnits = topFraction * r.y;
  const std::string sep = " ||||| ";
  Debug::Log(FormatFloat(h) + sep + FormatFloat(s.y) + sep + FormatFloat(s.height) + sep + FormatVector(r) + sep +
             FormatFloat(topUnits) + sep + FormatFloat(topFraction));
  if (RectTransform* panel = GetComponent<RectTransform>()) {
    panel->SetOffsetMin({panel->OffsetMin().x, bottomUnits});
    panel->SetOffsetMax({panel->OffsetMax().x, -topUnits});
  }
}

void MySafeArea::DescribeFields(FieldWriter& w) const {
  w("canvasScaler", canvasScaler);
  w("bottomUnits", bottomUnits);
  w("topUnits", topUnits);
}

}  // namespace vindra
