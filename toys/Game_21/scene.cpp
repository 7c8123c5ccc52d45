// Builds the two activities side by side, with the camera gliding between them: a sheet of
// bubble wrap on a soft mat with its pop counter, and a table where a crate, a vase and a bottle
// wait to be smashed. The tabs at the bottom choose the activity.
#include "toys/Game_21/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/CirclePacking.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/Patterns.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_21/BrokenController.h"
#include "toys/Game_21/Bubble.h"
#include "toys/Game_21/BubbleController.h"
#include "toys/Game_21/Props.h"
#include "toys/Game_21/WrapMeshes.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

using namespace game21;

// BuildBubbleFieldScene sets up one stage and camera, then the bubble sheet near the origin and
// the table 40 units to its right, and last the tabs, which need all of these. Choosing a tab
// moves the camera and switches the breakables and the counter; the sheet, the table and the floor
// stay active and are merely out of view. Bubbles and props have layers of their own, so each
// controller's taps find only its own targets.
constexpr int kBubbleLayer = 9;
constexpr vec2 kSheetSize{3.9f, 4.2f};
constexpr float kSheetY = 0.3f;
// Neighbouring centres are 0.47 apart and a bubble is 0.39 wide, which leaves a strip of about
// 0.08 of flat film between them.
constexpr float kPitch = 0.47f;
constexpr float kBubbleRadius = 0.195f;
constexpr vec3 kTableCentre{40, 0, 0};  // the breakables' table top, far off the bubbles' view
constexpr float kGlideSeconds = 0.6f;

struct View {
  vec3 position;
  vec3 lookAt;
};
// The bubbles are seen straight on, along -z, while the table is seen from above at about 20
// degrees, so that its top shows.
constexpr View kBubbleView{{0, 0.15f, 11.6f}, {0, 0.15f, 0}};
constexpr View kSmashView{{40, 4.4f, 10.6f}, {40, 0.45f, 0}};

std::shared_ptr<Material> Soft(const std::string& name, Color color, float gloss) {
  auto material = Material::Make(name, color);
  material->SetFloat("_Glossiness", gloss);
  return material;
}

// The queue sets the order among transparent surfaces: the film uses 0 and the bubbles 1.
std::shared_ptr<Material> Clear(const std::string& name, Color color, float gloss, int queue) {
  auto material = Soft(name, color, gloss);
  material->blend = BlendMode::Alpha;
  material->renderQueue = queue;
  return material;
}

