// What the slice-mode pieces of ShatterToolASMR read from the slicing toy's controller, so that the
// shatter components need not know the toy that owns it. The controller is a scene component that
// implements this; pieces find it as a scene singleton.
#pragma once

#include "core/SceneSingleton.h"

namespace vindra {

class SlicingController {
 public:
  // The scene's slicing controller; null with the error line "SlicingController == null." when
  // there is none.
  static SlicingController* Current() { return SceneInstance<SlicingController>::Get(); }

  virtual GameObject* PointSlicing() const = 0;  // the knife's slice point
  virtual bool FinishSlice() const = 0;          // the knife has reached its lowest point
  virtual void OnSetUpAfterTime() = 0;           // set up the next object after the controller's delay

 protected:
  ~SlicingController() = default;
};

}  // namespace vindra
