// Loading, showing and the user's actions on the simulated network's ad units.
#include "platform/AdUnits.h"

#include "platform/SimulatedAdNetwork.h"

namespace vindra {

namespace {
// Turns loads, shows and user actions into events on the network's queue, where they work on the
// shared state and a copy of the handlers, not on the unit itself. A banner reaches the screen
// through SyncView once its load event has set the loaded flag; an interstitial goes up directly
// from Show. Callbacks from the views return through WhileAlive.
constexpr const char* kNoFillMessage = "No fill";
}

AdUnit::AdUnit(SimulatedAdNetwork& network, std::string kind, std::string unitId, double loadDelay)
    : _network(network), _kind(std::move(kind)), _unitId(std::move(unitId)), _loadDelay(loadDelay) {}

void AdUnit::Raise(double delay, Event event) {
  _network.Schedule(delay, [state = _state, handlers = _handlers, event = std::move(event)] {
    // Tested when the event runs, not when it is scheduled, so Destroy also silences events
    // already waiting.
    if (!state->destroyed) event(*state, handlers);
  });
}

void AdUnit::Load(const AdRequest& request) {
  // The fill is decided at once and only its outcome is delayed. An unfilled load leaves an
  // earlier loaded flag as it was.
  bool filled = _network.TakeRequest(*this, request);
  Raise(_loadDelay, [filled](SharedState& state, const AdHandlers& handlers) {
    if (filled) {
      state.loaded = true;
      if (handlers.loaded) handlers.loaded();
    } else if (handlers.failedToLoad) {
      handlers.failedToLoad(kNoFillMessage);
    }
  });
}

void AdUnit::Destroy() {
  _state->destroyed = true;
  _state->loaded = false;
}

AdBanner::AdBanner(SimulatedAdNetwork& network, std::string unitId, AdSize size)
    : AdUnit(network, "banner", std::move(unitId), network._settings.bannerLoadDelay), _size(size) {}

// Density-independent units count 160 to the inch: 50 dp at 320 dpi gives 100 pixels.
float AdBanner::HeightPixels() const { return _size.heightDp * _network.Dpi() / 160.0f; }

void AdBanner::Hide() {
  _visible = false;
  // The views are told to hide only what this banner put up, so hiding one that is still loading
  // does not touch them.
  if (!_onScreen) return;
  _onScreen = false;
  _network.Views().HideBanner();
}

void AdBanner::Destroy() {
  Hide();
  AdUnit::Destroy();
}

void AdBanner::SyncView() {
  if (!_visible || _onScreen || !IsLoaded()) return;
  _onScreen = true;
  _network.Views().ShowBanner(HeightPixels(), WhileAlive(&AdBanner::OnClicked));
}

void AdBanner::OnClicked() {
  _network.RecordClick(*this);
  // The user opens the ad's page and comes back.
  Raise(0, [](SharedState&, const AdHandlers& h) {
    if (h.opening) h.opening();
    if (h.leftApplication) h.leftApplication();
    if (h.closed) h.closed();
  });
}

AdInterstitial::AdInterstitial(SimulatedAdNetwork& network, std::string unitId)
    : AdUnit(network, "interstitial", std::move(unitId), network._settings.interstitialLoadDelay) {}

bool AdInterstitial::Show() {
  if (!IsLoaded() || _showing) return false;
  // Clears the loaded flag, so showing again takes another Load.
  MarkShown();
  _showing = true;
  _network.RecordShow(*this);
  _network.Views().ShowInterstitial(WhileAlive(&AdInterstitial::OnClosedByUser), WhileAlive(&AdInterstitial::OnClicked));
  Raise(0, [](SharedState&, const AdHandlers& h) {
    if (h.opening) h.opening();
  });
  return true;
}

// _showing is not cleared here but in OnClosedByUser, which the views call as `onClose`.
bool AdInterstitial::PressBack() { return _showing && _network.Views().CloseInterstitial(); }

void AdInterstitial::OnClosedByUser() {
  _showing = false;
  _network.RecordClose(*this);
  Raise(0, [](SharedState&, const AdHandlers& h) {
    if (h.closed) h.closed();
  });
}

void AdInterstitial::OnClicked() {
  _network.RecordClick(*this);
  Raise(0, [](SharedState&, const AdHandlers& h) {
    if (h.leftApplication) h.leftApplication();
  });
}

}  // namespace vindra
