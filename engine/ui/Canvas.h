// The root of a widget tree, drawn over every camera (screen-space overlay), with a scaler that
// maps a reference resolution onto the actual screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace vindra {

class Canvas : public Component {
 public:
  int sortingOrder = 0;                   // higher draws on top
  vec2 referenceResolution{720, 1280};    // the layout's design size in canvas units
  float matchWidthOrHeight = 0;           // 0 fits the width, 1 the height, between blends in log space

  // Screen pixels per canvas unit: 2^lerp(log2(screenW / refW), log2(screenH / refH), match).
  float ScaleFactor() const;
  // A root canvas is active, enabled and has no enabled canvas above it; a nested canvas is laid
  // out and drawn as a plain part of its root.
  bool IsRoot() const;
  // The whole screen, in canvas units.
  RectFrame RootFrame() const;

  // Active root canvases in draw order: by sortingOrder, then by creation.
  static std::vector<Canvas*> RootsInDrawOrder();

  // A canvas needs a rectangle; one is added when the object has none.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldWriter& w) const override;
};

// A root object with a RectTransform and a Canvas, in the scene being built or the active one.
Canvas* CreateCanvas(std::string name, int sortingOrder = 0);

}  // namespace vindra
