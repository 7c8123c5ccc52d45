// Builds the pop shapes: a silicone heart, star and bear, each with domes in rainbow rows, one
// shown at a time; below them the shape picker, the turn mode and the colour swatches.
#include "toys/Game_64/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/CirclePacking.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/PiercedSlab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_64/FidgetPopController.h"
#include "toys/Game_64/PopCon.h"
#include "toys/Game_64/PopShapes.h"
#include "toys/Kit/PressDome.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

constexpr int kCellLayer = 8;
constexpr float kShapeY = 0.95f;
constexpr float kPitch = 0.57f;
constexpr float kHoleRadius = 0.235f;
constexpr float kThickness = 0.12f;
// The dome's rim stands on z = -0.9 of its own frame, the floor of the mirror rule, and it
// bulges to +z: a press mirrors it through the rim into the slab's hole and out of the back.
constexpr float kDomeRimZ = -0.9f;
// In the dome's own units: scaled by kHoleRadius it is 0.7 * 0.235 = 0.1645, more than kThickness.
// A pressed dome hangs from the front face at 0.06 down to -0.1045, so it shows 0.0445 beyond the
// back face at -0.06 and can be pushed back from there.
constexpr float kDomeHeight = 0.7f;

constexpr std::array<unsigned, 7> kRowColors{0xf7a3b7, 0xffbfa0, 0xffe3a0, 0xc5e8a8, 0xa3dcd0, 0xa3c4f3, 0xc7b5f3};

constexpr std::array<Swatch, 6> kSwatches{{{"Swatch_Coral", 0xff8fa6},
                                           {"Swatch_Sunflower", 0xffd660},
                                           {"Swatch_Leaf", 0x86d69a},
                                           {"Swatch_Ocean", 0x78b4f0},
                                           {"Swatch_Grape", 0xb195ef},
                                           {"Swatch_Cloud", 0xffffff}}};

// Parallel lists in the order of PopShapes(): the picker uses an index into that list directly as
// an index into `objects`.
struct Shapes {
  std::vector<GameObject*> objects;
  std::vector<FidgetPopController*> controllers;
};

std::shared_ptr<Material> Silicone(const std::string& name, Color color) {
  auto material = Material::Make(name, color);
  material->SetFloat("_Glossiness", 0.35f);
  return material;
}

// Rows of cells get the rainbow from the top; `rowOf` numbers a centre's row.
void MakeCell(Transform& shape, const std::shared_ptr<Mesh>& dome, const std::shared_ptr<Material>& material,
              vec2 centre, int index) {
  MeshRenderer* cell = MakeMeshObject("Cell_" + std::to_string(index), dome, material, &shape);
  // Puts the rim on the slab's front face: the cell's origin is at 0.06 + 0.9 * 0.235 = 0.2715,
  // and the rim lies 0.2115 behind it, at 0.06.
  cell->transform().SetLocalPosition({centre, kThickness / 2 - kDomeRimZ * kHoleRadius});
  cell->transform().SetLocalScale(vec3(kHoleRadius));
  cell->gameObject().SetLayer(kCellLayer);
  auto* collider = cell->gameObject().AddComponent<BoxCollider>();
  // Centred on the rim, the box reaches from -0.1045 to 0.2245 in the shape's frame. It stands out
  // of the body's box (-0.06 to 0.06) on both sides, so a ray meets the cell before the body
  // whichever side faces the camera.
  collider->SetSize({2, 2, 2 * kDomeHeight});  // the released dome and the pressed one behind
  collider->SetCenter({0, 0, kDomeRimZ});
  cell->gameObject().AddComponent<PopCon>();
}

