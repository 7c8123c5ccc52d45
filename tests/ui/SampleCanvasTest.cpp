// Draws a sample canvas with the GL back-end to /tmp/ui-sample.png; run by hand to look at it:
//   test_ui --gtest_also_run_disabled_tests --gtest_filter='*SampleCanvas*'
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/procedural/Icons.h"
#include "engine/render/GlBackend.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// Builds a 720 × 1280 canvas of sample widgets, renders it through an offscreen GL context and
// writes the pixels to a PNG. The test makes the context first, then the backend that draws in it,
// then the render system with the canvas overlay, and calls Build after that. Build works from
// back to front, so the order of its calls decides what covers what. Its helpers place widgets by
// their centre, on the canvas unless a parent is given.
constexpr Color kInk = Hex(0x3b3f5c), kAccent = Hex(0x7c83f2), kPaper = Hex(0xfdfbff);
constexpr Color kPastels[] = {Hex(0xf4a6b8), Hex(0x9fdcc4), Hex(0xf7cf7e), Hex(0xaeb2f2), Hex(0x92cdef), Hex(0xc9b3f0)};

class SampleCanvas : public UiTest {
 protected:
  // Centred ink text that takes no raycasts, so a label does not catch a press meant for the
  // widget behind it.
  Text* Label(const std::string& text, vec2 centre, vec2 size, float fontSize, Transform* parent = nullptr) {
    auto* label = Widget<Text>("txt", centre, size, parent);
    label->text = text;
    label->fontSize = fontSize;
    label->color = kInk;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
  }
  UiImage* Rounded(vec2 centre, vec2 size, int radius, Color color, Transform* parent = nullptr) {
    UiImage* image = Widget("panel", centre, size, parent);
    image->SetSprite(UiSprites::RoundedRect(radius));
    image->color = color;
    return image;
  }
  // The shadow reaches 12 units past the panel on each side, hence a size 24 larger both ways: a
  // 640 × 520 card gets a 664 × 544 shadow, dropped by 6 units. Call this before making the panel,
  // or the shadow covers it.
  void Shadowed(vec2 centre, vec2 size, int radius) {
    Widget("shadow", centre + vec2(0, -6), size + vec2(24), nullptr)->SetSprite(UiSprites::SoftShadow(radius, 12));
    // The null parent made the shadow the canvas's newest child, so the last index finds it again
    // for its colour.
    canvas->transform().GetChild(canvas->transform().ChildCount() - 1)->gameObject().GetComponent<UiImage>()->color =
        Hex(0x2a2d4a, 0.18f);
  }
  void IconButton(IconKind kind, vec2 centre) {
    // The radius is half the 88-unit side, which rounds the panel into a circle.
    Rounded(centre, {88, 88}, 44, kPaper)->gameObject().AddComponent<Button>();
    UiImage* icon = Widget("icon", centre, {52, 52});
    icon->sprite = Texture::Make(MakeIcon(kind, 104), "icon", {true, true, false});
    icon->color = kAccent;
  }