BubbleController* MakeBubbleField(Camera& camera, Text& counter) {
  GameObject* field = GameObject::Create("BubbleField");
  field->transform().SetPosition({0, kSheetY, 0});
  MeshRenderer* mat = MakeMeshObject("Mat", MakeRoundedBox({{kSheetSize + 0.5f, 0.3f}, 0.14f, 3}),
                                     Soft("Mat", Hex(0xe58fb0), 0.1f), &field->transform());
  // The mat is 0.3 thick, so its front lies at -0.05. The film's front lies at 0, level with the
  // rims of the domes, and the small gap keeps the two surfaces from flickering.
  mat->transform().SetLocalPosition({0, 0, -0.2f});
  // The film is drawn before the bubbles on it.
  MeshRenderer* film = MakeMeshObject("Film", MakeRoundedBox({{kSheetSize, 0.02f}, 0.01f, 1}),
                                      Clear("Film", Hex(0xf4fbff, 0.14f), 0.8f, 0), &field->transform());
  film->transform().SetLocalPosition({0, 0, -0.01f});

  // All bubbles share these two meshes and one material; popping a bubble must change which mesh
  // it shows, not the mesh itself.
  const WrapBubbleMeshes meshes = MakeWrapBubble();
  auto air = Clear("Air", Hex(0xf2f8ff, 0.45f), 1.0f, 1);
  const std::vector<vec2> outline = RoundedRectOutline(kSheetSize, 0.2f, 4);
  // The margin is the radius plus 0.06, so that whole bubbles, and not just their centres, stay
  // inside the sheet's rounded outline.
  const std::vector<vec2> centres = PackCirclesInOutline({outline, kPitch, kBubbleRadius + 0.06f});
  for (size_t i = 0; i < centres.size(); ++i) {
    MeshRenderer* r = MakeMeshObject("Bubble_" + std::to_string(i), meshes.whole, air, &field->transform());
    r->transform().SetLocalPosition({centres[i], 0});
    r->transform().SetLocalScale(vec3(kBubbleRadius));
    r->gameObject().SetLayer(kBubbleLayer);
    auto* box = r->gameObject().AddComponent<BoxCollider>();
    // Sizes are in the unit dome's space and shrink with the scale, to 0.39 by 0.39 on the sheet.
    // In depth the box runs from -0.25 to 0.75, which covers the dome's height of 0.5 with room to
    // spare.
    box->SetSize({2, 2, 1});
    box->SetCenter({0, 0, 0.25f});
    auto* bubble = r->gameObject().AddComponent<Bubble>();
    bubble->_targetMesh_1 = meshes.popped;
    bubble->boxCollider = box;
  }

  // The layer has to be named before GetMask looks the name up.
  LayerMask::SetLayerName(kBubbleLayer, "WrapBubble");
  auto* controller = field->AddComponent<BubbleController>();
  controller->mainCamera = &camera;
  controller->layerCheck = LayerMask::GetMask({"WrapBubble"});
  controller->audioSource = field->AddComponent<AudioSource>();
  controller->audioClick = {Clips::Get("wrap_pop_1"), Clips::Get("wrap_pop_2"), Clips::Get("wrap_pop_3")};
  controller->_txtShow = &counter;
  return controller;
}

GameObject* MakeBreakables(Camera& camera) {
  auto cloth = Soft("Tablecloth", Colors::white, 0.12f);
  cloth->mainTexture = Texture::Make(MakeChecker({.cells = 8, .colorA = Hex(0xfdf4ea), .colorB = Hex(0xe6eefb)}), "Gingham");
  MeshRenderer* table = MakeMeshObject("Table", MakeRoundedBox({{4.6f, 0.3f, 3.2f}, 0.12f, 3}), cloth);
  // The table is 0.3 thick and lowered by half of that, so its top is at y = 0, where the props'
  // bases are placed.
  table->transform().SetPosition(kTableCentre + vec3(0, -0.15f, 0));
  table->gameObject().AddComponent<BoxCollider>()->SetSize({4.6f, 0.3f, 3.2f});
  // An invisible floor that catches chunks falling off the table. It is 1 thick, so its top is at
  // -2.7.
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition(kTableCentre + vec3(0, -3.2f, 0));
  floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});

  // The table and the floor are not children of the holder, so they remain when it is inactive and
  // are already in place as the camera glides over.
  GameObject* holder = GameObject::Create("Breakables");
  auto* controller = holder->AddComponent<BrokenController>();
  LayerMask::SetLayerName(kPropLayer, "Prop");
  LayerMask::SetLayerName(kDebrisLayer, "Debris");
  // Only the prop layer is in the mask, so the table and the debris cannot take a tap meant for a
  // prop.
  controller->Configure(camera, LayerMask::GetMask({"Prop"}), 100);
  controller->_objCreates = RegisterProps();
  // Offsets from the table's centre: two places in front and one behind, in the gap between them.
  // Each point becomes one entry in _transPoint.
  const vec3 points[] = {{-1.0f, 0, 0.5f}, {1.0f, 0, 0.5f}, {0, 0, -0.6f}};
  for (size_t i = 0; i < std::size(points); ++i) {
    GameObject* point = GameObject::Create("Point_" + std::to_string(i));
    point->transform().SetParent(&holder->transform(), false);
    point->transform().SetPosition(kTableCentre + points[i]);
    controller->_transPoint.push_back(point);
  }
  holder->SetActive(false);  // until its tab is chosen
  return holder;
}

