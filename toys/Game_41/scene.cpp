// Builds the fruit scene: a cucumber, banana, carrot or apple lies ready-cut on a wooden board
// under a chef's knife; holding the screen chops it slice by slice, the slices tipping over as
// they fall away, and a counter at the top keeps the finished fruits.
#include "toys/Game_41/scene.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Patterns.h"
#include "engine/ui/Canvas.h"
#include "toys/Game_41/FruitIcon.h"
#include "toys/Game_41/FruitSlices.h"
#include "toys/Game_41/KnifeController.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

// Lays out the board, knife, camera and counter, and registers a builder for each kind of fruit
// under a resource path. The slice shapes are made once, at registration, and the builders share
// them; KnifeController later picks a path and instantiates a fruit from it. The positions hang
// together: the board's top is the chop height, and the knife and camera start from offsets to the
// fruit's resting place. The camera, knife and counter text must exist before MakeController,
// which takes them by reference.
constexpr float kBoardTop = KnifeController::kChopHeight;  // the blade comes down onto the board
constexpr vec3 kSpawn{0, kBoardTop, 0};
constexpr vec3 kKnifeStart{0, KnifeController::kRestHeight, kSpawn.z + KnifeController::kPastSlice};
constexpr vec3 kCameraOffset{6.0f, 3.6f, -5.2f};
// The pushes in Fruits are matched to this mass: 11 newtons on 0.15 gives an acceleration of about
// 73, so a heavier slice would tip less.
constexpr float kSliceMass = 0.15f;

// The sixth power keeps the body nearly full until close to the ends: at s = 0.25 it is 0.99, at 0
// and 1 it is zero.
float Pod(float s) { return std::sqrt(std::max(0.0f, 1 - std::pow(std::fabs(2 * s - 1), 6.0f))); }
// Widest in the middle and about 0.52 at s = 0.1. At s = 1 rounding can take the sine below zero
// and the power to NaN, which RadiusAt turns into zero.
float Tapered(float s) { return std::pow(std::sin(3.14159265f * s), 0.55f); }
// Starts at a tenth of the width, reaches about 0.64 at s = 0.5 and closes sharply just before s =
// 1, so the stem sits on the thick end.
float Root(float s) { return (0.1f + 0.9f * std::pow(s, 0.75f)) * std::sqrt(std::max(0.0f, 1 - std::pow(s, 12.0f))); }
// Slightly fuller than a circle, whose power would be 2: at s = 0.25 it gives 0.90 against 0.87.
float Round(float s) { return std::sqrt(std::max(0.0f, 1 - std::pow(std::fabs(2 * s - 1), 2.4f))); }

// Pushes (newtons for one fixed step on a slice of kSliceMass) that tip a slice over backwards.
std::vector<FruitLook> Fruits() {
  // The slice count also sets the length: 12 slices of 0.4 make 4.8. The pushes point to negative
  // z, away from the slices still uncut.
  return {
      {"Cucumber", 12, 0.7f, Pod, Hex(0x4f9a5b), Hex(0x63a86a), Hex(0x8fd28f), Hex(0xd9f2c4), Hex(0xf3fbe6), 0.5f,
       std::nullopt, {0, 3, -11}},
      {"Banana", 11, 0.62f, Tapered, Hex(0xffd86a), Hex(0xd1ab62), Hex(0xfff0a8), Hex(0xfff4d8), Hex(0xf4e4b8), 0.22f,
       std::nullopt, {0, 3, -10}},
      {"Carrot", 12, 0.66f, Root, Hex(0xf5893e), Hex(0xf07d33), Hex(0xf9a35e), Hex(0xffac5f), Hex(0xffcf93), 0.42f,
       Hex(0x8fcf6f), {0, 3, -11}},
      {"Apple", 5, 1.1f, Round, Hex(0xf0707f), Hex(0xe8677a), Hex(0xfbe9a8), Hex(0xfff6de), Hex(0xfbeec2), 0.22f,
       Hex(0x9b7654), {0, 4, -13}},
  };
}

