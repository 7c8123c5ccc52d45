// Building and driving the ad widgets.
#include "platform/WidgetAdViews.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/procedural/Icons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"

namespace vindra {

namespace {
// Builds a banner and a full-screen interstitial once, hidden, on one shared canvas; later calls
// only show, hide or resize them. Button listeners are attached at build time and read the stored
// callbacks when pressed, so each Show call can supply new ones. While the interstitial is up,
// input is withheld from the app; CloseInterstitial gives it back and then runs the close
// callback.
constexpr int kAdCanvasOrder = 40;  // above views and dialogs, below the loading screen and splash
}

WidgetAdViews::WidgetAdViews(Transform& parent) {
  _canvas = CreateCanvas("AdCanvas", kAdCanvasOrder);
  _canvas->transform().SetParent(&parent, false);
  BuildBanner();
  BuildInterstitial();
}

void WidgetAdViews::BuildBanner() {
  // The height of 100 is provisional: ShowBanner sets the real one before the bar is switched on.
  UiImage* bar = MakePanel("AdBanner", _canvas->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 0}, {720, 100}}, Hex(0xfdf6ec), 0);
  _banner = &bar->gameObject();
  MakeLabel("txt_Ad", bar->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {680, 60}},
            "Ad · Vindra 3D — more calm little toys", 24, Hex(0x7a6a58));
  bar->gameObject().AddComponent<Button>()->onClick.AddListener([this] {
    if (_onBannerClick) _onBannerClick();
  });
  _banner->SetActive(false);
}

void WidgetAdViews::BuildInterstitial() {
  // Full screen and catching the pointer: nothing under an ad may be pressed.
  UiImage* cover = MakePanel("AdInterstitial", _canvas->transform(), {}, Color(0.12f, 0.13f, 0.2f, 0.92f), 0);
  Fill(*cover->GetComponent<RectTransform>());
  // The card, texts and buttons are children of the cover, so switching this one object shows or
  // hides the whole ad.
  _interstitial = &cover->gameObject();
  Transform& root = cover->transform();
  MakePanel("Card", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {560, 720}}, Hex(0xfff8f0), 40);
  MakeLabel("txt_Title", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {520, 80}}, "Vindra 3D", 56, Hex(0x3b3552),
            TextAnchor::MiddleCenter, true);
  MakeLabel("txt_Body", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {480, 260}},
            "Pop, spin, squish and slice — forty calm toys for a busy day.", 32, Hex(0x5b5570));
  Button* open = MakeButton("btn_Open", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {320, 96}}, Hex(0x8f86ff), 48);
  MakeLabel("txt_Open", open->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 96}}, "Have a look", 34,
            Colors::white, TextAnchor::MiddleCenter, true);
  // A press here runs the click callback but leaves the ad up; it still has to be closed.
  open->onClick.AddListener([this] {
    if (_onInterstitialClick) _onInterstitialClick();
  });
  Button* close = MakeButton("btn_Close", root, {{1, 1}, {1, 1}, {-36, -60}, {88, 88}}, Colors::white, 44);
  MakeIconImage("icon_Close", close->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48}},
                Texture::Make(MakeIcon(IconKind::Close, 96, Hex(0x3b3552)), "icon_close"));
  close->onClick.AddListener([this] { CloseInterstitial(); });
  _interstitial->SetActive(false);
}

bool WidgetAdViews::CloseInterstitial() {
  // With no ad up this returns false and runs no callback, so a second close does nothing.
  if (!_interstitial->ActiveSelf()) return false;
  _interstitial->SetActive(false);
  Engine::Get().input.SetWithheld(false);
  // The callback is taken out before it runs, so it fires once. Hiding the ad and releasing input
  // come first, so a callback that shows another interstitial keeps its new callbacks and its hold
  // on the input.
  if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
  return true;
}

void WidgetAdViews::ShowBanner(float heightPixels, std::function<void()> onClick) {
  _onBannerClick = std::move(onClick);
  // The bar is sized in canvas units: 150 pixels at a scale of 1.5 give 100 units. The lower bound
  // avoids dividing by a zero scale.
  float units = heightPixels / std::max(1e-3f, _canvas->ScaleFactor());
  _banner->GetComponent<RectTransform>()->sizeDelta = {720, units};
  _banner->SetActive(true);
}

void WidgetAdViews::HideBanner() { _banner->SetActive(false); }

void WidgetAdViews::ShowInterstitial(std::function<void()> onClose, std::function<void()> onClick) {
  _onClose = std::move(onClose);
  _onInterstitialClick = std::move(onClick);
  _interstitial->transform().SetAsLastSibling();
  _interstitial->SetActive(true);
  Engine::Get().input.SetWithheld(true);  // the ad covers the app: its fingers are the ad's
}

}  // namespace vindra
