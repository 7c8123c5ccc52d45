// Builds the slime toy: glossy pastel blobs on a soft mat, pressed by the fingers, with swatches
// that change the slime's texture.
#include "toys/Game_20/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/DomeCell.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Sprites.h"
#include "toys/Game_20/DeformerMesh.h"
#include "toys/Game_20/MeshDeformInput.h"
#include "toys/Kit/SwatchPicker.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

struct BlobDef {
  const char* name;
  vec3 position;
  float scale;  // uniform: the deformer reads x
  float yawDegrees;
  Color tint;
  int segments;  // around the rim
  int rings;     // from the top to the rim
};

// About 1500 vertices for the big blob and 900 for the small ones: dents stay smooth and the
// spring step of all three stays well inside a frame's budget.
constexpr std::array<BlobDef, 3> kBlobs{{
    {"LilacSlime", {0.0f, -0.02f, -1.1f}, 1.3f, 0, Hex(0xbfa3f2), 64, 24},
    {"MintSlime", {-0.95f, -0.02f, 1.45f}, 0.82f, 40, Hex(0x93dcc2), 48, 18},
    {"PeachSlime", {1.0f, -0.02f, 1.75f}, 0.78f, 75, Hex(0xffb39e), 48, 18},
}};

struct SlimeTexture {
  const char* button;
  std::shared_ptr<Texture> texture;
};

std::array<SlimeTexture, 3> MakeSlimeTextures() {
  SpeckleDef speckle;
  speckle.seed = 20;
  speckle.base = Hex(0xf1ebe3);  // a warm cream with cocoa and lilac specks
  speckle.baseVariation = 0.06f;
  speckle.speckleColors = {Hex(0xffffff), Hex(0xb8a8cf), Hex(0xb89a86)};
  speckle.count = 220;
  speckle.minRadius = 1.2f;
  speckle.maxRadius = 3.0f;

  SpeckleDef glitter;
  glitter.seed = 21;
  glitter.base = Hex(0xe4def0);
  glitter.baseVariation = 0.04f;
  glitter.speckleColors = {Hex(0xffffff), Hex(0xffd66e), Hex(0xff9fcf), Hex(0x8fd0ff)};
  glitter.count = 900;
  glitter.minRadius = 0.8f;
  glitter.maxRadius = 1.7f;
  glitter.minOpacity = 0.8f;
  glitter.maxOpacity = 1.0f;

  // Clear slime: smooth and light, with a few air bubbles in it.
  SpeckleDef clear;
  clear.seed = 22;
  clear.base = Hex(0xfbfaff);
  clear.baseVariation = 0.02f;
  clear.speckleColors = {Hex(0xd6cfe6)};
  clear.count = 45;
  clear.minRadius = 2.5f;
  clear.maxRadius = 6.0f;
  clear.minOpacity = 0.35f;
  clear.maxOpacity = 0.55f;

  return {{{"btn_Speckle", Texture::Make(MakeSpeckleTexture(speckle), "slime_speckle")},
           {"btn_Glitter", Texture::Make(MakeSpeckleTexture(glitter), "slime_glitter")},
           {"btn_Clear", Texture::Make(MakeSpeckleTexture(clear), "slime_clear")}}};
}

// White so that each blob's vertex colour tints it; a faint emission lifts the shadows the way
// light scattered inside soft slime does.
std::shared_ptr<Material> MakeSlimeMaterial(std::shared_ptr<Texture> texture) {
  auto material = Material::Make("Slime", Colors::white);
  material->mainTexture = std::move(texture);
  material->textureScale = {2, 2};
  material->SetFloat("_Glossiness", 0.88f);
  material->SetColor("_EmissionColor", Hex(0x1a1620));
  return material;
}

// The mat catches presses between the blobs, so they neither dent nor pause the squish.
void MakeMat() {
  const vec3 size{4.8f, 0.3f, 9.0f};
  auto material = Material::Make("Mat", Hex(0xb9c5ec));
  material->SetFloat("_Glossiness", 0.25f);
  MeshRenderer* mat = MakeMeshObject("Mat", MakeRoundedBox({size, 0.15f, 4}), material);
  mat->transform().SetPosition({0, -size.y / 2, 0});
  mat->gameObject().AddComponent<BoxCollider>()->SetSize(size);
}

