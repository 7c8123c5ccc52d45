// Writes contact sheets of the icons, textures and meshes to /tmp/proc-preview/ for a person to
// look at. Disabled: run by hand with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "PreviewRaster.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/DomeCell.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Gradient.h"
#include "engine/procedural/Icons.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/Patterns.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "engine/procedural/ValueNoise.h"

namespace vindra {
namespace {

using namespace test;

// Each test here builds a list of image tiles, hands it to ContactSheet for layout and to Save for
// writing as PNG. Icons and textures are images from the start, while meshes first go through
// RenderMeshPreview, with a camera, colour and texture choice held per shot. Nothing checks the
// pictures themselves: a test fails only when a file can't be written. The helpers between the
// tests assemble shapes that need more than one generator call, and the tests share no state
// beyond the output directory.
const std::string kDir = "/tmp/proc-preview/";

// A failed ASSERT leaves only this function, so a test that saves two sheets still tries the
// second. Creating a directory that already exists is harmless, which lets every call do it.
void Save(const Image& image, const std::string& name) {
  std::filesystem::create_directories(kDir);
  ASSERT_TRUE(WritePng(image, kDir + name));
}

// The 96 pixel icon sits centred because 22 + 96 + 22 = 140, and the radius of 66 leaves 4 pixels
// clear around the button.
Image IconOnButton(IconKind kind, const Color& button, const Color& ink) {
  Image tile(140, 140, Colors::clear);
  FillCircle(tile, {70, 70}, 66, {button});
  BlitOver(tile, MakeIcon(kind, 96, ink), {22, 22});
  return tile;
}

TEST(PreviewSheet, DISABLED_Icons) {
  std::vector<Image> tiles;
  for (IconKind kind : kAllIconKinds) tiles.push_back(IconOnButton(kind, Hex(0x5cc6b8), Colors::white));
  for (IconKind kind : kAllIconKinds) tiles.push_back(MakeIcon(kind, 140, Hex(0x45506b)));
  // These tiles are 32 pixels beside 140 pixel ones, so ContactSheet must accept images of unequal
  // size.
  for (IconKind kind : kAllIconKinds) tiles.push_back(MakeIcon(kind, 32, Hex(0x45506b)));
  Save(ContactSheet(tiles, 10, 12, Hex(0xfdf6ec)), "icons.png");
}

TEST(PreviewSheet, DISABLED_Textures) {
  const Gradient sunset{{{0, Hex(0xffd6a5)}, {0.5f, Hex(0xffadad)}, {1, Hex(0xbdb2ff)}}};
  NoiseTextureDef marble;
  marble.noise = {3, 5, 0.55f};
  marble.colors = {{{0, Hex(0x9aa5b8)}, {0.45f, Hex(0xe9edf2)}, {1, Hex(0xffffff)}}};
  SpeckleDef slime;
  slime.base = Hex(0x8fe3b0);
  slime.speckleColors = {Hex(0xffffff), Hex(0x5fbf8a)};
  // Eleven tiles in four columns give rows of 4, 4 and 3. The last one takes its size from the
  // SpeckleDef defaults, not from the 192 used by the others.
  const std::vector<Image> tiles = {
      MakeLinearGradient({192, 192, sunset, 90}),
      MakeRadialGradient({192, 192, sunset}),
      MakeNoiseTexture({192, 192}),
      MakeNoiseTexture({192, 192, marble.noise, 6, marble.colors}),
      MakeChecker({192, 192}),
      MakeStripes({192, 192, {4, 4}}),
      MakeDots({192, 192}),
      MakeBlobSprite({192, Hex(0xff9cc2)}),
      MakeGlowSprite({192, Hex(0xffe27a)}),
      MakeSpeckleTexture({192, 192}),
      MakeSpeckleTexture(slime),
  };
  Save(ContactSheet(tiles, 4, 10, Hex(0x39414f)), "textures.png");
  // The noise repeated 2 × 2: seams would show as lines through the middle.
  const Image noise = MakeNoiseTexture({128, 128});
  // The gap must stay 0: a strip of background between the copies would cover the very edges being
  // compared.
  Save(ContactSheet({noise, noise, noise, noise}, 2, 0, Colors::black), "noise-tiled.png");
}

// Points are radius and height. The profile starts and ends at radius 0, so the turned surface
// closes on itself and has a real wall: at height -0.1 the outside is at 0.45 and the inside at
// 0.41, and the floor runs from -0.6 to -0.52.
LatheDef Vase() {
  LatheDef d;
  // Up the outside, over the lip, and down the inside to the floor.
  d.profile = {{0, -0.6f},     {0.28f, -0.6f}, {0.42f, -0.35f}, {0.45f, -0.1f}, {0.36f, 0.2f},
               {0.24f, 0.4f},  {0.22f, 0.55f}, {0.3f, 0.62f},   {0.28f, 0.64f}, {0.19f, 0.56f},
               {0.2f, 0.4f},   {0.32f, 0.2f},  {0.41f, -0.1f},  {0.38f, -0.35f}, {0.25f, -0.52f},
               {0, -0.52f}};
  d.segments = 48;
  return d;
}

LatheDef Plate() {
  LatheDef d;
  d.profile = {{0, 0}, {0.45f, 0}, {0.5f, 0.02f}, {0.75f, 0.1f}, {0.8f, 0.12f}, {0.78f, 0.14f},
               {0.5f, 0.06f}, {0.46f, 0.04f}, {0, 0.04f}};
  d.profile = {d.profile.rbegin(), d.profile.rend()};  // walked from the top centre, outside on the right
  d.segments = 64;
  return d;
}

// The offsets take each primitive as centred on its origin and stack them along y: eraser -0.75 to
// -0.6, body -0.6 to 0.6, wood 0.6 to 0.9. The lead spans 0.8 to 0.9 and shares the wood's tip;
// its radius of 0.04 is the wood's own radius at 0.8, so changing one cone means changing the
// other.
MeshData Pencil() {
  const MeshData body = MakeCylinder({0.12f, 1.2f, 6});
  const MeshData wood = MakeCone({0.12f, 0.3f, 6, 1, false});
  const MeshData lead = MakeCone({0.04f, 0.1f, 12, 1, false});
  const MeshData eraser = MakeCylinder({0.12f, 0.15f, 24});
  const std::vector<MeshPart> parts{
      {body, mat4(1), Hex(0xffd35c)},
      {wood, glm::translate(mat4(1), vec3(0, 0.75f, 0)), Hex(0xf3d2a2)},
      {lead, glm::translate(mat4(1), vec3(0, 0.85f, 0)), Hex(0x4a4a55)},
      {eraser, glm::translate(mat4(1), vec3(0, -0.675f, 0)), Hex(0xff9aa8)}};
  MeshData m = MergeMeshes(parts);
  // Turning after the merge tilts all parts as one; the angle is in radians, about 52 degrees.
  return TransformMesh(m, glm::rotate(mat4(1), 0.9f, vec3(0, 0, 1)));
}

// Vertices above z = -0.6 are mirrored about the plane z = -0.9, so -0.5 becomes -1.3, and the
// rest stay put. The normals still describe the old surface until they are recalculated.
MeshData PressedDome(DomeCellDef def) {
  MeshData dome = MakeDomeCell(def);
  for (vec3& v : dome.vertices)
    if (v.z > -0.6f) v.z = -1.8f - v.z;
  dome.RecalculateNormals();
  return dome;
}

MeshData WavySheet() {
  MeshData sheet = MakePlane({{2, 2}, {40, 40}});
  // Only y is overwritten, so heights stay within ±0.12 and the grid keeps its x and z. The flat
  // sheet's normals have to be rebuilt afterwards.
  for (vec3& v : sheet.vertices) v.y = 0.12f * std::sin(v.x * 4) * std::cos(v.z * 3);
  sheet.RecalculateNormals();
  return sheet;
}

TEST(PreviewSheet, DISABLED_Meshes) {
  const Image checker = MakeChecker({64, 64, 8, Hex(0xffffff), Hex(0xc9d3e6)});
  const PreviewCamera cam;
  const PreviewCamera domeCam{{1.4f, 2.2f, -4.5f}, {0, 0, -0.6f}};
  struct Shot {
    MeshData mesh;
    Color color;
    bool textured;
    PreviewCamera camera;
  };
  // Set up before the list because both the plain and the pressed six-sided dome read it;
  // PressedDome takes its own copy.
  DomeCellDef hex;
  hex.sides = 6;
  hex.segments = 36;
  // Eighteen shots fill three rows of six, so adding one starts a fourth row.
  const std::vector<Shot> shots = {
      {MakeBox({vec3(0.9f)}), Hex(0x8ec5f2), true, cam},
      {MakeRoundedBox({vec3(0.9f), 0.2f, 8}), Hex(0xffb3c6), true, cam},
      {MakeSphere({0.55f, 64, 32}), Hex(0xb9e769), true, cam},
      {MakeIcosphere({0.55f, 3}), Hex(0xffd166), false, cam},
      {MakeCylinder({0.4f, 1.0f, 48}), Hex(0xcdb4db), true, cam},
      {MakeCone({0.45f, 1.0f, 48}), Hex(0xffa69e), false, cam},
      {MakeCapsule({0.3f, 1.2f, 48, 12}), Hex(0x9de0ad), true, cam},
      {MakeTorus({0.45f, 0.18f, 64, 32}), Hex(0xf7a072), true, cam},
      {MakeDomeCell({}), Hex(0xff8fab), false, domeCam},
      {PressedDome({}), Hex(0xff8fab), false, domeCam},
      {MakeDomeCell(hex), Hex(0x8fd3ff), false, domeCam},
      {PressedDome(hex), Hex(0x8fd3ff), false, domeCam},
      {MakeExtrusion({StarOutline(5, 0.6f, 0.27f), 0.25f, 0.05f, 4}), Hex(0xffd60a), false, cam},
      {MakeExtrusion({HeartOutline(1.1f), 0.25f, 0.06f, 4}), Hex(0xff6b81), false, cam},
      {MakeLathe(Vase()), Hex(0x90e0ef), true, cam},
      {MakeLathe(Plate()), Hex(0xf1f3f8), false, {{0.3f, 1.9f, -2.6f}, {0, 0, 0}}},
      {Pencil(), Colors::white, false, cam},
      {WavySheet(), Hex(0xa0c4ff), true, {{0.2f, 2.0f, -2.6f}, {0, 0, 0}}},
  };
  std::vector<Image> tiles;
  for (const Shot& s : shots)
    tiles.push_back(RenderMeshPreview(s.mesh, 220, s.camera, s.color, s.textured ? &checker : nullptr));
  Save(ContactSheet(tiles, 6, 8, Hex(0xffffff)), "meshes.png");
}

}  // namespace
}  // namespace vindra
