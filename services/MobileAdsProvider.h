// The advertising provider over the simulated ad network: a hidden-until-shown bottom banner and
// paced interstitials, with switches, unit ids and pacing taken from the application information
// when advertising starts. Network events are handed to the main thread before any handler runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AdUnits.h"
#include "platform/SimulatedAdNetwork.h"
#include "services/IAds.h"

namespace vindra {

class JobSystem;

class MobileAdsProvider : public IAds {
 public:
  MobileAdsProvider();

  void Init(std::function<void()> callback) override;
  void Show_Interstitial(std::function<void()> actionCallback) override;
  void Show_Banner_OnGame() override;
  void Hide_Banner_OnGame() override;
  bool IsInterReady() const override;
  // The banner's height in pixels (its dp height × dpi / 160) plus a 55-pixel margin.
  float Return_Height_Banner_OnGame() const override;
  bool HandleBackButton() override;
  void DescribeFields(FieldWriter& w) const override;

  // Takes unit ids, switches and pacing from the stored application information.
  void CheckID();
  AdRequest CreateAdRequest() const { return {}; }
  void RequestBanner();
  void RequestInterstitial();

 private:
  void OnNetworkStarted();
  bool PacingAllows(double now) const;
  AdSize BannerSize() const;
  AdHandlers BannerHandlers();
  AdHandlers InterstitialHandlers();
  void HandleInterstitialClosed();
  // A handler the network may call on its worker; it runs on the main thread while this lives.
  std::function<void()> OnMainThread(std::function<void()> handler);
  std::function<void()> LogsOnMainThread(const char* line);
  std::function<void(const std::string&)> LogsMessageOnMainThread(const char* prefix);

  SimulatedAdNetwork& _network;
  JobSystem& _jobs;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::string _bannerUnitId;
  std::string _interstitialUnitId;
  std::shared_ptr<AdBanner> m_bannerView;
  std::shared_ptr<AdInterstitial> m_interstitial;
  double _timeShowInters = -1;  // app seconds of the last show; negative: none yet
  double DefaultTimeShow = 30;  // seconds that must pass between two interstitials
  std::function<void()> m_actionCallBack;
  bool _interstitialUp = false;  // shown, and its closing not yet handled
  bool isShowBanner = true;
  bool isShowInter = true;
};

}  // namespace vindra
