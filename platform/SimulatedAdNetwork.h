// An in-process ad network standing in for a phone's: consent flags for mediation partners, a
// start-up delay, house ads filled at a configurable rate after load delays, events raised on a
// worker thread, and a record of every request, show, close and click.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "platform/AdEventQueue.h"
#include "platform/AdUnits.h"
#include "platform/AdViews.h"
#include "platform/AppSettings.h"

namespace vindra {

class SimulatedAdNetwork {
 public:
  struct Environment {
    std::function<double()> clock;  // app seconds; the delays run on it
    std::function<float()> dpi;     // of the screen, for banner pixels
    bool waitForWorker = true;      // deterministic runs: each frame waits for the raised events
  };

  SimulatedAdNetwork(AdNetworkSettings settings, Environment environment);
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  void SetPauseAppDuringFullScreenAds(bool pause) { _pauseAppDuringFullScreenAds = pause; }
  void SetMediationConsent(const std::string& partner, bool consent) { _consent[partner] = consent; }
  // `onStarted` is raised on the worker once the start-up delay has passed.
  void Initialize(std::function<void()> onStarted);
  bool Started() const { return _started; }
  void StartMediationPartner(const std::string& partner) { _partnersStarted.push_back(partner); }

  // Our adaptive rule: 15 % of the width, between 50 and 90 dp.
  AdSize AnchoredAdaptiveBannerSize(float widthDp) const;
  std::shared_ptr<AdBanner> CreateBanner(std::string unitId, AdSize size);
  std::shared_ptr<AdInterstitial> CreateInterstitial(std::string unitId);

  void SetViews(std::unique_ptr<AdViews> views) { _views = std::move(views); }
  AdViews& Views() { return *_views; }
  // Main thread, once per frame: raises what is due, then brings the views up to date.
  void AdvanceClock();
  std::thread::id WorkerThreadId() const { return _queue.WorkerId(); }
  // The dump's "ads": requests, shows, closes, clicks, banner and network state.
  void Describe(nlohmann::ordered_json& ads) const;

 private:
  friend class AdUnit;
  friend class AdBanner;
  friend class AdInterstitial;

  struct Record {
    std::string kind;
    std::string unit;
    double time;
    bool filled = true;                 // requests only
    std::vector<std::string> keywords;  // requests only
  };

  double Now() const { return _environment.clock(); }
  float Dpi() const { return _environment.dpi(); }
  void Schedule(double delay, std::function<void()> raise) { _queue.Schedule(Now() + delay, std::move(raise)); }
  // Records the request and draws whether it is filled.
  bool TakeRequest(const AdUnit& unit, const AdRequest& request);
  Record Stamp(const AdUnit& unit) const { return {unit.Kind(), unit.UnitId(), Now(), true, {}}; }
  void RecordShow(const AdUnit& unit) { _shows.push_back(Stamp(unit)); }
  void RecordClose(const AdUnit& unit) { _closes.push_back(Stamp(unit)); }
  void RecordClick(const AdUnit& unit) { _clicks.push_back(Stamp(unit)); }
  std::shared_ptr<AdBanner> LiveBanner() const;

  AdNetworkSettings _settings;
  Environment _environment;
  RandomSource _fillDraws;
  std::unique_ptr<AdViews> _views;
  std::vector<std::weak_ptr<AdBanner>> _banners;
  bool _pauseAppDuringFullScreenAds = false;
  std::map<std::string, bool> _consent;
  std::vector<std::string> _partnersStarted;
  std::atomic<bool> _started{false};
  std::vector<Record> _requests, _shows, _closes, _clicks;
  AdEventQueue _queue;  // last: its worker stops before anything it may touch goes away
};

}  // namespace vindra
