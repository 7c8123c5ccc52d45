// The contract of an advertising provider behind AdsControl.
#pragma once

#include <functional>

namespace vindra {

class FieldWriter;

class IAds {
 public:
  virtual ~IAds() = default;
  // Starts the ad network and prepares the banner and the interstitial; does not wait for them.
  virtual void Init(std::function<void()> callback) = 0;
  // Shows an interstitial when pacing and the switches allow and one is loaded, and runs
  // `actionCallback` when it closes; otherwise runs it at once.
  virtual void Show_Interstitial(std::function<void()> actionCallback) = 0;
  virtual void Show_Banner_OnGame() = 0;
  virtual void Hide_Banner_OnGame() = 0;
  virtual bool IsInterReady() const = 0;
  // Screen pixels taken by the banner area.
  virtual float Return_Height_Banner_OnGame() const = 0;
  // The phone's back button. From an interstitial's show until its closing has been handled the
  // press is the ad's, which closes if it is still on screen; true then, and the app ignores it.
  virtual bool HandleBackButton() = 0;
  // The provider's state for the dump, under its facade's fields.
  virtual void DescribeFields(FieldWriter& /*w*/) const {}
};

}  // namespace vindra
