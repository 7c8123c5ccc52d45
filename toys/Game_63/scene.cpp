// Builds the pop-it board: a rainbow silicone slab with a dome in every hole, standing before a
// calm backdrop, and a row of colour swatches above the banner.
#include "toys/Game_63/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/DomeCell.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_63/PopBoardMesh.h"
#include "toys/Game_63/Poppop.h"
#include "toys/Game_63/PoppopController.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kCellLayer = 8;
constexpr float kBoardY = 0.35f;
// The dome stands on the plane z = -0.9 of its own frame, the floor of the pressed-shape rule,
// and bulges towards +z: pressing mirrors its upper part through the rim plane into a crater.
constexpr float kDomeRimZ = -0.9f;
constexpr float kDomeHeight = 0.7f;

constexpr std::array<unsigned, 6> kRowColors{0xf7a3b7, 0xffc49e, 0xffe3a0, 0xaee6bd, 0xa3cff3, 0xc7b5f3};

struct Swatch {
  const char* name;
  unsigned rgb;
};
constexpr std::array<Swatch, 7> kSwatches{{{"Swatch_Coral", 0xff8fa6},
                                           {"Swatch_Tangerine", 0xffae6e},
                                           {"Swatch_Sunflower", 0xffd660},
                                           {"Swatch_Leaf", 0x86d69a},
                                           {"Swatch_Ocean", 0x78b4f0},
                                           {"Swatch_Grape", 0xb195ef},
                                           {"Swatch_Cloud", 0xffffff}}};

std::shared_ptr<Material> Silicone(const std::string& name, Color color) {
  auto material = Material::Make(name, color);
  material->SetFloat("_Glossiness", 0.35f);
  return material;
}

PopBoardDef BoardShape() {
  PopBoardDef def;
  def.rowColor = [](int row) { return Hex(kRowColors[row % kRowColors.size()]); };
  return def;
}

std::shared_ptr<Mesh> DomeMesh() {
  DomeCellDef dome;
  dome.height = kDomeHeight;
  // A dome is some 70 pixels across: finer rings only cost triangles, which a rasteriser on the
  // CPU shades by whole 4×4 blocks.
  dome.rings = 5;
  dome.bulgeTowardMinusZ = false;
  return Mesh::Make(TransformMesh(MakeDomeCell(dome), glm::translate(mat4(1), vec3(0, 0, kDomeRimZ))), "Dome");
}

void MakeCell(Transform& board, const PopBoardDef& shape, const std::shared_ptr<Mesh>& dome,
              const std::shared_ptr<Material>& material, int column, int row) {
  const std::string name = "Cell_" + std::to_string(row) + "_" + std::to_string(column);
  MeshRenderer* cell = MakeMeshObject(name, dome, material, &board);
  // Columns count from the left as the camera first sees the face, where the board's -x is on
  // the right. The dome's unit rim fills its hole and sits on the face.
  const vec2 hole = PopBoardHole(shape, shape.cells.x - 1 - column, row);
  const float scale = shape.holeRadius;
  cell->transform().SetLocalPosition({hole, shape.thickness / 2 - kDomeRimZ * scale});
  cell->transform().SetLocalScale(vec3(scale));
  cell->gameObject().SetLayer(kCellLayer);
  auto* collider = cell->gameObject().AddComponent<BoxCollider>();
  collider->SetSize({2, 2, 2 * kDomeHeight});  // the released dome and the pressed crater
  collider->SetCenter({0, 0, kDomeRimZ});
  cell->gameObject().AddComponent<Poppop>();
}

PoppopController* MakeBoard(Camera& camera) {
  const PopBoardDef shape = BoardShape();
  MeshRenderer* slab = MakeMeshObject("PopItBoard", MakePopBoard(shape), Silicone("Silicone", Colors::white));
  Transform& board = slab->transform();
  board.SetPosition({0, kBoardY, 0});
  board.SetEulerAngles({0, 180, 0});  // the first flip turns it to yaw 0

  const std::shared_ptr<Mesh> dome = DomeMesh();
  for (int row = 0; row < shape.cells.y; ++row) {
    auto material = Silicone("Dome " + std::to_string(row), shape.rowColor(row));
    for (int column = 0; column < shape.cells.x; ++column) MakeCell(board, shape, dome, material, column, row);
  }

  LayerMask::SetLayerName(kCellLayer, "PopCell");
  auto* controller = slab->gameObject().AddComponent<PoppopController>();
  controller->Configure(camera, LayerMask::GetMask({"PopCell"}), 100);
  controller->audioSource = slab->gameObject().AddComponent<AudioSource>();
  controller->clipClick = Clips::Get("click");
  return controller;
}

void MakeSwatches(PoppopController& controller) {
  Canvas* canvas = CreateCanvas("SwatchCanvas");
  const Placement tray{{0.5f, 0}, {0.5f, 0}, {0, 190}, {668, 112}};
  MakeShadow(canvas->transform(), tray, 56, 0.12f);
  UiImage* panel = MakePanel("SwatchTray", canvas->transform(), tray, Color(1, 1, 1, 0.7f), 56);
  for (size_t i = 0; i < kSwatches.size(); ++i) {
    const float x = (static_cast<float>(i) - (kSwatches.size() - 1) / 2.0f) * 92;
    Button* swatch = MakeButton(kSwatches[i].name, panel->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {72, 72}},
                                Hex(kSwatches[i].rgb), 36);
    const UiImage* image = swatch->GetComponent<UiImage>();
    swatch->onClick.AddListener([&controller, image] { controller.SelectColor(image); });
  }
}

}  // namespace

void BuildPopItScene(Scene&) {
  ToyStageDef stage;
  // Aimed below the board, so that it rides up into the middle of the screen between the
  // overlay's buttons and the swatch tray, whole at 9:16 and at 3:4.
  stage.camera = {{0, 1.4f, -12.5f}, {0, -0.6f, 0}, 40, Hex(0xeef0fb)};
  stage.backdropTop = Hex(0xe6ecfb);
  stage.backdropBottom = Hex(0xfdf0e8);
  Camera* camera = MakeToyStage(stage);
  PoppopController* controller = MakeBoard(*camera);
  MakeSwatches(*controller);
}

}  // namespace vindra
