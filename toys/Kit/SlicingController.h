// What the slice-mode pieces of ShatterToolASMR read from the slicing toy's controller, so that the
// shatter components need not know the toy that owns it.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class SlicingController {
 public:
  // The controller whose component registered last and still lives; null with an error line when
  // there is none.
  static SlicingController* Current();

  virtual GameObject* PointSlicing() const = 0;  // the knife's slice point
  virtual bool FinishSlice() const = 0;          // the knife has reached its lowest point
  virtual void OnSetUpAfterTime() = 0;           // set up the next object after the controller's delay

 protected:
  ~SlicingController() = default;
  // Called by the controller's component when it wakes.
  void RegisterAsCurrent(Component& self);
};

}  // namespace vindra
