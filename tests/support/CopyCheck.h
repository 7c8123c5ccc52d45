// Checks that a copy of an object dumps like its source: every field its components list, and
// their mesh, material, audio and body sections, with references inside the object written
// relative to it (a copy's references point at its own parts).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace vindra::test {

// The dump of `component`'s fields and object sections, references relative to `root`.
std::string DumpOfComponent(const Component& component, const GameObject& root);

// Adds a component to `object` and configures it with values a blank one would not have.
using ConfigureComponent = std::function<Component&(GameObject& object)>;

// Makes an object named "Item" with `configure`'s component, copies it, and expects both dumps to
// be alike and to differ from a blank component's.
void ExpectCopyDumpsAlike(const ConfigureComponent& configure);

}  // namespace vindra::test
