// Builds the boot scene.
#include "core/BootScene.h"

#include "core/BootMgr.h"
#include "core/CrashReportInit.h"
#include "core/LoadingSceneMgr.h"
#include "data/DataAPIController.h"
#include "data/DataBaseModel.h"
#include "data/GameSettingMgr.h"
#include "data/RemoteController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SceneKit.h"
#include "engine/procedural/Icons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "platform/AdNetworkSystem.h"
#include "platform/WidgetAdViews.h"
#include "services/AdsControl.h"
#include "services/AnalyticsMgr.h"
#include "services/SoundBase.h"
#include "ui/BackButtonHandler.h"
#include "ui/DialogManager.h"
#include "ui/ShellStyle.h"
#include "ui/ShellTemplates.h"
#include "ui/UISplash.h"
#include "ui/ViewMgr.h"

namespace vindra {

namespace {

// Canvases over every scene's own widgets, bottom to top.
constexpr int kViewsOrder = 10;
constexpr int kDialogsOrder = 20;
constexpr int kLoadingOrder = 50;
// Above the loading canvas, so a loading screen opened during the splash stays hidden behind it.
constexpr int kSplashOrder = 60;

// Hangs the canvas under the root object, which BootMgr keeps across scene loads, so the shell's
// canvases outlive the boot scene. Passing false keeps the canvas's local placement instead of
// preserving its world position.
Canvas* MakeShellCanvas(const char* name, int order, Transform& root) {
  Canvas* canvas = CreateCanvas(name, order);
  canvas->transform().SetParent(&root, false);
  return canvas;
}

// A full-screen cover that holds the pointer while it is up.
UiImage* MakeCover(const char* name, Transform& parent, const Color& color) {
  UiImage* cover = MakePanel(name, parent, {}, color, 0);
  // The panel is made with an empty rectangle, and this call is what stretches it over its parent.
  Fill(*cover->GetComponent<RectTransform>());
  return cover;
}

// Builds the loading screen and hands its bar, labels and root object to the loader, which needs
// these pointers to show progress.
void MakeLoadingScreen(LoadingSceneMgr& loader, Transform& root) {
  Canvas* canvas = MakeShellCanvas("LoadingCanvas", kLoadingOrder, root);
  UiImage* screen = MakeCover("LoadingScreen", canvas->transform(), ShellStyle::backdropTop);
  Transform& s = screen->transform();
  MakeLabel("txt_Loading", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {600, 70}}, "Getting your toy ready",
            ShellStyle::headingSize, ShellStyle::ink, TextAnchor::MiddleCenter, true);
  MakePanel("BarTrack", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 28}}, ShellStyle::accentSoft, 14);
  // Has the same rectangle as the track and is created after it, so the fill covers the track from
  // the same edge.
  UiImage* bar = MakePanel("loadingProgressImage", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 28}},
                           ShellStyle::accent, 14);
  bar->type = UiImage::Type::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  // The start value matches the "10%" label below: a tenth of the 520-wide bar, 52 units. Change
  // the two together.
  bar->fillAmount = 0.1f;
  loader.loadingProgressImage = bar;
  loader.progressLB = MakeLabel("progressLB", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {300, 50}}, "10%",
                                ShellStyle::bodySize, ShellStyle::softInk, TextAnchor::MiddleCenter, true);
  loader.tipLB = MakeLabel("tipLB", s, {{0.5f, 0}, {0.5f, 0}, {0, 140}, {600, 120}},
                           "Tip: slow breaths make every toy feel calmer.", ShellStyle::bodySize, ShellStyle::softInk);
  loader.uiObject = &screen->gameObject();
  // Hidden once everything is built. The loader holds the pointer in uiObject, so the screen can
  // be switched on again without a search by name.
  screen->gameObject().SetActive(false);
}

// Unlike the loading screen, the splash is left active, so it covers the shell from the start.
void MakeSplash(Transform& root) {
  Canvas* canvas = MakeShellCanvas("SplashCanvas", kSplashOrder, root);
  UiImage* splash = MakeCover("UISplash", canvas->transform(), ShellStyle::paper);
  splash->gameObject().AddComponent<UISplash>();
  Transform& s = splash->transform();
  MakePanel("Logo", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {220, 220}}, ShellStyle::accent, 64);
  // Shares the logo panel's centre and is made after it, so it lies on top with a margin of (220 -
  // 130) / 2 = 45 on each side.
  MakeIconImage("icon_Logo", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {130, 130}},
                Texture::Make(MakeIcon(IconKind::Heart, 128, Colors::white), "logo"));
  MakeLabel("txt_Name", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {600, 80}}, "Vindra 3D", ShellStyle::titleSize,
            ShellStyle::ink, TextAnchor::MiddleCenter, true);
  MakeLabel("txt_Tagline", s, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -130}, {600, 50}}, "calm little toys",
            ShellStyle::bodySize, ShellStyle::softInk);
}

// Puts the managers on one object, so BootMgr's single DontDestroyOnLoad call keeps them all.
// BootMgr looks several of them up through Instance() and skips or stops where one is absent, so
// leaving one out here changes start-up without an error.
void AddManagers(GameObject& root) {
  root.AddComponent<BootMgr>();
  // Created before the controller, which is given this pointer on the next line.
  auto* model = root.AddComponent<DataBaseModel>();
  root.AddComponent<DataAPIController>()->model = model;
  root.AddComponent<GameSettingMgr>();
  root.AddComponent<AdsControl>();
  // The type is chosen here because BootMgr calls Initilize only after the home scene has loaded.
  root.AddComponent<AnalyticsMgr>()->_currentType = AnalyticsMgr::AnalyticsType::All;
  root.AddComponent<RemoteController>();
  auto* sound = root.AddComponent<SoundBase>();
  // The sound manager plays through a source on the same object, so both last equally long.
  sound->m_audioSource = root.AddComponent<AudioSource>();
  root.AddComponent<CrashReportInit>();
  root.AddComponent<BackButtonHandler>();
}

}  // namespace

// Assembles the scene in order: templates and camera first, then the root with its managers, then
// the canvases and the components that use them. The camera is not placed under the root, so it is
// not kept with the shell when scenes change.
void BuildBootScene(Scene&) {
  RegisterShellTemplates();
  MakeCamera({{0, 0, -10}, {0, 0, 0}, 40, ShellStyle::paper});

  GameObject* root = GameObject::Create("BootMgr");
  AddManagers(*root);

  Canvas* views = MakeShellCanvas("ViewCanvas", kViewsOrder, root->transform());
  // Views and dialogs get separate anchors on separate canvases, so a dialog is drawn over
  // whichever view is open.
  root->AddComponent<ViewMgr>()->anchorView = &views->transform();
  Canvas* dialogs = MakeShellCanvas("DialogCanvas", kDialogsOrder, root->transform());
  root->AddComponent<DialogManager>()->anchorView = &dialogs->transform();
  // The loader is added to the root, not to its screen, so it stays active while the screen is
  // switched off.
  MakeLoadingScreen(*root->AddComponent<LoadingSceneMgr>(), root->transform());
  MakeSplash(root->transform());
  // Hands ownership of the ad views to the network. They are built on the root, so they stay
  // available after the boot scene is gone.
  AdNetworkSystem::Network().SetViews(std::make_unique<WidgetAdViews>(root->transform()));
}

}  // namespace vindra
