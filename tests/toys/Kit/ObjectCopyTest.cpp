// Copies of objects: placement, hierarchy, references, and every copyable component's fields.
#include <gtest/gtest.h>

#include "ShatterFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectCopy.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "support/CopyCheck.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ShatterToolASMR.h"
#include "toys/Kit/Sliceable.h"

namespace vindra::test {
namespace {

// Copies objects and compares the copy with its source. The first tests look at what surrounds the
// components: name, tag, layer, position, children, and references that must be redirected when
// they point inside the copied object. This component does not override AddCopyTo, so it stands
// for those a copy has to leave out, while Pointing overrides it and lists its fields. A table of
// configured components then drives one parameterised test that compares the field dump of each
// component with that of its copy.
class Uncopyable : public Component {};

// Holds references into its own object and out of it.
class Pointing : public Component {
 public:
  Ref<GameObject> child;
  Ref<GameObject> outside;
  // Refs to the base type let one list hold a Rigidbody on the child and the Pointing component
  // itself.
  std::vector<Ref<Component>> parts;

  // AddCopyTo adds a blank Pointing, so a copier can learn of these references only from the
  // fields named here; one left out would stay empty in the copy.
  void DescribeFields(FieldWriter& w) const override {
    w("child", child);
    w("outside", outside);
    w("parts", parts);
  }
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<Pointing>(); }
};

class ObjectCopyTest : public ShatterFixture {};

TEST_F(ObjectCopyTest, CopiesKeepPlacementTagLayerChildrenAndLeaveOutWhatCannotBeCopied) {
  GameObject* box = Shatterable<Uncopyable>();
  box->tag = "Item";
  box->SetLayer(9);
  box->transform().SetPosition({1, 2, 3});
  // An inactive child shows that the child's own active flag is carried over too, not just its
  // existence.
  GameObject::Create("Child", &box->transform())->SetActive(false);
  GameObject* copy = ObjectCopy::Instantiate(*box, nullptr);
  EXPECT_EQ(copy->name, "Box");
  EXPECT_EQ(copy->tag, "Item");
  EXPECT_EQ(copy->Layer(), 9);
  EXPECT_EQ(copy->transform().Position(), vec3(1, 2, 3));
  ASSERT_EQ(copy->transform().ChildCount(), 1);
  EXPECT_FALSE(copy->transform().GetChild(0)->gameObject().ActiveSelf());
  // The mesh is shared between source and copy, not duplicated, so a change made to it in place
  // shows on both.
  EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, box->GetComponent<MeshFilter>()->sharedMesh);
  // A component that cannot be copied does not stop the copy: it is left out and the log names it.
  EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
  EXPECT_TRUE(Logged("Uncopyable cannot be copied, so copies of Box go without it"));
}

TEST_F(ObjectCopyTest, ReferencesIntoTheCopiedObjectPointAtTheCopyAndOthersStay) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", &root->transform());
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  auto* pointing = root->AddComponent<Pointing>();
  auto* childBody = child->AddComponent<Rigidbody>();
  pointing->child = child;
  pointing->outside = elsewhere;
  // One reference goes down to a component on the child, the other back to the component that
  // holds the list. Both lie inside the copied object, so both must be redirected.
  pointing->parts = {childBody, Ref<Component>(pointing)};

  GameObject* copy = ObjectCopy::Instantiate(*root, nullptr);
  const auto* copied = copy->GetComponent<Pointing>();
  // Root has a single child, so index 0 of the copy is the counterpart of child.
  GameObject* copiedChild = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copied->child.Get(), copiedChild);
  EXPECT_EQ(copied->outside.Get(), elsewhere);
  ASSERT_EQ(copied->parts.size(), 2u);
  EXPECT_EQ(copied->parts[0].Get(), copiedChild->GetComponent<Rigidbody>());
  EXPECT_EQ(copied->parts[1].Get(), copied);
}

// One row of the table: configure adds the component to the object it is given, sets its fields
// and returns it. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct CopyCase {
  const char* name;
  ConfigureComponent configure;
};

// The clip has a name but no samples; the case needs a clip to refer to, not one to hear.
std::shared_ptr<const AudioClip> TestClip() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test_clip";
  return clip;
}

// Both shatter tools go through the same setters. Returning T& and not Component& lets the
// ShatterTool case set speedForce afterwards.
template <class T>
T& ConfiguredShatter(GameObject& object) {
  auto& tool = *object.AddComponent<T>();
  tool.SetGeneration(2);
  tool.SetGenerationLimit(5);
  tool.SetCuts(4);
  tool.SetFillCut(false);
  tool.SetSendPreSplitMessage(true);
  tool.SetSendPostSplitMessage(true);
  tool.SetInternalHullType(static_cast<int>(HullType::Legacy));
  return tool;
}

