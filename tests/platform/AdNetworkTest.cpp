// The simulated ad network: events on its worker thread at their app time, fill draws, the
// units' lifecycles with the user's actions, and its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/HeadlessAdViews.h"
#include "platform/SimulatedAdNetwork.h"

namespace vindra {
namespace {

// What the handlers saw, written from the worker.
struct EventLog {
  // Runs on the network's worker while the test thread may be reading, hence the lock. Each call
  // adds one entry to both vectors, so they stay the same length.
  void Add(std::string event) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    threads.push_back(std::this_thread::get_id());
  }
  // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex);
    return events;
  }
  // Also true for an empty log, so it means something only beside a check that events arrived.
  bool AllOn(std::thread::id thread) {
    std::lock_guard lock(mutex);
    return std::all_of(threads.begin(), threads.end(), [&](std::thread::id t) { return t == thread; });
  }
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
};

class AdNetworkTest : public ::testing::Test {
 protected:
  std::unique_ptr<SimulatedAdNetwork> MakeNetwork(double fillRate = 1.0, uint64_t seed = 0) {
    AdNetworkSettings s;
    s.startupDelay = 1.0;
    s.bannerLoadDelay = 0.5;
    s.interstitialLoadDelay = 1.0;
    s.fillRate = fillRate;
    s.seed = seed;
    // The clock callback reads the fixture's now, so app time moves only when a test moves it.
    auto network = std::make_unique<SimulatedAdNetwork>(s, SimulatedAdNetwork::Environment{[this] { return now; }, [] { return 320.0f; }, true});
    auto views = std::make_unique<HeadlessAdViews>();
    // Keeps a plain pointer before ownership moves to the network. It refers to the views of the
    // network made last and must not be used once those are gone.
    this->views = views.get();
    network->SetViews(std::move(views));
    return network;
  }
  AdHandlers Handlers() {
    return {[this] { log.Add("loaded"); }, [this](const std::string& m) { log.Add("failed: " + m); },
            [this] { log.Add("opening"); }, [this] { log.Add("closed"); }, [this] { log.Add("left"); }};
  }
  // Sets the time first, because the network reads it back through its clock callback. The tests
  // check results right after this returns, so they rely on the events that are due having been
  // raised by then.
  void AdvanceTo(SimulatedAdNetwork& network, double time) {
    now = time;
    network.AdvanceClock();
  }

  double now = 0;
  HeadlessAdViews* views = nullptr;
  EventLog log;
};

TEST_F(AdNetworkTest, StartUpIsRaisedOnTheWorkerOnceItsAppTimeHasCome) {
  auto network = MakeNetwork();
  std::thread::id raisedOn;
  network->Initialize([&] { raisedOn = std::this_thread::get_id(); });
  AdvanceTo(*network, 0.99);
  EXPECT_FALSE(network->Started());
  AdvanceTo(*network, 1.0);
  EXPECT_TRUE(network->Started());
  EXPECT_EQ(raisedOn, network->WorkerThreadId());
  EXPECT_NE(raisedOn, std::this_thread::get_id());
}