// One list of packed centres places both the holes and the domes, so the two cannot drift apart.
// The controller goes on the body, the parent of the cells: its Start collects them from its
// children, and each cell looks up through its parents to find it.
FidgetPopController* MakeShape(const PopShape& def, Camera& camera, const std::shared_ptr<Mesh>& dome) {
  const std::vector<vec2> centres = PackCirclesInOutline({def.outline, kPitch, kHoleRadius + 0.1f});
  PiercedSlabDef slab{def.outline, {}, kThickness, 24, 6};
  for (const vec2& c : centres) slab.holes.push_back({c, kHoleRadius});
  MeshRenderer* body = MakeMeshObject(def.name, MakePiercedSlab(slab), Silicone(def.name + " silicone", def.slab));
  GameObject& shape = body->gameObject();
  shape.transform().SetPosition({0, kShapeY, 0});
  // The body is on the cells' layer too: a touch on it is a touch beside the cells.
  shape.SetLayer(kCellLayer);
  // World sizes serve as the collider's local size only because the shape has been moved but
  // neither turned nor scaled at this point. The box fills the outline's bounding rectangle, so it
  // also covers notches such as the one in the heart.
  const Bounds bounds = body->WorldBounds();
  shape.AddComponent<BoxCollider>()->SetSize({bounds.size().x, bounds.size().y, kThickness});

  std::vector<std::shared_ptr<Material>> rows;
  int row = -1;
  for (size_t i = 0; i < centres.size(); ++i) {
    // A new row starts where y differs from the centre before, so the centres of a row must follow
    // each other in the list. The test for i == 0 keeps the index in range and makes sure `rows`
    // has an entry before rows.back() is used. After seven rows the colours start again.
    if (i == 0 || std::abs(centres[i].y - centres[i - 1].y) > 1e-4f) {
      ++row;
      rows.push_back(Silicone(def.name + " row " + std::to_string(row), Hex(kRowColors[row % kRowColors.size()])));
    }
    MakeCell(shape.transform(), dome, rows.back(), centres[i], static_cast<int>(i));
  }

  auto* controller = shape.AddComponent<FidgetPopController>();
  controller->Configure(camera, LayerMask::GetMask({"PopCell"}), 100, true);
  controller->audioSource = shape.AddComponent<AudioSource>();
  controller->clipClick = Clips::Get("click");
  return controller;
}

Shapes MakeShapes(Camera& camera) {
  // Must come before MakeShape, which looks the layer up by this name to build the ray mask.
  LayerMask::SetLayerName(kCellLayer, "PopCell");
  const std::shared_ptr<Mesh> dome = MakePressDome(kDomeHeight, kDomeRimZ);
  Shapes shapes;
  for (const PopShape& def : PopShapes()) {
    shapes.controllers.push_back(MakeShape(def, camera, dome));
    shapes.objects.push_back(&shapes.controllers.back()->gameObject());
    // The size is 1 only for the first shape, so the heart starts shown and the others hidden.
    shapes.objects.back()->SetActive(shapes.objects.size() == 1);
  }
  return shapes;
}

std::shared_ptr<Texture> OutlineIcon(const PopShape& shape, int size) {
  Image icon(size, size, Colors::clear);
  std::vector<vec2> points;
  // At 60 pixels one unit becomes 11.4 pixels, so an outline 4.4 units across takes about 50 and
  // keeps a margin.
  for (const vec2& p : shape.outline) points.push_back(vec2(size / 2.0f) + p * (size * 0.19f));
  FillPolygon(icon, points, {Hex(0xffffff)});
  // Packed more loosely than the real cells, 1.1 in place of 0.57, since dots of 2.7 pixels radius
  // would crowd at the true spacing.
  for (const vec2& c : PackCirclesInOutline({shape.outline, 1.1f, 0.6f}))
    FillCircle(icon, vec2(size / 2.0f) + c * (size * 0.19f), size * 0.045f, {shape.slab * 0.85f});
  return Texture::Make(std::move(icon), shape.name + " icon");
}

