// The copy check.
#include "support/CopyCheck.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/ObjectCopy.h"
#include "engine/core/Objects.h"

namespace vindra::test {

namespace {

// Copies a configured component together with its object and compares source and copy as JSON
// text. Each dump names objects relative to its own root, so a reference to a child reads alike on
// both sides. A second comparison, with a blank component, keeps a test from passing on values
// that were never set.
std::string RelativePath(const GameObject* object, const GameObject& root) {
  std::string path;
  for (const Transform* t = &object->transform(); t; t = t->Parent()) {
    if (&t->gameObject() == &root) return "./" + path;
    // The walk climbs from child to parent, so each name goes in front: for Item/Arm/Hand with
    // Item as root the result is ./Arm/Hand.
    path = t->gameObject().name + (path.empty() ? "" : "/" + path);
  }
  return path;  // outside the copied object: the same for source and copy
}

}  // namespace

std::string DumpOfComponent(const Component& component, const GameObject& root) {
  nlohmann::ordered_json entry;
  FieldWriter fields(entry["fields"], [&root](const GameObject* object) { return RelativePath(object, root); });
  component.DescribeFields(fields);
  component.DescribeObject(entry);
  return entry.dump(2);
}

void ExpectCopyDumpsAlike(const ConfigureComponent& configure) {
  GameObject* source = GameObject::Create("Item");
  const Component& configured = configure(*source);
  GameObject* copy = ObjectCopy::Instantiate(*source, nullptr);
  const auto& copied = copy->Components();
  // Compares exact dynamic types, so a base or derived type does not count as the copy.
  const auto found = std::find_if(copied.begin(), copied.end(), [&](const auto& c) {
    return typeid(*c) == typeid(configured);
  });
  ASSERT_NE(found, copied.end()) << configured.TypeName() << " was left out of the copy";
  EXPECT_EQ(DumpOfComponent(**found, *copy), DumpOfComponent(configured, *source)) << configured.TypeName();

  GameObject* blank = GameObject::Create("Item");
  Component* fresh = configured.AddCopyTo(*blank);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(DumpOfComponent(*fresh, *blank), DumpOfComponent(configured, *source))
      << configured.TypeName() << ": configure it with values a blank one would not have";
  Destroy(source);
  Destroy(copy);
  Destroy(blank);
}

}  // namespace vindra::test