TEST_F(AdNetworkTest, FillRateDecidesAndTheSameSeedDrawsTheSame) {
  auto never = MakeNetwork(0.0);
  auto interstitial = never->CreateInterstitial("unit");
  interstitial->SetHandlers(Handlers());
  interstitial->Load({});
  // A refusal takes the same load delay of 1.0 as a fill would.
  AdvanceTo(*never, 1.0);
  EXPECT_EQ(log.Events(), std::vector<std::string>{"failed: No fill"});
  EXPECT_FALSE(interstitial->IsLoaded());

  auto outcomes = [&](uint64_t seed) {
    auto network = MakeNetwork(0.5, seed);
    std::vector<bool> filled;
    // The clock is never advanced here: the outcome of a request is already in the record once
    // Load returns.
    for (int i = 0; i < 32; ++i) network->CreateInterstitial("u")->Load({});
    nlohmann::ordered_json ads;
    network->Describe(ads);
    for (const auto& r : ads["requests"]) filled.push_back(r["filled"]);
    return filled;
  };
  std::vector<bool> first = outcomes(7);
  EXPECT_EQ(first, outcomes(7));
  // With 32 draws at a rate of 0.5, both outcomes must occur, which rules out a draw that ignores
  // the rate.
  EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST_F(AdNetworkTest, AnInterstitialShowsOnceAndReportsItsLifecycle) {
  auto network = MakeNetwork();
  auto interstitial = network->CreateInterstitial("inter");
  interstitial->SetHandlers(Handlers());
  EXPECT_FALSE(interstitial->Show());  // nothing loaded yet
  interstitial->Load({});
  AdvanceTo(*network, 1.0);
  ASSERT_TRUE(interstitial->IsLoaded());
  EXPECT_TRUE(interstitial->Show());
  // One load pays for one show, so a second call is refused while the ad is still up.
  EXPECT_FALSE(interstitial->Show());
  EXPECT_TRUE(views->InterstitialShowing());
  // The click and the close happen at app time 2.0, the time the record must give for the close.
  AdvanceTo(*network, 2.0);
  EXPECT_TRUE(views->ClickInterstitial());
  EXPECT_TRUE(views->CloseInterstitial());
  EXPECT_FALSE(views->InterstitialShowing());
  AdvanceTo(*network, 3.0);
  EXPECT_EQ(log.Events(), (std::vector<std::string>{"loaded", "opening", "left", "closed"}));
  EXPECT_TRUE(log.AllOn(network->WorkerThreadId()));
  EXPECT_FALSE(interstitial->IsLoaded());

  nlohmann::ordered_json ads;
  network->Describe(ads);
  EXPECT_EQ(ads["shows"].size(), 1u);
  EXPECT_EQ(ads["closes"][0]["time"], 2.0);
  EXPECT_EQ(ads["clicks"][0]["kind"], "interstitial");
}

TEST_F(AdNetworkTest, AVisibleBannerIsOnScreenOnlyOnceLoadedAndReportsAClick) {
  auto network = MakeNetwork();
  AdSize size = network->AnchoredAdaptiveBannerSize(360);
  // The height is 15% of the width: 360 × 0.15 = 54.
  EXPECT_EQ(size.heightDp, 54);
  auto banner = network->CreateBanner("banner", size);
  banner->SetHandlers(Handlers());
  banner->Load({});
  // Showing before the load is done only notes the wish. Nothing is on screen at 0.25, and at 0.5,
  // the banner's load delay, it appears without another call.
  banner->Show();
  AdvanceTo(*network, 0.25);
  EXPECT_FALSE(views->BannerVisible());
  AdvanceTo(*network, 0.5);
  EXPECT_TRUE(views->BannerVisible());
  // Converts dp to pixels at 320 dpi: 54 × 320 / 160 = 108.
  EXPECT_FLOAT_EQ(views->BannerHeight(), 54 * 320 / 160.0f);
  EXPECT_TRUE(views->ClickBanner());
  AdvanceTo(*network, 0.6);
  EXPECT_EQ(log.Events(), (std::vector<std::string>{"loaded", "opening", "left", "closed"}));
  banner->Hide();
  EXPECT_FALSE(views->BannerVisible());
  EXPECT_FALSE(views->ClickBanner());
}

TEST_F(AdNetworkTest, ADestroyedUnitRaisesNothingMore) {
  auto network = MakeNetwork();
  auto interstitial = network->CreateInterstitial("inter");
  interstitial->SetHandlers(Handlers());
  interstitial->Load({});
  // The load would be due at 1.0; destroying the unit first drops it, even though the clock then
  // runs to 5.0.
  interstitial->Destroy();
  AdvanceTo(*network, 5.0);
  EXPECT_TRUE(log.Events().empty());
}

TEST_F(AdNetworkTest, AdaptiveBannerHeightStaysBetween50And90Dp) {
  auto network = MakeNetwork();
  // 15% of 200 is 30, raised to 50; 400 gives 60 unchanged; 1000 gives 150, cut to 90.
  EXPECT_EQ(network->AnchoredAdaptiveBannerSize(200).heightDp, 50);
  EXPECT_EQ(network->AnchoredAdaptiveBannerSize(400).heightDp, 60);
  EXPECT_EQ(network->AnchoredAdaptiveBannerSize(1000).heightDp, 90);
}

}  // namespace
}  // namespace vindra
