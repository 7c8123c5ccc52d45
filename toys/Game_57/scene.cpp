// Builds the bubble sheet: three silicone sheets pierced under their bubbles, the rainbow one shown
// first; below them the sheet picker with the rainbow button, and the colour swatches.
#include "toys/Game_57/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/ColorBands.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/PiercedSlab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_57/Bubble.h"
#include "toys/Game_57/BubbleController.h"
#include "toys/Game_57/BubbleSheets.h"
#include "toys/Kit/PressDome.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

using game57::Bubble;
using game57::BubbleController;
using game57::BubbleSheet;

// The touch ray tests this layer alone, so the sheet's body cannot stop it before it reaches a
// bubble.
constexpr int kBubbleLayer = 9;
constexpr float kSheetY = 0.95f;
constexpr float kThickness = 0.1f;
constexpr float kDomeHeight = 0.75f;  // of the unit dome, whose rim stands on z = 0.05

// Top row first. The body's bands, the icon's arcs and the controller's row colours all take this
// order, and the controller's array has room for exactly six.
constexpr std::array<unsigned, 6> kRainbow{0xf59ab0, 0xffb98f, 0xffe08a, 0x9edba5, 0x8fc3f2, 0xb9a3f0};

// None of these is white, because a white body tells the controller that the default sheet wears
// its rainbow.
constexpr std::array<Swatch, 6> kSwatches{{{"Swatch_Coral", 0xff9eb2},
                                           {"Swatch_Peach", 0xffbf8f},
                                           {"Swatch_Lemon", 0xffe27a},
                                           {"Swatch_Mint", 0x93dcb8},
                                           {"Swatch_Sky", 0x8cc2f5},
                                           {"Swatch_Lilac", 0xbfa8f2}}};

// The body's bands follow the rows, each a paler tint of its bubbles' colour.
std::shared_ptr<Texture> RainbowTexture(const BubbleSheet& sheet) {
  // Colours and heights pair up by index, so the sheet passed here must have as many rows as
  // kRainbow has colours.
  ColorBandsDef bands{8, 256, {}, RowBands(sheet)};
  for (unsigned rgb : kRainbow) bands.colors.push_back(Math::Lerp(Hex(rgb), Colors::white, 0.3f));
  return Texture::Make(MakeColorBands(bands), "Rainbow bands");
}

void MakeBubble(Transform& holder, const std::shared_ptr<Mesh>& dome, const std::shared_ptr<Material>& material,
                vec2 centre, int index) {
  MeshRenderer* bubble = MakeMeshObject("Bubble_" + std::to_string(index), dome, material, &holder);
  // Puts the rim level with z = kThickness / 2. The rim lies at 0.05 in the dome's own space, or
  // 0.01075 once scaled by 0.215, so the origin goes to 0.05 - 0.01075 = 0.03925.
  bubble->transform().SetLocalPosition({centre, kThickness / 2 - Bubble::kFloor * game57::kBubbleRadius});
  bubble->transform().SetLocalScale(vec3(game57::kBubbleRadius));
  bubble->gameObject().SetLayer(kBubbleLayer);
  auto* collider = bubble->gameObject().AddComponent<BoxCollider>();
  // The size is in the dome's own units, before scaling. Two units across become 0.43, less than
  // the 0.56 pitch and the 0.485 hexagonal row step, so neighbouring boxes do not overlap.
  collider->SetSize({2, 2, 2 * kDomeHeight});  // the released dome and the sunken one behind
  collider->SetCenter({0, 0, Bubble::kFloor});
  bubble->gameObject().AddComponent<Bubble>();
}

// Builds body, then holder, then bubbles. FillBubbles depends on this nesting and on the holder
// being the body's first child.
GameObject* MakeSheet(const BubbleSheet& def, const std::shared_ptr<Mesh>& dome) {
  PiercedSlabDef slab{def.outline, {}, kThickness, 24, 6};
  // The hole has the radius the unit dome is scaled to, so rim and hole meet; changing one without
  // the other would leave a gap or an overlap.
  for (const vec2& c : def.bubbles) slab.holes.push_back({c, game57::kBubbleRadius});
  auto material = Material::Make(def.name + " body", def.body);
  material->SetFloat("_Glossiness", 0.3f);
  MeshRenderer* body = MakeMeshObject(def.name, MakePiercedSlab(slab), material);
  body->transform().SetPosition({0, kSheetY, 0});
  GameObject* holder = GameObject::Create("Bubbles");
  holder->transform().SetParent(&body->transform(), false);
  // Until the controller colours them, the bubbles share the body's colour.
  auto bubbles = Material::Make(def.name + " bubbles", def.body);
  // Added in the layout's order, top row first, because the row colours are later given out by
  // child order.
  for (size_t i = 0; i < def.bubbles.size(); ++i)
    MakeBubble(holder->transform(), dome, bubbles, def.bubbles[i], static_cast<int>(i));
  return &body->gameObject();
}

std::shared_ptr<Texture> SheetIcon(const BubbleSheet& sheet, int size) {
  Image icon(size, size, Colors::clear);
  // One sheet unit becomes a fifth of the icon: 13.6 pixels at size 68. The widest outline reaches
  // about 2.22 units from the centre, or 30 pixels, and so stays within the 34 available.
  const float scale = size * 0.2f;
  std::vector<vec2> outline;
  for (const vec2& p : sheet.outline) outline.push_back(vec2(size / 2.0f) + p * scale);
  FillPolygon(icon, outline, {Colors::white});
  for (const vec2& c : sheet.bubbles)
    FillCircle(icon, vec2(size / 2.0f) + c * scale, game57::kBubbleRadius * scale, {Hex(0xc4b2e6)});
  return Texture::Make(std::move(icon), sheet.name + " icon");
}

