// Builds the corn toy: a cob of butter-yellow kernels in a green husk before a warm kitchen wall,
// coming down from above; the husk peels back up and away, and the kernels wait for a finger.
#include "toys/Game_18/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/Patterns.h"
#include "engine/procedural/RevolvedShapes.h"
#include "toys/Game_18/Corn.h"
#include "toys/Game_18/CornController.h"
#include "toys/Game_18/CornShape.h"
#include "toys/Game_18/KernelFlights.h"
#include "toys/Kit/OneShotBurst.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

// Assembles the cob as one object with everything that moves with it as children: core, stalk,
// kernels and husk. The controller sits on the cob itself and is handed the camera, the kernels,
// the husk, the sounds and the flights, after which it runs the toy alone. A kernel carries its
// own collider, burst and Corn, so it can be popped by itself. The layer named in MakeKernels is
// what later limits the rub to kernels.
constexpr int kKernelLayer = 8;
constexpr vec3 kRestPosition{0, -0.1f, 0};
constexpr vec3 kStartPosition{0, 24, 0};  // above the screen: the cob comes down, the husk goes back up

// A pop: a few crumbs and a puff of the kernel's sweet, flying out of its face.
void AddBurst(GameObject& kernel, const std::shared_ptr<Material>& crumbs) {
  ParticleSystem* ps = AddOneShotBurst(kernel, 7, crumbs);  // along the kernel's +z, out of the cob
  ps->coneAngle = 55;
  ps->radius = 0.2f;
  ps->startSpeed = {2.5f, 5.5f};
  ps->startLifetime = {0.25f, 0.5f};
  ps->startSize = {0.1f, 0.22f};
  ps->startColorA = Hex(0xfff3b8);
  ps->startColorB = Hex(0xffd35e);
  ps->gravityModifier = 1.2f;
  ps->drag = 1.5f;
  ps->endSize = 0.4f;
  ps->maxParticles = 16;
}

void MakeKernels(Transform& cob, const CornShape& shape, CornController& controller) {
  // One mesh and one crumb material serve all the kernels; only the four butter shades differ.
  auto mesh = Mesh::Make(shape.KernelMesh(), "Kernel");
  const std::array<std::shared_ptr<Material>, 4> butter{Glossy("Kernel", Hex(0xffcf4f), 0.6f),
                                                        Glossy("Kernel light", Hex(0xffd867), 0.6f),
                                                        Glossy("Kernel deep", Hex(0xf7c040), 0.6f),
                                                        Glossy("Kernel warm", Hex(0xfcc95a), 0.6f)};
  const std::shared_ptr<Material> crumbs = MakeSpeckMaterial("Crumb");
  LayerMask::SetLayerName(kKernelLayer, "Kernel");
  int index = 0;
  for (const CornShape::KernelPlace& place : shape.Kernels()) {
    // Across a row the shades run 0, 3, 2, 1 and repeat. Index 9, the first of the second row,
    // gives (63 + 1) % 4 = 0 again, so with nine columns each column keeps one shade. The 9 here
    // has to follow CornShape::columns.
    MeshRenderer* kernel = MakeMeshObject("Kernel_" + std::to_string(index), mesh,
                                          butter[static_cast<size_t>((index * 7 + index / 9) % 4)], &cob);
    ++index;
    GameObject& go = kernel->gameObject();
    go.SetLayer(kKernelLayer);
    go.transform().SetLocalPosition(place.position);
    // Turns the kernel's +z out of the cob, the direction its burst flies in.
    go.transform().SetLocalRotation(Math::LookRotation(place.outward));
    go.transform().SetLocalScale(vec3(place.scale));
    go.AddComponent<BoxCollider>()->SetSize(shape.kernelSize);
    AddBurst(go, crumbs);
    // Corn comes last, when the renderer, collider and particle system it looks up are already on
    // the object. Its _par is left unset and found at the first reset.
    controller._corns.push_back(go.AddComponent<Corn>());
  }
}

// The cob's core, where popped kernels leave their little cups.
void MakeCore(Transform& cob, const CornShape& shape) {
  MeshRenderer* core = MakeMeshObject("Core", shape.Core(), Glossy("Core", Hex(0xf3e6c4), 0.15f), &cob);
  DotsDef cups{.width = 256, .height = 256, .repeats = {18, 16}, .radius = 0.32f, .staggered = false,
               .dotColor = Hex(0xd9c08a), .background = Hex(0xfaf1dc)};
  core->GetMaterial().mainTexture = Texture::Make(MakeDots(cups), "Cob cups");
  // Gives the pointer's ray something to hit where kernels are gone, so a rub can go on across
  // bare patches. The core is not put on the kernel layer, so the rub's box passes it over.
  auto* collider = core->gameObject().AddComponent<CapsuleCollider>();
  collider->SetRadius(shape.coreRadius);
  collider->SetHeight(2 * shape.halfLength + 2);
  // The stalk it was picked by.
  MeshRenderer* stalk = MakeMeshObject("Stalk", MakeCylinder({.radius = 0.75f, .height = 1.6f, .segments = 24}),
                                       Glossy("Stalk", Hex(0xb7cf8a), 0.2f), &cob);
  // The stalk's place is y = -7.8, a little below the core's lowest point at -7.4.
  stalk->transform().SetLocalPosition({0, -shape.halfLength - 1.6f, 0});
}

