// Clips everything below it to its own rectangle (a scroll view's viewport); the pointer only
// reaches clipped graphics inside it too.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class RectMask2D : public Component {};

}  // namespace vindra