// A field left at its default would dump alike even if the copy lost it, so a setting here proves
// something only where it differs from the default. A new copyable component needs a row of its
// own, and a new field a line in its row.
const CopyCase kCopyCases[] = {
    {"Rigidbody",
     [](GameObject& o) -> Component& {
       auto& body = *o.AddComponent<Rigidbody>();
       body.SetMass(3);
       body.SetDrag(0.5f);
       body.SetAngularDrag(0.2f);
       // The two values differ, so a copy that swapped them would show.
       body.SetSleepVelocities(0.3f, 0.4f);
       body.SetUseGravity(false);
       body.SetKinematic(true);
       body.SetConstraints(RigidbodyConstraints::FreezeRotation);
       body.SetInterpolation(RigidbodyInterpolation::Interpolate);
       body.SetCenterOfMass({0.1f, 0.2f, 0.3f});
       return body;
     }},
    {"BoxCollider",
     [](GameObject& o) -> Component& {
       auto& box = *o.AddComponent<BoxCollider>();
       // Three different sides reveal axes that were mixed up.
       box.SetSize({1, 2, 3});
       box.SetCenter({0.5f, 0, 0});
       box.SetTrigger(true);
       box.SetMaterial({0.2f, 0.7f});
       return box;
     }},
    {"SphereCollider",
     [](GameObject& o) -> Component& {
       auto& sphere = *o.AddComponent<SphereCollider>();
       sphere.SetRadius(2);
       sphere.SetCenter({0, 1, 0});
       return sphere;
     }},
    {"CapsuleCollider",
     [](GameObject& o) -> Component& {
       auto& capsule = *o.AddComponent<CapsuleCollider>();
       capsule.SetRadius(0.3f);
       capsule.SetHeight(3);
       capsule.SetDirection(CapsuleCollider::Axis::X);
       capsule.SetCenter({0, 0, 1});
       return capsule;
     }},
    {"MeshCollider",
     [](GameObject& o) -> Component& {
       auto& collider = *o.AddComponent<MeshCollider>();
       collider.SetConvex(true);
       collider.SetSharedMesh(std::make_shared<const MeshData>(MakeBox({vec3(1)})));
       return collider;
     }},
    {"MeshFilter",
     [](GameObject& o) -> Component& {
       auto& filter = *o.AddComponent<MeshFilter>();
       filter.sharedMesh = Mesh::Make(MakeBox({vec3(1)}), "Cube");
       return filter;
     }},
    {"MeshRenderer",
     [](GameObject& o) -> Component& {
       auto& renderer = *o.AddComponent<MeshRenderer>();
       // Two materials with different names and colours show that the whole list is copied and in
       // order.
       renderer.SetSharedMaterials({Material::Make("Skin", Colors::white), Material::Make("Flesh", Colors::black)});
       renderer.sortingOrder = 3;
       return renderer;
     }},
    {"AudioSource",
     [](GameObject& o) -> Component& {
       auto& audio = *o.AddComponent<AudioSource>();
       audio.clip = TestClip();
       audio.playOnAwake = true;
       audio.SetVolume(0.5f);
       audio.SetPitch(1.5f);
       audio.SetLoop(true);
       audio.SetMute(true);
       return audio;
     }},
    {"ParticleSystem",
     [](GameObject& o) -> Component& {
       auto& particles = *o.AddComponent<ParticleSystem>();
       particles.duration = 0.6f;
       particles.looping = false;
       particles.playOnAwake = false;
       particles.maxParticles = 80;
       // This range and the two below have different ends, so a copy that took one end for both
       // would not match.
       particles.startLifetime = {0.4f, 0.9f};
       particles.startSpeed = {3, 6};
       particles.startSize = {0.05f, 0.1f};
       particles.startColors = {Colors::red, Colors::blue};
       particles.gravityModifier = 0.4f;
       particles.drag = 1.5f;
       particles.rateOverTime = 0;
       // Two bursts with different times and counts: a copy that kept only the first would fail.
       particles.bursts = {{0, 40}, {0.1f, 12}};
       particles.shape = ParticleSystem::Shape::Cone;
       particles.endAlpha = 0.5f;
       particles.SetSharedMaterial(Material::Make("Confetti", Colors::white));
       return particles;
     }},
    {"ShatterTool",
     [](GameObject& o) -> Component& {
       auto& tool = ConfiguredShatter<ShatterTool>(o);
       tool.speedForce = 3;
       return tool;
     }},
    {"ShatterToolASMR", [](GameObject& o) -> Component& { return ConfiguredShatter<ShatterToolASMR>(o); }},
    {"ShatterUvMapper",
     [](GameObject& o) -> Component& {
       auto& mapper = *o.AddComponent<ShatterUvMapper>();
       mapper.mapper = {};
       return mapper;
     }},
    {"Sliceable",
     [](GameObject& o) -> Component& {
       auto& sliceable = *o.AddComponent<Sliceable>();
       sliceable.capMaterial = Material::Make("Cap", Colors::white);
       sliceable.capUv = {};
       return sliceable;
     }},
};

// ShatterFixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class CopyDumpTest : public ShatterFixture, public ::testing::WithParamInterface<CopyCase> {};

// The function is handed over, not a finished component, so the check can build the source on an
// object of its own.
TEST_P(CopyDumpTest, ACopyDumpsLikeItsSource) { ExpectCopyDumpsAlike(GetParam().configure); }

// Naming each case after its component makes a failure read as
// CopyDumpTest.ACopyDumpsLikeItsSource/Rigidbody and not as a bare index.
INSTANTIATE_TEST_SUITE_P(EveryCopyableComponent, CopyDumpTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindra::test
