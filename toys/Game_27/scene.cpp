// Builds the number puzzle: a wooden tray with a soft felt floor on a warm backdrop, seen from above
// and a little in front, and fifteen maple tiles in a four-by-four grid with one cell free.
#include "toys/Game_27/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/ui/TextMesh.h"
#include "toys/Game_27/BlockPuzzle.h"
#include "toys/Game_27/NumberPuzzle.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

// Sets up the stage, then hangs the tray, the tiles and the NumberPuzzle component on one
// parentless object. Tray width, tile positions and tile count all follow from the grid constants,
// so a change of grid carries through the scene, though not to the list of labels. Each tile's
// BlockPuzzle finds the controller through the hierarchy's root, so that object has to stay the
// root. The icon is drawn separately and shares none of these sizes.
constexpr int kTileLayer = 8;
constexpr int kGridCells = 4;
constexpr float kCell = 1.0f;
constexpr vec3 kTileSize{0.94f, 0.34f, 0.94f};
// 4 cells of 1 plus 0.06 make 4.06. The outer tiles end at 1.5 + 0.47 = 1.97 and the walls begin
// at 2.03, the same 0.06 gap as between neighbouring tiles.
constexpr float kTrayInner = kGridCells * kCell + 0.06f;  // a little play around the tiles
constexpr float kWallThickness = 0.42f;
constexpr float kWallHeight = 0.5f;

std::shared_ptr<Material> Wood(const std::string& name, Color color, float gloss) {
  auto material = Material::Make(name, color);
  material->SetFloat("_Glossiness", gloss);
  return material;
}

// The floor and four walls; the walls also stop the tiles.
void MakeTray(Transform& puzzle) {
  MeshRenderer* floor = MakeMeshObject("Felt", MakeRoundedBox({{kTrayInner + 0.2f, 0.2f, kTrayInner + 0.2f}, 0.06f, 2}),
                                       Wood("Felt", Hex(0x8dbd9d), 0.05f), &puzzle);
  // Half the floor's thickness down, so its top lies at height 0, where the tiles stand.
  floor->transform().SetLocalPosition({0, -0.1f, 0});
  const auto frame = Wood("Frame", Hex(0xb27d52), 0.35f);
  // The offset is to a wall's middle: (4.06 + 0.42) / 2 = 2.24, which puts the inner face at 2.03.
  const float along = kTrayInner + 2 * kWallThickness, offset = (kTrayInner + kWallThickness) / 2;
  struct Side {
    const char* name;
    vec3 at;
    vec3 size;
  };
  // The far and near walls run the full 4.9 and cover the corners; the left and right ones fit
  // between them.
  const Side sides[] = {{"Wall_Far", {0, 0, offset}, {along, kWallHeight, kWallThickness}},
                        {"Wall_Near", {0, 0, -offset}, {along, kWallHeight, kWallThickness}},
                        {"Wall_Left", {-offset, 0, 0}, {kWallThickness, kWallHeight, kTrayInner}},
                        {"Wall_Right", {offset, 0, 0}, {kWallThickness, kWallHeight, kTrayInner}}};
  for (const Side& side : sides) {
    MeshRenderer* wall = MakeMeshObject(side.name, MakeRoundedBox({side.size, 0.12f, 3}), frame, &puzzle);
    // The middle sits at 0.05, so a wall reaches from -0.2, level with the floor's underside, up
    // to 0.3, just below the tiles' tops at 0.34.
    wall->transform().SetLocalPosition(side.at + vec3(0, kWallHeight / 2 - 0.2f, 0));
    wall->gameObject().AddComponent<BoxCollider>()->SetSize(side.size);
  }
}