// Two labelled buttons; the chosen mode is filled.
void MakeModeToggle(Transform& tray, const Shapes& shapes) {
  struct Mode {
    const char* name;
    const char* label;
    bool autoRotate;
  };
  const std::array<Mode, 2> modes{{{"btn_AutoTurn", "Auto turn", true}, {"btn_HandTurn", "By hand", false}}};
  std::vector<Button*> buttons;
  for (size_t i = 0; i < modes.size(); ++i) {
    // The centres fall at 46 and 214, which leaves 8 between the buttons. The left edge at -34
    // clears the shape picker, whose last button ends at -46.
    const Placement at{{0.5f, 0.5f}, {0.5f, 0.5f}, {130 + (static_cast<float>(i) - 0.5f) * 168, 0}, {160, 72}};
    buttons.push_back(MakeButton(modes[i].name, tray, at, Colors::white, 36));
    MakeLabel("Label", buttons.back()->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {156, 64}}, modes[i].label,
              21, Hex(0x6a5f7a), TextAnchor::MiddleCenter, true);
  }
  // Shared, because `choose` is copied into both listeners and each copy has to repaint both
  // buttons.
  auto images = std::make_shared<std::vector<Ref<UiImage>>>();
  for (Button* b : buttons) images->push_back(b->GetComponent<UiImage>());
  const auto choose = [images, controllers = shapes.controllers](size_t chosen, bool autoRotate) {
    for (size_t i = 0; i < images->size(); ++i)
      if ((*images)[i]) (*images)[i]->color = i == chosen ? Hex(0xffd6e0) : Color(1, 1, 1, 0.6f);
    // Hidden shapes get the mode too, so one picked later already follows the chosen button.
    for (FidgetPopController* c : controllers) c->SetAutoRotate(autoRotate);
  };
  // Only paints the buttons: MakeShape configured the controllers with true, and SetAutoRotate
  // returns at once when the mode is unchanged.
  choose(0, true);
  for (size_t i = 0; i < modes.size(); ++i)
    buttons[i]->onClick.AddListener([choose, i, autoRotate = modes[i].autoRotate] { choose(i, autoRotate); });
}

void MakeShapePicker(Transform& tray, const Shapes& shapes) {
  const std::vector<PopShape>& defs = PopShapes();
  for (size_t i = 0; i < defs.size(); ++i) {
    // Three shapes end at -46; a fourth would be centred at 2 and overlap the first mode button.
    const Placement at{{0.5f, 0.5f}, {0.5f, 0.5f}, {-250 + static_cast<float>(i) * 84, 0}, {72, 72}};
    Button* button = MakeButton("Shape_" + defs[i].name, tray, at, Hex(0xf4eefc), 36);
    MakeIconImage("icon", button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60}}, OutlineIcon(defs[i], 60),
                  Hex(0xc4b2e6));
    button->onClick.AddListener([objects = shapes.objects, i] {
      for (size_t k = 0; k < objects.size(); ++k) objects[k]->SetActive(k == i);
    });
  }
}

// `shapes` is a temporary of BuildPopShapesScene, gone before the first click, so the listeners
// made here and in the helpers copy its lists instead of keeping a reference.
void MakeControls(const Shapes& shapes) {
  Canvas* canvas = CreateCanvas("PopShapesCanvas");
  const Placement lower{{0.5f, 0}, {0.5f, 0}, {0, 190}, {668, 104}};
  // 120 above the lower tray, which leaves a gap of 16 between trays 104 high.
  const Placement upper{{0.5f, 0}, {0.5f, 0}, {0, 310}, {668, 104}};
  UiImage* swatches = MakeTray("SwatchTray", canvas->transform(), lower);
  UiImage* modes = MakeTray("ShapeTray", canvas->transform(), upper);
  MakeSwatchRow(swatches->transform(), kSwatches, [controllers = shapes.controllers](const UiImage* image) {
    for (FidgetPopController* c : controllers) c->SelectColor(image);
  });
  MakeShapePicker(modes->transform(), shapes);
  MakeModeToggle(modes->transform(), shapes);
}

}  // namespace

void BuildPopShapesScene(Scene&) {
  ToyStageDef stage;
  // The camera stands on the +z side, towards which the domes bulge, so an unturned shape shows
  // its released domes. That fits the controller's starting count of -1, which rests at yaw 0.
  stage.camera = {{0, 1.2f, 12.5f}, {0, 0.1f, 0}, 40, Hex(0xf1eefb)};
  stage.light.eulerDegrees = {40, 200, 0};
  stage.backdropTop = Hex(0xe9e4fb);
  stage.backdropBottom = Hex(0xfdeee6);
  Camera* camera = MakeToyStage(stage);
  MakeControls(MakeShapes(*camera));
}

}  // namespace vindra
