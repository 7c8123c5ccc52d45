// Builds the home menu scene.
#include "ui/HomeMenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SceneKit.h"
#include "engine/procedural/Icons.h"
#include "engine/procedural/ImageCache.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetKit.h"
#include "ui/ButtonPingPong.h"
#include "ui/ButtonUI.h"
#include "ui/MySafeArea.h"
#include "ui/ShellStyle.h"
#include "ui/ToyCatalog.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// Builds the home menu in code: a camera with its backdrop, the UIMain controller, and a canvas
// holding a heart button and a scrolling two-column grid of toy cards. The cards come from
// ToyCatalog, so the catalog must be filled before the scene is built. Each card carries a
// ButtonUI that holds the name and number of the scene it stands for. Icon pictures are fetched
// from ProceduralImages under the same names that ToyCardIcons hands out for drawing ahead of
// time.
constexpr vec2 kCard{310, 250};
constexpr float kHeaderUnits = 190;  // kept clear for the home screen's title

constexpr int kCardIconPixels = 160;

// The key shared by MakeToyCard and ToyCardIcons. If the two built it differently, a picture
// prepared early would not be found under the name the card asks for. The scene "Game_63" gives
// "card icon Game_63".
std::string CardIconName(const ToyInfo& toy) { return "card icon " + toy.sceneName; }
// Captures a copy of the draw function, not the ToyInfo, so the result stays usable even if
// ToyCatalog::Set replaces the list before the drawing runs.
ImageCache::Draw CardIconDraw(const ToyInfo& toy) {
  return [draw = toy.drawIcon] { return draw(kCardIconPixels); };
}

void MakeToyCard(const ToyInfo& toy, int sceneNumber, Transform& grid) {
  Button* card = MakeButton(toy.sceneName, grid, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCard}, toy.tint, 36);
  auto* launcher = card->gameObject().AddComponent<ButtonUI>();
  launcher->nameChange = toy.sceneName;
  launcher->numberScene = sceneNumber;
  // A toy without a draw function gets a card with its label only, since calling an empty
  // std::function throws.
  if (toy.drawIcon)
    MakeIconImage("icon", card->transform(), {{0.5f, 1}, {0.5f, 1}, {0, -28}, {132, 132}},
                  Texture::Make(*ProceduralImages::Get(CardIconName(toy), CardIconDraw(toy)), toy.sceneName + " icon"),
                  Colors::white);
  MakeLabel("txt_Name", card->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 24}, {290, 56}}, toy.displayName,
            ShellStyle::bodySize, ShellStyle::ink, TextAnchor::MiddleCenter, true);
}

// A little heart beside the title that bounces with a bubble pop when pressed, just for fun.
void MakeHeartButton(Transform& area) {
  Button* button = MakeButton("btn_Heart", area, {{1, 1}, {0.5f, 0.5f}, {-64, -96}, {88, 88}}, Hex(0xffb8c9), 44);
  MakeIconImage("icon", button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -2}, {56, 56}},
                Texture::Make(*ProceduralImages::Get("heart icon", [] { return MakeIcon(IconKind::Heart, 96); }),
                              "Heart icon"));
  GameObject& heart = button->gameObject();
  auto* animator = heart.AddComponent<Animator>();
  animator->AddClip("pingpong", [](Animator& self) {
    Transform& t = self.transform();
    // Stops a pulse still running and puts the scale back to 1. Without both steps a quick second
    // press would start from a half-grown heart and settle at the wrong size. The two loops go up
    // to 1.2 and back, 0.24 seconds in all.
    Tweens::Kill(&t, false);
    t.SetLocalScale(vec3(1));
    Tweens::DOScale(t, 1.2f, 0.12f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
  });
  auto* pingPong = heart.AddComponent<ButtonPingPong>();
  pingPong->audioClip = Clips::Get("bubble_pop");
  pingPong->audioSource = heart.AddComponent<AudioSource>();
  pingPong->animator = animator;
  auto* trigger = heart.AddComponent<EventTrigger>();
  // The listeners hold a Ref and test it, so an event that arrives after the component is gone
  // does nothing.
  trigger->onPointerDown.AddListener([pingPong = Ref(pingPong)] {
    if (pingPong) pingPong->Action();
  });
  trigger->onPointerUp.AddListener([pingPong = Ref(pingPong)] {
    if (pingPong) pingPong->DeAction();
  });
}

void MakeToyGrid(Transform& canvas) {
  RectTransform* area = CreateRect("ToyArea", canvas);
  Fill(*area);
  area->gameObject().AddComponent<MySafeArea>();
  MakeHeartButton(area->transform());
  // The viewport catches drags in the gaps between cards, so the whole area scrolls.
  UiImage* viewport = MakePanel("Viewport", area->transform(), {}, Color(1, 1, 1, 0), 0);
  RectTransform* vp = viewport->GetComponent<RectTransform>();
  Fill(*vp);
  // Pulls only the top edge down, by 190 units, so cards scrolled upward are clipped below the
  // title.
  vp->SetOffsetMax({0, -kHeaderUnits});
  viewport->gameObject().AddComponent<RectMask2D>();
  RectTransform* content = CreateRect("Content", viewport->transform());
  // Anchors and pivot lie on the viewport's top edge, so any height the content takes on extends
  // downward from there.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 0};
  auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
  // Two cards of 310 and one gap of 28 take 648 units across.
  grid->cellSize = kCard;
  grid->spacing = {28, 28};
  grid->constraintCount = 2;
  grid->padding = {0, 0, 12, 120};
  grid->childAlignment = TextAnchor::UpperCenter;
  auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = vp;

  SceneManager& scenes = Engine::Get().scenes;
  for (const ToyInfo& toy : ToyCatalog::All()) {
    int number = scenes.IndexOf(toy.sceneName);
    // A toy whose scene has no number is left out, as its card would have nothing to open.
    if (number >= 0) MakeToyCard(toy, number, content->transform());
  }
}

}  // namespace

void BuildHomeMenuScene(Scene&) {
  Camera* camera = MakeCamera({{0, 0, -10}, {0, 0, 0}, 40, ShellStyle::backdropTop});
  MakeBackdrop(*camera, ShellStyle::backdropTop, ShellStyle::backdropBottom);
  GameObject::Create("UIMain")->AddComponent<UIMain>();
  Canvas* canvas = CreateCanvas("MenuCanvas", 0);
  MakeToyGrid(canvas->transform());
}

// Leaves out toys without a draw function, as MakeToyCard does, but does not check for a scene
// number, so it may list an icon that no card shows.
std::vector<ImageCache::NamedDraw> ToyCardIcons() {
  std::vector<ImageCache::NamedDraw> icons;
  for (const ToyInfo& toy : ToyCatalog::All())
    if (toy.drawIcon) icons.emplace_back(CardIconName(toy), CardIconDraw(toy));
  return icons;
}

}  // namespace vindra