GameObject* MakeHusk(Transform& cob, const CornShape& shape) {
  GameObject* husk = GameObject::Create("Husk", &cob);
  // White, since the green is in the vertex colours that CornShape::Leaf writes.
  auto leafGreen = Glossy("Husk", Colors::white, 0.35f);
  // The leaves are open sheets, and their curled edges and tips can show the back.
  leafGreen->doubleSided = true;
  StripesDef veins{.width = 64, .height = 64, .repeats = {10, 0}, .fraction = 0.78f, .colorA = Hex(0xffffff),
                   .colorB = Hex(0xe4f0d8)};
  leafGreen->mainTexture = Texture::Make(MakeStripes(veins), "Husk veins");
  // Centre and span are degrees, lift and tip are units. The front leaf reaches at most 35 degrees
  // either side of 4 and so crosses both inner leaves; its lift of 0.45 against their 0.2 and 0.25
  // keeps it above them.
  struct LeafPlace {
    const char* name;
    float centre, span, lift, tip;
  };
  // Outer leaves first, the front one over them.
  for (const LeafPlace& leaf : {LeafPlace{"Leaf_OuterLeft", -78, 70, 0, 2.2f}, LeafPlace{"Leaf_OuterRight", 78, 70, 0, 2.6f},
                                LeafPlace{"Leaf_Left", -38, 74, 0.2f, 3.2f}, LeafPlace{"Leaf_Right", 38, 74, 0.25f, 2.8f},
                                LeafPlace{"Leaf_Front", 4, 70, 0.45f, 3.6f}})
    MakeMeshObject(leaf.name, shape.Leaf(leaf.centre, leaf.span, leaf.lift, leaf.tip), leafGreen, &husk->transform());
  // The leaves hang from this one object, so the controller moves the whole husk with a single
  // transform.
  return husk;
}

}  // namespace

void BuildCornScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 0, -31.5f}, {0, -0.3f, 0}, 40, Hex(0xfbf3e6)};
  stage.backdropTop = Hex(0xfdf1dc);
  stage.backdropBottom = Hex(0xe9f3df);
  stage.light.eulerDegrees = {35, -30, 0};
  Camera* camera = MakeToyStage(stage);

  const CornShape shape;
  GameObject* cob = GameObject::Create("Cob");
  cob->transform().SetPosition(kStartPosition);
  // Its Start counts _corns and reads the husk's place, so the fields below must be filled before
  // it runs.
  auto* controller = cob->AddComponent<CornController>();
  controller->_mainCamera = camera;
  controller->_rangeCheck = 100;
  // Half sizes around the touched point. Rows stand 0.83 apart and a kernel is 0.74 tall, so from
  // the middle of a kernel halfway up the cob the next row begins 0.46 away, within 0.55: one
  // touch takes the rows above and below too.
  controller->_halfBox = {0.55f, 0.55f, 1.2f};
  controller->_starPos = kStartPosition;
  controller->_defaultPos = kRestPosition;
  MakeCore(cob->transform(), shape);
  MakeKernels(cob->transform(), shape, *controller);
  // Must follow MakeKernels, which gives the layer the name looked up here.
  controller->_layerCheck = LayerMask::GetMask({"Kernel"});
  controller->_trans_Leaf = MakeHusk(cob->transform(), shape);
  MakeSoftShade(cob->transform(), {9, 19}, {0.8f, -0.6f, 5}, Color(0.45f, 0.38f, 0.2f, 0.22f));

  auto* pop = cob->AddComponent<AudioSource>();
  // The source's own clip is the pop that Rub plays; the husk's rustle goes through the same
  // source as a separate clip.
  pop->clip = Clips::Get("kernel_pop");
  controller->_audioSource = pop;
  controller->clipHusk = Clips::Get("husk_rustle");
  controller->flights = cob->AddComponent<KernelFlights>();
  // Launch does nothing without a mesh. It has the kernels' own shape, so a flying copy matches
  // the kernel it replaces.
  controller->flights->mesh = Mesh::Make(shape.KernelMesh(), "Flying kernel");
}

}  // namespace vindra
