// The ad views on screen: a house-ad banner along the bottom and the full-screen house-ad
// interstitial `AdInterstitial` with its close button `btn_Close`.
#pragma once

#include <functional>

#include "platform/AdViews.h"

namespace vindra {

class GameObject;
class Transform;
class Canvas;

class WidgetAdViews : public AdViews {
 public:
  // Builds the views (hidden) on their own canvas under `parent`, which should outlive scenes.
  explicit WidgetAdViews(Transform& parent);

  void ShowBanner(float heightPixels, std::function<void()> onClick) override;
  void HideBanner() override;
  void ShowInterstitial(std::function<void()> onClose, std::function<void()> onClick) override;
  bool CloseInterstitial() override;

 private:
  void BuildBanner();
  void BuildInterstitial();

  Canvas* _canvas = nullptr;
  GameObject* _banner = nullptr;
  GameObject* _interstitial = nullptr;
  std::function<void()> _onBannerClick;
  std::function<void()> _onClose;
  std::function<void()> _onInterstitialClick;
};

}  // namespace vindra