void MakeTile(Transform& tiles, const std::shared_ptr<Mesh>& mesh, int index, int column, int row) {
  // Maple, each tile a shade warmer or paler than the next, as real wood is.
  const float warmth = static_cast<float>((index * 7) % 5) / 4.0f;
  // Indices 0 to 4 give a warmth of 0, 0.5, 1, 0.25 and 0.75, then the pattern repeats.
  const Color maple = glm::mix(Hex(0xefd09c), Hex(0xe0b47a), warmth);
  MeshRenderer* tile = MakeMeshObject("Tile_" + std::to_string(index + 1), mesh, Wood("Maple", maple, 0.3f), &tiles);
  const float half = (kGridCells - 1) * kCell / 2;
  // Centres the grid on the tray: half is 1.5, so column 0 of row 0 lies at x -1.5, z 1.5, and
  // higher rows come nearer the camera.
  tile->transform().SetLocalPosition({column * kCell - half, kTileSize.y / 2, half - row * kCell});
  GameObject& go = tile->gameObject();
  go.SetLayer(kTileLayer);
  go.AddComponent<BoxCollider>()->SetSize(kTileSize);
  auto* body = go.AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  // Release leaves a tile its velocity, and this drag brings it to rest.
  body->SetDrag(6);
  // Tiles can only slide in the tray's plane and stay square to the grid, however they are
  // knocked.
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  go.AddComponent<BlockPuzzle>();

  GameObject* label = GameObject::Create("Label", &go.transform());
  // Lifted slightly off the wood, so that text and top face don't flicker through each other.
  label->transform().SetLocalPosition({0, kTileSize.y / 2 + 0.004f, 0});
  label->transform().SetLocalEulerAngles({90, 0, 0});  // printed on the top face, read from above
  // The text is left unset here; LabelTiles finds this component below the tile and fills it in at
  // the start.
  auto* text = label->AddComponent<TextMesh>();
  text->characterSize = 0.52f;
  text->color = Hex(0x8c5e40);
  text->bold = true;
}

Transform& MakeTiles(Transform& puzzle) {
  GameObject* tiles = GameObject::Create("Tiles", &puzzle);
  auto mesh = Mesh::Make(MakeRoundedBox({kTileSize, 0.13f, 4}), "Tile");
  // Stops one short of 16: indices 0 to 14 make fifteen tiles, one for each label, and leave
  // column 3 of row 3 free.
  for (int index = 0; index + 1 < kGridCells * kGridCells; ++index)
    MakeTile(tiles->transform(), mesh, index, index % kGridCells, index / kGridCells);
  return tiles->transform();
}

}  // namespace

void BuildNumberPuzzleScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 13.5f, -5.2f}, {0, 0, -0.25f}, 40, Hex(0xf6efe6)};
  stage.light = {{55, -30, 0}, Hex(0xfff3e4), 0.85f, Hex(0x8a91a4)};
  stage.backdropTop = Hex(0xf3ece6);
  stage.backdropBottom = Hex(0xf9efe2);
  Camera* camera = MakeToyStage(stage);

  GameObject* puzzleObject = GameObject::Create("NumberPuzzle");
  Transform& puzzle = puzzleObject->transform();
  MakeTray(puzzle);
  // The layer needs its name before GetMask looks it up below.
  LayerMask::SetLayerName(kTileLayer, "Tile");
  auto* game = puzzleObject->AddComponent<NumberPuzzle>();
  game->numberPuzzles = &MakeTiles(puzzle);
  game->mainCamera = camera;
  game->layerCheck = LayerMask::GetMask({"Tile"});
  game->audioSource = puzzleObject->AddComponent<AudioSource>();
  game->audioClip = Clips::Get("tile_knock");
}

// A square tray of three by three tiles, one cell free.
Image DrawNumberPuzzleIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 0 && column == 2) continue;
      // Tiles of 0.22 at steps of 0.26 leave gaps of 0.04; the last ends at 0.13 + 0.52 + 0.22 =
      // 0.87, so the margins are equal.
      const vec2 low = vec2(0.13f + 0.26f * column, 0.13f + 0.26f * row) * s;
      FillRoundedRect(icon, low, low + vec2(0.22f * s), 0.05f * s, {});
    }
  return icon;
}

}  // namespace vindra
