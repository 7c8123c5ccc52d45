// The one entry point for advertisements: the bottom banner while a toy is open and the
// interstitial between the home menu and a toy.
#pragma once

#include <functional>
#include <memory>

#include "core/SceneSingleton.h"
#include "services/IAds.h"

namespace vindra {

class AdsControl : public SceneSingleton<AdsControl> {
 public:
  // Creates the provider and starts it, then runs `callback` at once, before any ad has loaded.
  void Init(const std::function<void()>& callback);
  // Until Init these act as a provider that has not started: no banner, height 0, and every
  // interstitial request continues at once.
  void Show_Banner_OnGame();
  void Hide_Banner_OnGame();
  bool IsInterReady() const;
  // `actionCallback` runs at once when nothing may or can be shown, else when the shown ad closes.
  void Show_Interstitial(std::function<void()> actionCallback);
  float Return_Height_Banner_OnGame() const;
  // The phone's back button: true when it was the ad's (an interstitial is up, and closes), and
  // the app must then ignore it.
  bool HandleBackButton();

  void DescribeFields(FieldWriter& w) const override;

 private:
  std::unique_ptr<IAds> _ads;
};

}  // namespace vindra
