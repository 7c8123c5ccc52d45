// The simulated network: start-up, unit creation, fill draws, views and the dump's record.
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/HeadlessAdViews.h"

namespace vindra {

using Json = nlohmann::ordered_json;

// Plays the part of an ad network inside the process, driven by the app clock. Delayed work goes
// into the event queue; AdvanceClock hands the queue the current time and then syncs the banners
// that are still alive. Requests are filled by draws from a seeded source, and requests, shows,
// closes and clicks leave stamped records that Describe writes out as JSON. Banners are held
// weakly, so their callers own them. The views are headless until SetViews replaces them.
SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkSettings settings, Environment environment)
    : _settings(std::move(settings)),
      _environment(std::move(environment)),
      _fillDraws(_settings.seed),
      _views(std::make_unique<HeadlessAdViews>()),
      _queue(_environment.waitForWorker) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::Initialize(std::function<void()> onStarted) {
  Schedule(_settings.startupDelay, [this, onStarted = std::move(onStarted)] {
    // Set before the callback, so `onStarted` already sees Started() return true.
    _started = true;
    if (onStarted) onStarted();
  });
}

AdSize SimulatedAdNetwork::AnchoredAdaptiveBannerSize(float widthDp) const {
  // A width of 360 dp gives 54 dp; 300 would give 45 and is raised to 50, 800 would give 120 and
  // is cut to 90.
  return {widthDp, std::clamp(std::round(widthDp * 0.15f), 50.0f, 90.0f)};
}

std::shared_ptr<AdBanner> SimulatedAdNetwork::CreateBanner(std::string unitId, AdSize size) {
  auto banner = std::make_shared<AdBanner>(*this, std::move(unitId), size);
  // Entries expire when callers drop their banners; pruning here keeps the list from growing with
  // each creation.
  std::erase_if(_banners, [](const std::weak_ptr<AdBanner>& b) { return b.expired(); });
  _banners.push_back(banner);
  return banner;
}

std::shared_ptr<AdInterstitial> SimulatedAdNetwork::CreateInterstitial(std::string unitId) {
  return std::make_shared<AdInterstitial>(*this, std::move(unitId));
}

// Each request takes exactly one draw, so the same seed and order of requests repeat the same
// fills. A raw draw of 2147483648 becomes 0.5, which fills at a rate of 0.6 but not at 0.5.
bool SimulatedAdNetwork::TakeRequest(const AdUnit& unit, const AdRequest& request) {
  // Draws in [0, 1), so a fill rate of 1 always fills and 0 never does.
  bool filled = _fillDraws.NextU32() * (1.0 / 4294967296.0) < _settings.fillRate;
  Record record = Stamp(unit);
  record.filled = filled;
  record.keywords = request.keywords;
  _requests.push_back(std::move(record));
  return filled;
}

void SimulatedAdNetwork::AdvanceClock() {
  _queue.AdvanceClock(Now());
  for (const auto& weak : _banners)
    if (auto banner = weak.lock()) banner->SyncView();
}

// Searches from the newest banner back and skips expired entries, which stay in the list until the
// next CreateBanner.
std::shared_ptr<AdBanner> SimulatedAdNetwork::LiveBanner() const {
  for (auto it = _banners.rbegin(); it != _banners.rend(); ++it)
    if (auto banner = it->lock()) return banner;
  return nullptr;
}

void SimulatedAdNetwork::Describe(Json& ads) const {
  auto list = [](const std::vector<Record>& records, bool isRequest) {
    Json out = Json::array();
    for (const Record& r : records) {
      Json entry = {{"kind", r.kind}, {"unit", r.unit}, {"time", r.time}};
      // Stamp sets `filled` to true on each record, so for shows, closes and clicks the field says
      // nothing and is left out.
      if (isRequest) {
        entry["filled"] = r.filled;
        entry["keywords"] = r.keywords;
      }
      out.push_back(std::move(entry));
    }
    return out;
  };
  ads["requests"] = list(_requests, true);
  ads["shows"] = list(_shows, false);
  ads["closes"] = list(_closes, false);
  ads["clicks"] = list(_clicks, false);
  ads["started"] = _started.load();
  ads["consent"] = _consent;
  ads["partnersStarted"] = _partnersStarted;
  ads["pauseAppDuringFullScreenAds"] = _pauseAppDuringFullScreenAds;
  if (auto banner = LiveBanner())
    ads["banner"] = {{"unit", banner->UnitId()},
                     {"loaded", banner->IsLoaded()},
                     {"visible", banner->IsVisible()},
                     {"onScreen", banner->OnScreen()},
                     {"heightPixels", banner->HeightPixels()}};
  else
    ads["banner"] = nullptr;
}

}  // namespace vindra