// A fruit's slices, built once: every fruit of the kind shares them.
struct SliceShapes {
  // Both lists are indexed by slice, so entry i of one belongs with entry i of the other.
  std::vector<std::shared_ptr<Mesh>> looks;
  std::vector<std::shared_ptr<const MeshData>> solids;
};

SliceShapes ShapesOf(const FruitLook& look) {
  SliceShapes shapes;
  for (int i = 0; i < look.slices; ++i) {
    shapes.looks.push_back(Mesh::Make(FruitSliceMesh(look, i), look.name + " slice"));
    shapes.solids.push_back(std::make_shared<const MeshData>(FruitSliceHull(look, i)));
  }
  return shapes;
}

// Slices stack along the fruit's local y, slice 3 being centred at 1.2. The shift of minus the
// radius along local z becomes a lift once the controller lays the fruit down, so the widest part
// just touches the board.
GameObject* MakeSlice(const FruitLook& look, const SliceShapes& shapes, int index,
                      const std::shared_ptr<Material>& juicy, Transform& fruit) {
  MeshRenderer* slice = MakeMeshObject("Slice_" + std::to_string(index), shapes.looks[index], juicy, &fruit);
  GameObject& object = slice->gameObject();
  // Standing on its edge on the board once the fruit lies down.
  object.transform().SetLocalPosition({0, index * kSliceThickness, -look.radius});
  auto* collider = object.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  // The collider takes the coarse 10-sided solid, not the 22-sided mesh that is drawn.
  collider->SetSharedMesh(shapes.solids[index]);
  auto* body = object.AddComponent<Rigidbody>();
  // Holds the uncut slices still until Fruit::Release makes them dynamic.
  body->SetKinematic(true);
  body->SetMass(kSliceMass);
  body->SetAngularDrag(0.4f);
  body->SetSleepVelocities(0.15f, 0.4f);
  return &object;
}

GameObject* MakeFruit(const FruitLook& look, const SliceShapes& shapes, const std::shared_ptr<Material>& juicy) {
  GameObject* root = GameObject::Create(look.name);
  auto* fruit = root->AddComponent<Fruit>();
  fruit->force = look.force;
  // Index order is cutting order: slice 0 ends up nearest the knife's start.
  for (int i = 0; i < look.slices; ++i)
    fruit->pieceTran.emplace_back(MakeSlice(look, shapes, i, juicy, root->transform()));
  return root;
}

std::vector<std::string> RegisterFruits() {
  // One white material serves all the fruits, since the slice meshes carry their colours in their
  // vertices.
  auto juicy = Glossy("Fruit", Hex(0xffffff), 0.55f);
  std::vector<std::string> paths;
  for (const FruitLook& look : Fruits()) {
    paths.push_back("Game_41/" + look.name);
    // Captured by value because the builder outlives this loop and its list of looks; ShapesOf
    // runs here once, not at each instantiation.
    Resources::Register(paths.back(), [look, juicy, shapes = ShapesOf(look)](Transform*) {
      return MakeFruit(look, shapes, juicy);
    });
  }
  return paths;
}

void MakeKitchen() {
  auto wood = Glossy("Board", Hex(0xffffff), 0.2f);
  wood->mainTexture = Texture::Make(
      MakeStripes({.repeats = {0, 14}, .fraction = 0.55f, .colorA = Hex(0xf3d9b8), .colorB = Hex(0xecceaa)}), "Wood grain");
  const vec3 board{4.4f, 0.5f, 15};
  MeshRenderer* slab = MakeMeshObject("Board", MakeRoundedBox({board, 0.22f, 4}), wood);
  // Sunk by half its thickness, to -19.25, so that its top face lies at -19, where the blade
  // stops.
  slab->transform().SetPosition({0, kBoardTop - board.y / 2, 3.5f});
  slab->gameObject().AddComponent<BoxCollider>()->SetSize(board);
  const vec3 counter{40, 1, 60};
  MeshRenderer* top = MakeMeshObject("Counter", MakeBox({counter}), Glossy("Counter", Hex(0xd9e6f2), 0.15f));
  // Its centre at -20 puts the top at -19.5, flush with the board's underside.
  top->transform().SetPosition({0, kBoardTop - board.y - counter.y / 2, 3.5f});
  top->gameObject().AddComponent<BoxCollider>()->SetSize(counter);
}