// A dome standing on the mat, its top up; its collider keeps the rest shape.
void MakeBlob(const BlobDef& def, std::shared_ptr<Material> material) {
  MeshData dome = MakeDomeCell({1.0f, 0.62f, 0, def.segments, def.rings, true, false});
  dome.colors.assign(dome.vertices.size(), def.tint);
  auto restShape = std::make_shared<const MeshData>(dome);
  MeshRenderer* blob = MakeMeshObject(def.name, std::move(dome), std::move(material));
  Transform& t = blob->transform();
  t.SetPosition(def.position);
  t.SetEulerAngles({90, def.yawDegrees, 0});
  t.SetLocalScale(vec3(def.scale));
  blob->gameObject().AddComponent<MeshCollider>()->SetSharedMesh(std::move(restShape));
  blob->gameObject().AddComponent<DeformerMesh>();
}

MeshDeformInput* MakeInput(std::shared_ptr<Material> slime) {
  GameObject* go = GameObject::Create("MeshDeformInput");
  auto* audio = go->AddComponent<AudioSource>();
  audio->clip = Clips::Get("squish_loop");
  audio->SetLoop(true);
  audio->SetVolume(0.8f);
  auto* input = go->AddComponent<MeshDeformInput>();
  input->maSlime = std::move(slime);
  input->_audio = audio;
  return input;
}

// A round bead of slime in a light tint of the big blob, showing the texture at the size it has
// on the blob, shaded and glossed as if lit from the top left like the blobs.
std::shared_ptr<Texture> MakeSwatch(const SlimeTexture& option, int size) {
  const Image& source = option.texture->GetImage();
  const Color tint = Math::Lerp(Colors::white, kBlobs[0].tint, 0.55f);
  const float radius = size * 0.5f;
  Image swatch = MakeImage(size, size, [&](int x, int y) {
    const vec2 p = (vec2(x + 0.5f, y + 0.5f) - vec2(radius)) / radius;  // -1..1, y up
    const float height = std::sqrt(std::max(0.0f, 1 - glm::dot(p, p)));
    const float light = 0.84f + 0.16f * height - 0.06f * (p.x - p.y);
    const vec2 glint = p - vec2(-0.35f, 0.4f);
    const float gloss = 0.7f * std::exp(-14 * glm::dot(glint, glint));
    Color c = source.GetPixel(x % source.width, y % source.height) * tint * light;
    c = Math::Lerp(c, Colors::white, gloss);
    c.a = std::clamp(radius - glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(radius)), 0.0f, 1.0f);
    return c;
  });
  return Texture::Make(std::move(swatch), std::string(option.button) + " swatch");
}

// One round button per texture; a ring marks the one the slime wears.
void MakeTexturePicker(MeshDeformInput& input, const std::array<SlimeTexture, 3>& options) {
  std::vector<SwatchChoice> choices;
  for (const SlimeTexture& option : options)
    choices.push_back({option.button, MakeSwatch(option, 76), [input = Ref<MeshDeformInput>(&input), texture = option.texture] {
                         if (input) input->ChangeTexture(texture);
                       }});
  MakeSwatchPicker("SlimeCanvas", "TexturePicker", std::move(choices));
}

}  // namespace

void BuildSlimeScene(Scene&) {
  ToyStageDef stage;
  stage.camera.position = {0, 5.6f, -7.4f};
  // Aimed in front of the blobs, so that they ride up clear of the swatches at 9:16 and at 3:4.
  stage.camera.lookAt = {0, 0, -1.0f};
  stage.camera.fieldOfView = 44;
  stage.light.eulerDegrees = {58, -28, 0};
  stage.backdropTop = Hex(0xe6e2fb);
  stage.backdropBottom = Hex(0xfde9f0);
  MakeToyStage(stage);
  MakeMat();

  const std::array<SlimeTexture, 3> textures = MakeSlimeTextures();
  std::shared_ptr<Material> slime = MakeSlimeMaterial(textures[0].texture);
  for (const BlobDef& blob : kBlobs) MakeBlob(blob, slime);

  MeshDeformInput* input = MakeInput(slime);
  MakeTexturePicker(*input, textures);
}

}  // namespace vindra
