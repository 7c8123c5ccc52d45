// Ad views with nothing drawn: they keep what would be on screen and let a test act as the user.
#pragma once

#include <functional>

#include "platform/AdViews.h"

namespace vindra {

class HeadlessAdViews : public AdViews {
 public:
  void ShowBanner(float heightPixels, std::function<void()> onClick) override;
  void HideBanner() override;
  void ShowInterstitial(std::function<void()> onClose, std::function<void()> onClick) override;
  bool CloseInterstitial() override;

  bool BannerVisible() const { return _bannerVisible; }
  float BannerHeight() const { return _bannerHeight; }
  bool InterstitialShowing() const { return static_cast<bool>(_onClose); }

  // The user's other actions (closing is CloseInterstitial); false when there is nothing to press.
  bool ClickBanner();
  bool ClickInterstitial();

 private:
  bool _bannerVisible = false;
  float _bannerHeight = 0;
  std::function<void()> _onBannerClick;
  std::function<void()> _onClose;
  std::function<void()> _onInterstitialClick;
};

}  // namespace vindra
