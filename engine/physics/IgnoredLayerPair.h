// Two layers that pass through each other for as long as this component is enabled: pieces of one
// toy that may overlap, without leaving the world's layer rule changed once the scene is gone.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class IgnoredLayerPair : public Component {
 public:
  // The pair may be the same layer twice; any other pair set earlier is put back first.
  void Configure(int layerA, int layerB);

  void OnEnable() override { Apply(); }
  void OnDisable() override { Restore(); }
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Apply();
  void Restore();

  int _layerA = -1;  // -1: none yet
  int _layerB = -1;
  bool _applied = false;
  bool _wasIgnored = false;  // the world's rule before, restored as it was
};

}  // namespace vindra