  void Build() {
    Widget("background", {360, 640}, {720, 1280})->color = Hex(0xeef0fb);
    Label("Toy Box", {360, 1190}, {600, 80}, 56)->bold = true;
    // The centres fall at x = 96, 208 and 320, which leaves 24 units between buttons.
    for (int i = 0; i < 3; ++i) IconButton(std::array{IconKind::Home, IconKind::SoundOn, IconKind::VibrationOn}[i], {96 + 112 * i, 1080});

    Shadowed({360, 730}, {640, 520}, 32);
    UiImage* card = Rounded({360, 730}, {640, 520}, 32, kPaper);
    RectTransform* grid = CreateRect("grid", card->transform());
    // Stretched across the card's top edge with the pivot up there too, so the grid grows
    // downwards from that edge.
    grid->anchorMin = {0, 1};
    grid->anchorMax = vec2(1);
    grid->pivot = {0.5f, 1};
    grid->sizeDelta = vec2(0);
    auto* layout = grid->gameObject().AddComponent<GridLayoutGroup>();
    layout->cellSize = {180, 140};
    layout->spacing = {24, 24};
    layout->padding = {22, 22, 30, 30};
    // Three columns take 3 × 180 + 2 × 24 + 2 × 22 = 632 units, just inside the card's 640.
    layout->constraintCount = 3;
    const char* names[] = {"Pop It", "Spinner", "Slime", "Glass", "Dominoes", "Xylophone"};
    for (int i = 0; i < 6; ++i) {
      UiImage* toy = CreateWidget<UiImage>("btn_Toy", grid->transform());
      toy->SetSprite(UiSprites::RoundedRect(28));
      toy->color = kPastels[i];
      toy->gameObject().AddComponent<Button>();
      Text* name = CreateWidget<Text>("txt_Name", toy->transform());
      name->GetComponent<RectTransform>()->StretchToParent();
      name->text = names[i];
      name->fontSize = 28;
      name->color = kInk;
      name->alignment = TextAnchor::MiddleCenter;
    }

    Label("Loading... 60%", {360, 400}, {600, 40}, 28);
    Rounded({360, 350}, {560, 28}, 14, Hex(0xdcdff5));
    // Lies exactly over the trough and shows 0.6 of its width, 336 of 560 units, to agree with the
    // label's 60%.
    UiImage* fill = Rounded({360, 350}, {560, 28}, 14, kAccent);
    fill->type = UiImage::Type::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0.6f;

    UiImage* timer = Widget("radial", {600, 230}, {90, 90});
    timer->SetSprite(UiSprites::Circle());
    timer->type = UiImage::Type::Filled;
    timer->fillAmount = 0.7f;
    timer->color = kPastels[0];

    UiImage* box = Rounded({110, 230}, {56, 56}, 14, kAccent);
    UiImage* check = Widget("checkmark", {28, 28}, {44, 44}, &box->transform());
    check->SetSprite(UiSprites::Checkmark());
    box->gameObject().AddComponent<Toggle>()->graphic = check;
    Label("Vibration", {250, 230}, {200, 40}, 28)->alignment = TextAnchor::MiddleLeft;

    UiImage* track = Rounded({360, 120}, {560, 16}, 8, Hex(0xdcdff5));
    auto* slider = track->gameObject().AddComponent<Slider>();
    RectTransform* fillArea = CreateRect("Fill Area", track->transform());
    fillArea->StretchToParent();
    UiImage* sliderFill = CreateWidget<UiImage>("Fill", fillArea->transform());
    sliderFill->SetSprite(UiSprites::RoundedRect(8));
    sliderFill->color = kAccent;
    // With no size of its own the fill spans just its anchors, which the slider moves with the
    // value.
    sliderFill->GetComponent<RectTransform>()->sizeDelta = vec2(0);
    RectTransform* handle = CreateWidget<UiImage>("Handle", track->transform())->GetComponent<RectTransform>();
    handle->GetComponent<UiImage>()->SetSprite(UiSprites::Circle());
    // The slider stretches the handle over the track's height, so 28 is added to the track's 16
    // and the circle comes out 44 × 44.
    handle->sizeDelta = {44, 28};
    slider->fillRect = sliderFill->GetComponent<RectTransform>();
    slider->handleRect = handle;
    slider->SetValueWithoutNotify(0.35f);
  }

  // Members, so that they outlive the engine's render system, which TearDown removes.
  std::unique_ptr<OffscreenContext> context;
  // Declared after the context and so destroyed before it, while there is still a context to
  // release GL objects in.
  std::unique_ptr<GlBackend> backend;
};

TEST_F(SampleCanvas, DISABLED_WritesAPicture) {
  context = OffscreenContext::Create({720, 1280});
  if (!context) GTEST_SKIP() << "EGL gives no offscreen context on this machine";
  backend = GlBackend::Create();
  ASSERT_TRUE(backend);
  InstallCanvasOverlay(engine->AddSystem<RenderSystem>(*backend));
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  Build();
  Frames(2);
  Image image;
  ASSERT_TRUE(backend->ReadPixels(image));
  EXPECT_TRUE(WritePng(image, "/tmp/ui-sample.png"));
}

}  // namespace
}  // namespace vindra::test
