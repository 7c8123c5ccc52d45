// The spinner's silhouette: a hub and round lobes blended into one smooth outline, shared by the
// 3D body and the menu icon.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vindra {

struct SpinnerShape {
  int arms = 3;            // the first points straight up, the others follow anticlockwise
  float armReach = 1.45f;  // hub centre to lobe centre
  float lobeRadius = 0.72f;
  float hubRadius = 0.8f;
  float blend = 0.55f;  // width of the smooth fillet between hub and lobes
};

vec2 LobeCentre(const SpinnerShape& shape, int arm);
float ArmDegrees(const SpinnerShape& shape, int arm);
// Anticlockwise points of the outline, `samples` of them at even angles around the hub centre.
std::vector<vec2> SpinnerOutline(const SpinnerShape& shape, int samples = 180);

}  // namespace vindra