// A chef's knife: a steel blade in the plane across the fruit, its edge at the knife's origin.
GameObject* MakeKnife() {
  GameObject* knife = GameObject::Create("Knife");
  knife->transform().SetPosition(kKnifeStart);
  const vec3 blade{2.8f, 1.1f, 0.05f};
  MeshRenderer* steel = MakeMeshObject("Blade", MakeRoundedBox({blade, 0.02f, 2}),
                                       Glossy("Steel", Hex(0xe4eaf2), 0.9f, 0.55f), &knife->transform());
  // Raised by half its height, 0.55, so the lower edge is at the knife's origin and the
  // controller's heights apply to the edge itself.
  steel->transform().SetLocalPosition({-0.2f, blade.y / 2, 0});
  MeshRenderer* grip = MakeMeshObject("Handle", MakeRoundedBox({{1.7f, 0.45f, 0.32f}, 0.18f, 4}),
                                      Glossy("Handle", Hex(0xb9a7ee), 0.35f), &knife->transform());
  grip->transform().SetLocalPosition({blade.x / 2 + 0.62f, blade.y - 0.28f, 0});
  MeshRenderer* bolster = MakeMeshObject("Bolster", MakeRoundedBox({{0.16f, 0.52f, 0.36f}, 0.06f, 2}),
                                         Glossy("Bolster", Hex(0x9c8bd8), 0.5f), &knife->transform());
  // Spans x 1.16 to 1.32, over the joint where the blade ends at 1.2 and the handle begins at
  // 1.17.
  bolster->transform().SetLocalPosition({blade.x / 2 - 0.16f, blade.y - 0.28f, 0});
  return knife;
}

void MakeController(Camera& camera, GameObject& knife, Text& counter) {
  GameObject* holder = GameObject::Create("KnifeController");
  auto* controller = holder->AddComponent<KnifeController>();
  controller->audioSource = holder->AddComponent<AudioSource>();
  controller->audioSlice = Clips::Get("fruit_chop");
  controller->audioDone = Clips::Get("fruit_done");
  controller->_cameraTrans = &camera.gameObject();
  controller->_knifeTrans = &knife;
  controller->posSpawn = kSpawn;
  controller->posKnifeStart = kKnifeStart;
  // The same sum as the stage camera's position, so the controller's Start does not make the view
  // jump.
  controller->posCameraStart = kKnifeStart + kCameraOffset;
  // Fruits travel one way along x: in from -11 to 0, then out to 11.
  controller->posRight = MakeMarker("PosRight", kSpawn + vec3(-11, 0, 4));
  controller->posLeft = MakeMarker("PosLeft", kSpawn + vec3(11, 0, -4));
  controller->_numberText = &counter;
  controller->pref_FruitSlice = RegisterFruits();
}

}  // namespace

void BuildFruitScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {kKnifeStart + kCameraOffset, kSpawn + vec3(0, 2.0f, 0.9f), 36, Hex(0xf3eef6)};
  stage.backdropTop = Hex(0xe3eefa);
  stage.backdropBottom = Hex(0xfdeee4);
  stage.backdropFollowsCamera = true;  // the camera follows the knife
  Camera* camera = MakeToyStage(stage);
  MakeKitchen();
  MakeHint("Hold to chop");
  Text* counter = MakeCounterPill(CreateCanvas("CounterCanvas")->transform(), "_numberText",
                                  CounterPicture{DrawFruitIcon(96), Hex(0x8fcf7a)});
  MakeController(*camera, *MakeKnife(), *counter);
}

}  // namespace vindra
