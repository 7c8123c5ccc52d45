// Forwarding to the ad provider.
#include "services/AdsControl.h"

#include "services/MobileAdsProvider.h"

namespace vindra {

// Forwards ad calls to the provider that Init creates. Until then `_ads` is null and each call
// falls back to a neutral answer: nothing shown, false, or a height of zero.
void AdsControl::Init(const std::function<void()>& callback) {
  _ads = std::make_unique<MobileAdsProvider>();
  _ads->Init(callback);
  if (callback) callback();
}

void AdsControl::Show_Banner_OnGame() {
  if (_ads) _ads->Show_Banner_OnGame();
}

void AdsControl::Hide_Banner_OnGame() {
  if (_ads) _ads->Hide_Banner_OnGame();
}

bool AdsControl::IsInterReady() const { return _ads && _ads->IsInterReady(); }

// Without a provider the callback still runs, so a caller can put its next step in it.
void AdsControl::Show_Interstitial(std::function<void()> actionCallback) {
  if (_ads)
    _ads->Show_Interstitial(std::move(actionCallback));
  else if (actionCallback)
    actionCallback();
}

bool AdsControl::HandleBackButton() { return _ads && _ads->HandleBackButton(); }

float AdsControl::Return_Height_Banner_OnGame() const { return _ads ? _ads->Return_Height_Banner_OnGame() : 0.0f; }

void AdsControl::DescribeFields(FieldWriter& w) const {
  w.Show("_ads", _ads ? "MobileAdsProvider" : "");
  if (_ads) _ads->DescribeFields(w);
}

}  // namespace vindra
