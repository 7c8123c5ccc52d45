// Starts crash reporting when the boot scene starts, once its dependency check says it can.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class CrashReportInit : public Component {
 public:
  void Start() override;
};

}  // namespace vindra
