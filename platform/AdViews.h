// What the ad network puts on screen: the bottom banner and the full-screen interstitial. The
// widget version plugs in here; HeadlessAdViews stands in until then and in tests.
#pragma once

#include <functional>

namespace vindra {

class AdViews {
 public:
  virtual ~AdViews() = default;
  // The banner along the bottom edge, `heightPixels` tall; `onClick` when the user taps it.
  virtual void ShowBanner(float heightPixels, std::function<void()> onClick) = 0;
  virtual void HideBanner() = 0;
  // The full-screen view `AdInterstitial`: its close button `btn_Close` hides it and then calls
  // `onClose`; a tap on the ad itself calls `onClick`.
  virtual void ShowInterstitial(std::function<void()> onClose, std::function<void()> onClick) = 0;
  // Takes the interstitial down as its close button does, `onClose` included (the phone's back
  // button does this too); false when none is up.
  virtual bool CloseInterstitial() = 0;
};

}  // namespace vindra
