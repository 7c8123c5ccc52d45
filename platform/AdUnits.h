// The ad units of the simulated network: a bottom banner and a full-screen interstitial, each
// loaded on request and reporting its lifecycle through handlers raised on the network's worker.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vindra {

class SimulatedAdNetwork;

// Called on the network's worker thread; hand them to the main thread before touching the app.
struct AdHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

struct AdRequest {
  std::vector<std::string> keywords;  // targeting hints; none by default
};

struct AdSize {
  float widthDp = 0;
  float heightDp = 0;
};

class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  AdUnit(SimulatedAdNetwork& network, std::string kind, std::string unitId, double loadDelay);
  // A unit must not outlive its network. Dropping a unit leaves the views alone (at shutdown they
  // may be gone already); Destroy a banner to take it off screen.
  virtual ~AdUnit() { AdUnit::Destroy(); }
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  const std::string& Kind() const { return _kind; }
  const std::string& UnitId() const { return _unitId; }
  // Set before Load; later events use the handlers set when they were scheduled.
  void SetHandlers(AdHandlers handlers) { _handlers = std::move(handlers); }
  // Filled or not by the fill rate; the outcome is raised after the unit's load delay.
  void Load(const AdRequest& request);
  bool IsLoaded() const { return _state->loaded; }
  // No event of this unit is raised after this.
  virtual void Destroy();

 protected:
  // What the worker may touch: it never holds the unit itself, so a unit is always destroyed on
  // the main thread.
  struct SharedState {
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
  };
  using Event = std::function<void(SharedState& state, const AdHandlers& handlers)>;
  // Schedules `event` on the worker `delay` app seconds from now.
  void Raise(double delay, Event event);
  void MarkShown() { _state->loaded = false; }
  // Calls `action` on this unit if it still exists (for the views' callbacks).
  template <class Unit>
  std::function<void()> WhileAlive(void (Unit::*action)()) {
    return [weak = weak_from_this(), action] {
      if (auto unit = weak.lock()) (static_cast<Unit&>(*unit).*action)();
    };
  }

  SimulatedAdNetwork& _network;

 private:
  std::string _kind;
  std::string _unitId;
  double _loadDelay;
  AdHandlers _handlers;
  std::shared_ptr<SharedState> _state = std::make_shared<SharedState>();
};

class AdBanner : public AdUnit {
 public:
  AdBanner(SimulatedAdNetwork& network, std::string unitId, AdSize size);

  // A visible banner is on screen once it has loaded.
  void Show() { _visible = true; }
  void Hide();
  bool IsVisible() const { return _visible; }
  bool OnScreen() const { return _onScreen; }
  float HeightPixels() const;
  void Destroy() override;
  // Main thread, every frame: puts a visible banner on screen when its ad has arrived.
  void SyncView();

 private:
  void OnClicked();

  AdSize _size;
  bool _visible = false;
  bool _onScreen = false;
};

class AdInterstitial : public AdUnit {
 public:
  AdInterstitial(SimulatedAdNetwork& network, std::string unitId);

  // Puts a loaded ad on screen (it can be shown once); false when none is loaded or one is up.
  bool Show();
  bool IsShowing() const { return _showing; }
  // The phone's back button while the ad is on screen closes it, as its close button does; false
  // when it is not showing.
  bool PressBack();

 private:
  void OnClosedByUser();
  void OnClicked();

  bool _showing = false;
};

}  // namespace vindra
