// The line split input: a line drawn with the primary pointer becomes "Split" requests to every
// object it crosses, each with the plane that holds the line and the viewing ray.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "toys/Kit/SplitScheduler.h"

namespace vindra {

class MouseSplit : public Component {
 public:
  Ref<SplitScheduler> scheduler;  // when set, requests are queued through it instead of sent at once
  int raycastCount = 5;           // ray samples along the line
  bool started = false;           // a press has been seen and not yet used; clearing it drops the stroke
  vec3 start{0};                  // pointer at the press, pixels
  vec3 end{0};                    // pointer at the release, pixels

  // The screen points sampled along a line: fractions 0, 1/n, ..., (n - 1)/n; the end is not one.
  static std::vector<vec3> SamplePoints(const vec3& from, const vec3& to, int count);
  // The plane through `hit` that holds both directions; none when they are parallel or either is
  // zero (a line of no length), since such a plane has no direction.
  static std::optional<Plane> SplitPlane(const vec3& lineDirection, const vec3& rayDirection, const vec3& hit);

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void EndLine();
  void SplitAlongLine();
};

}  // namespace vindra