void MakeTabs(Transform& canvas, Camera& camera, GameObject& breakables, GameObject& counter) {
  const Placement tray{{0.5f, 0}, {0.5f, 0}, {0, 190}, {520, 104}};
  UiImage* panel = MakeTray("TabTray", canvas, tray);
  struct Tab {
    const char* name;
    const char* label;
    View view;
    bool smash;
  };
  const std::array<Tab, 2> tabs{{{"btn_BubbleWrap", "Bubble wrap", kBubbleView, false}, {"btn_Smash", "Smash", kSmashView, true}}};
  // Shared, because choose is copied into both buttons' listeners; each copy must recolour the
  // same pair of images.
  auto images = std::make_shared<std::vector<Ref<UiImage>>>();
  std::vector<Button*> buttons;
  for (size_t i = 0; i < tabs.size(); ++i) {
    // Centres the pair on the tray: the offsets are -125 and 125, and buttons 236 wide leave a gap
    // of 14 between them and 17 at either end.
    const Placement at{{0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(i) - 0.5f) * 250, 0}, {236, 76}};
    buttons.push_back(MakeButton(tabs[i].name, panel->transform(), at, Colors::white, 38));
    MakeLabel("Label", buttons.back()->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {230, 70}}, tabs[i].label, 28,
              Hex(0x6a5f7a), TextAnchor::MiddleCenter, true);
    images->push_back(buttons.back()->GetComponent<UiImage>());
  }
  // The listeners outlive this function, so the tabs are copied and the objects are held as Refs,
  // which can be tested once a scene object is gone.
  const auto choose = [images, cam = Ref<GameObject>(&camera.gameObject()), breakables = Ref<GameObject>(&breakables),
                       counter = Ref<GameObject>(&counter), tabs](size_t chosen, bool glide) {
    for (size_t i = 0; i < images->size(); ++i)
      if ((*images)[i]) (*images)[i]->color = i == chosen ? Hex(0xffd6e0) : Color(1, 1, 1, 0.6f);
    if (!cam || !breakables || !counter) return;
    const View& view = tabs[chosen].view;
    const quat facing = Math::LookRotation(view.lookAt - view.position);
    Transform& t = cam->transform();
    // Stops a glide still under way; otherwise a quick second tap would leave two glides pulling
    // the camera to different places.
    Tweens::Kill(&t);
    if (glide) {
      Tweens::DOMove(t, view.position, kGlideSeconds).SetEase(Ease::InOutSine);
      Tweens::DORotateQuaternion(t, facing, kGlideSeconds).SetEase(Ease::InOutSine);
    } else {
      t.SetPosition(view.position);
      t.SetRotation(facing);
    }
    breakables->SetActive(tabs[chosen].smash);
    counter->SetActive(!tabs[chosen].smash);
  };
  // The first view is set at once, without a glide, and this call also hides or shows the groups
  // to match.
  choose(0, false);
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->onClick.AddListener([choose, i] { choose(i, true); });
}

}  // namespace

void BuildBubbleFieldScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {kBubbleView.position, kBubbleView.lookAt, 40, Hex(0xf1eefb)};
  stage.light.eulerDegrees = {45, 205, 0};
  stage.backdropTop = Hex(0xe7e6fb);
  stage.backdropBottom = Hex(0xfdeee6);
  Camera* camera = MakeToyStage(stage);
  // The backdrop travels with the camera between the two activities.
  for (GameObject* root : camera->gameObject().scene()->RootObjects())
    if (root->name == "Backdrop") root->transform().SetParent(&camera->transform(), true);

  Canvas* canvas = CreateCanvas("BubbleFieldCanvas");
  Text* counter = MakeCounterPill(canvas->transform());
  MakeBubbleField(*camera, *counter);
  GameObject* breakables = MakeBreakables(*camera);
  // Two levels above the text is the root of the whole counter, so hiding it takes the pill along
  // with the digits. This relies on how MakeCounterPill nests its objects.
  GameObject& counterGroup = counter->transform().Parent()->Parent()->gameObject();
  MakeTabs(canvas->transform(), *camera, *breakables, counterGroup);
}

}  // namespace vindra
