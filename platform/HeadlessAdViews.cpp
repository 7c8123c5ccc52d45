// Ad views that only keep their state.
#include "platform/HeadlessAdViews.h"

#include <utility>

namespace vindra {

// Showing an ad stores its state and callbacks, and the click and close methods run those
// callbacks as a user's press would. Showing again replaces what was stored. An interstitial
// counts as showing while its close callback is set.
void HeadlessAdViews::ShowBanner(float heightPixels, std::function<void()> onClick) {
  _bannerVisible = true;
  _bannerHeight = heightPixels;
  _onBannerClick = std::move(onClick);
}

void HeadlessAdViews::HideBanner() {
  _bannerVisible = false;
  _onBannerClick = nullptr;
}

void HeadlessAdViews::ShowInterstitial(std::function<void()> onClose, std::function<void()> onClick) {
  _onClose = std::move(onClose);
  _onInterstitialClick = std::move(onClick);
}

bool HeadlessAdViews::CloseInterstitial() {
  if (!_onClose) return false;
  // Taken out before the call, so onClose may show another interstitial without losing it.
  auto onClose = std::exchange(_onClose, nullptr);
  _onInterstitialClick = nullptr;
  onClose();
  return true;
}

bool HeadlessAdViews::ClickBanner() {
  if (!_bannerVisible || !_onBannerClick) return false;
  _onBannerClick();
  return true;
}

bool HeadlessAdViews::ClickInterstitial() {
  if (!_onInterstitialClick) return false;
  // A click does not close the interstitial.
  _onInterstitialClick();
  return true;
}

}  // namespace vindra