std::shared_ptr<Texture> RainbowIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // The first colour takes the outermost arc, and the radius shrinks from 0.4 to 0.14 of the
  // icon's size over the six.
  for (size_t i = 0; i < kRainbow.size(); ++i)
    DrawArc(icon, vec2(0.5f, 0.3f) * s, (0.4f - 0.052f * i) * s, 0, 180, 0.06f * s, {Hex(kRainbow[i])});
  return Texture::Make(std::move(icon), "Rainbow icon");
}

// Expects sheets in the order of BubbleSheets(), since button i shows layout i and switches to
// sheets[i]. The listeners keep a reference to the controller, so it must live as long as the
// buttons can be pressed.
void MakeControls(BubbleController& controller, const std::vector<GameObject*>& sheets) {
  Canvas* canvas = CreateCanvas("BubbleSheetCanvas");
  const Placement lower{{0.5f, 0}, {0.5f, 0}, {0, 190}, {668, 104}};
  const Placement upper{{0.5f, 0}, {0.5f, 0}, {0, 310}, {440, 104}};
  UiImage* swatches = MakeTray("SwatchTray", canvas->transform(), lower);
  UiImage* picker = MakeTray("SheetTray", canvas->transform(), upper);

  const std::vector<BubbleSheet>& defs = game57::BubbleSheets();
  for (size_t i = 0; i < defs.size(); ++i) {
    // The three buttons stand at -150, -54 and 42. A fourth would land at 138 and cover the
    // rainbow button at 150.
    const Placement at{{0.5f, 0.5f}, {0.5f, 0.5f}, {-150 + static_cast<float>(i) * 96, 0}, {80, 80}};
    Button* button = MakeButton("btn_" + defs[i].name, picker->transform(), at, Hex(0xf4eefc), 40);
    MakeIconImage("icon", button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {68, 68}}, SheetIcon(defs[i], 68));
    button->onClick.AddListener([&controller, sheet = Ref<GameObject>(sheets[i])] {
      if (sheet) controller.Button_ChangeFidget(sheet.Get());
    });
  }
  Button* rainbow = MakeButton("btn_TypeDefault", picker->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {150, 0}, {80, 80}},
                               Colors::white, 40);
  MakeIconImage("icon", rainbow->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {66, 66}}, RainbowIcon(66));
  rainbow->onClick.AddListener([&controller] { controller.Button_ChangeTexture(); });
  // Lets the controller hide this button on sheets other than the default one. It needs no hiding
  // here, as the default sheet is shown first.
  controller.btn_TypeDefault = &rainbow->gameObject();

  MakeSwatchRow(swatches->transform(), kSwatches, [&controller](const UiImage* image) { controller.Button_ChangeColor(image); });
}

}  // namespace

void BuildBubbleSheetScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 1.1f, 12.5f}, {0, 0.1f, 0}, 40, Hex(0xf1eefb)};
  stage.light.eulerDegrees = {40, 200, 0};
  stage.backdropTop = Hex(0xe4ecfb);
  stage.backdropBottom = Hex(0xfdeef2);
  Camera* camera = MakeToyStage(stage);

  // The layer must have its name before GetMask looks it up by that name below.
  LayerMask::SetLayerName(kBubbleLayer, "Bubble");
  // One mesh serves every bubble of every sheet. It is shaped with the same floor that Bubble
  // mirrors about and that MakeBubble uses to place the rim.
  const std::shared_ptr<Mesh> dome = MakePressDome(kDomeHeight, Bubble::kFloor);
  std::vector<GameObject*> sheets;
  for (const BubbleSheet& def : game57::BubbleSheets()) sheets.push_back(MakeSheet(def, dome));

  GameObject* holder = GameObject::Create("BubbleSheet");
  auto* controller = holder->AddComponent<BubbleController>();
  controller->Configure(*camera, LayerMask::GetMask({"Bubble"}), 100);
  controller->_audioSource = holder->AddComponent<AudioSource>();
  controller->_audioClip = Clips::Get("pop");
  // MakeSheet names each object after its layout, so this matches sheets[0], and
  // Button_ChangeFidget recognises the default sheet by it.
  controller->nameDefaultStart = game57::BubbleSheets()[0].name;
  controller->_currentFidgetBubble = sheets[0];
  controller->_texture7Color = RainbowTexture(game57::BubbleSheets()[0]);
  controller->_textureDefault = Texture::Make(Image(4, 4, Colors::white), "Plain");
  for (size_t i = 0; i < kRainbow.size(); ++i) controller->colors[i] = Hex(kRainbow[i]);
  // The controller's Start colours the bubbles but does not touch the body's texture, so the
  // rainbow has to be put on the body here.
  sheets[0]->GetComponent<MeshRenderer>()->GetMaterial().mainTexture = controller->_texture7Color;
  // Leaves only the default sheet active, matching _currentFidgetBubble; each later switch hides
  // one sheet and shows another.
  for (size_t i = 1; i < sheets.size(); ++i) sheets[i]->SetActive(false);
  MakeControls(*controller, sheets);
}

}  // namespace vindra
