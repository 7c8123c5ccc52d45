// Advertising through the facade over the simulated network: start-up, the banner, interstitial
// pacing with its log lines, switches from the application information, and the hand-over of
// network events to the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "ShellServicesFixture.h"
#include "engine/headless/DumpWriter.h"
#include "platform/AdNetworkSystem.h"
#include "platform/HeadlessAdViews.h"

namespace vindra {
namespace {

constexpr int kFps = 60;

class AdsTest : public test::ShellServicesFixture {
 protected:
  AppSettings Settings() const override {
    AppSettings s = ShellServicesFixture::Settings();
    s.ads.startupDelay = 1.0;
    s.ads.bannerLoadDelay = 0.5;
    s.ads.interstitialLoadDelay = 1.0;
    s.ads.fillRate = fillRate;
    return s;
  }
  // Sets members of the stored application information, then starts advertising and waits until
  // the network has started and loaded its first ads.
  void StartAds(const std::map<std::string, std::string>& appInfor = {}) {
    auto info = data->GetAppInfo();
    for (const auto& [member, value] : appInfor) info->Set(member, value);
    data->UpdateAppInfor(info);
    ads->Init({});
    Frames(3 * kFps);
  }
  HeadlessAdViews& Views() { return static_cast<HeadlessAdViews&>(AdNetworkSystem::Network().Views()); }
  // Asks for an interstitial: true when the continuation ran at once, false when an ad showed
  // (which is then closed, and the continuation must follow).
  bool ContinuesAtOnce() {
    auto ran = std::make_shared<bool>(false);
    ads->Show_Interstitial([ran] { *ran = true; });
    if (*ran) return true;
    EXPECT_TRUE(Views().CloseInterstitial());
    Frames(2);
    EXPECT_TRUE(*ran);
    return false;
  }
  size_t IndexOfLog(std::string_view text) const {
    auto lines = GlobalLog().Lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text == text) return i;
    return lines.size();
  }

  double fillRate = 1.0;
};

TEST_F(AdsTest, InitRunsItsCallbackAtOnceAndNothingShowsBeforeTheNetworkHasStarted) {
  bool called = false;
  ads->Init([&] { called = true; });
  EXPECT_TRUE(called);
  bool continued = false;
  ads->Show_Interstitial([&] { continued = true; });
  EXPECT_TRUE(continued);
  ads->Show_Banner_OnGame();
  Frames(3 * kFps);
  EXPECT_TRUE(Logged("HandleAdLoaded event received"));
  EXPECT_TRUE(Logged("HandleInterstitialLoaded event received"));
  EXPECT_FALSE(Views().BannerVisible());  // the early request is not carried out later
}

TEST_F(AdsTest, StartingAsksConsentStartsTheFirstPartnerAndLoadsAHiddenBanner) {
  StartAds();
  auto dump = BuildDump(*engine);
  const auto& adsDump = dump["ads"];
  EXPECT_EQ(adsDump["consent"]["tidewell-exchange"], true);
  EXPECT_EQ(adsDump["consent"]["marrowlight-media"], true);
  EXPECT_EQ(adsDump["partnersStarted"], nlohmann::ordered_json::array({"tidewell-exchange"}));
  EXPECT_EQ(adsDump["pauseAppDuringFullScreenAds"], true);
  ASSERT_EQ(adsDump["requests"].size(), 2u);
  EXPECT_EQ(adsDump["requests"][0]["unit"], "vindra-house/bottom-banner-01");
  EXPECT_EQ(adsDump["requests"][1]["unit"], "vindra-house/interstitial-01");
  EXPECT_EQ(adsDump["banner"]["loaded"], true);
  EXPECT_EQ(adsDump["banner"]["visible"], false);
  EXPECT_TRUE(ads->IsInterReady());
}

TEST_F(AdsTest, TheBannerShowsAtTheBottomWithTheHeightOfItsFormula) {
  StartAds();
  ads->Show_Banner_OnGame();
  ads->Show_Banner_OnGame();
  Frames(1);
  EXPECT_TRUE(Views().BannerVisible());
  // 720 px at 320 dpi is 360 dp wide; its adaptive banner is 54 dp, 108 px, plus the 55 px margin.
  EXPECT_FLOAT_EQ(Views().BannerHeight(), 108);
  EXPECT_FLOAT_EQ(ads->Return_Height_Banner_OnGame(), 163);
  ads->Hide_Banner_OnGame();
  EXPECT_FALSE(Views().BannerVisible());
}

TEST_F(AdsTest, BannersCanBeSwitchedOff) {
  StartAds({{"ads_show_banner", "0"}});
  ads->Show_Banner_OnGame();
  Frames(1);
  EXPECT_FALSE(Views().BannerVisible());
}

TEST_F(AdsTest, TheContinuationRunsOnTheMainThreadAfterTheCloseAndBeforeTheClosedLine) {
  StartAds();
  std::thread::id ranOn;
  bool ran = false;
  ads->Show_Interstitial([&] {
    ran = true;
    ranOn = std::this_thread::get_id();
    Debug::Log("continuation");
  });
  EXPECT_FALSE(ran);
  Frames(2);
  EXPECT_TRUE(Logged("HandleInterstitialOpened event received"));
  ASSERT_TRUE(Views().CloseInterstitial());
  // Acting between frames, as a test does: the worker raises the close at the end of the next
  // frame, and the main thread handles it at the start of the one after.
  Frames(1);
  EXPECT_FALSE(ran);
  Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_NE(AdNetworkSystem::Network().WorkerThreadId(), std::this_thread::get_id());
  EXPECT_LT(IndexOfLog("continuation"), IndexOfLog("HandleInterstitialClosed event received"));
  EXPECT_FALSE(ads->IsInterReady());  // the next one is loading
  Frames(2 * kFps);
  EXPECT_TRUE(ads->IsInterReady());
  auto dump = BuildDump(*engine);
  EXPECT_EQ(dump["ads"]["shows"].size(), 1u);
  EXPECT_EQ(dump["ads"]["closes"].size(), 1u);
}

TEST_F(AdsTest, TheBackButtonIsTheAdsFromItsShowUntilItsCloseIsHandled) {
  StartAds();
  EXPECT_FALSE(ads->HandleBackButton());  // nothing up: the app's
  int ran = 0;
  ads->Show_Interstitial([&] { ++ran; });
  Frames(2);
  EXPECT_TRUE(ads->HandleBackButton());
  EXPECT_FALSE(Views().InterstitialShowing());
  EXPECT_TRUE(ads->HandleBackButton());  // closing but not yet handled: still the ad's, and nothing more
  Frames(2);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(ads->HandleBackButton());
  EXPECT_EQ(BuildDump(*engine)["ads"]["closes"].size(), 1u);
  EXPECT_EQ(GlobalLog().Count("HandleInterstitialClosed event received"), 1u);
}

TEST_F(AdsTest, InterstitialsAreAtLeastTheDelayApart) {
  StartAds({{"inter_start", "0"}, {"inter_delay", "30"}});
  EXPECT_FALSE(ContinuesAtOnce());  // the first one shows at once
  Frames(20 * kFps);
  EXPECT_TRUE(ContinuesAtOnce());
  Frames(11 * kFps);
  EXPECT_FALSE(ContinuesAtOnce());
}

TEST_F(AdsTest, WithADelayedStartTheFirstInterstitialWaitsOneInterval) {
  StartAds({{"inter_start", "1"}, {"inter_delay", "30"}});  // the pacing clock starts at Init
  Frames(25 * kFps);
  EXPECT_TRUE(ContinuesAtOnce());
  Frames(3 * kFps);
  EXPECT_FALSE(ContinuesAtOnce());
}

TEST_F(AdsTest, ADelayThatIsNoNumberCountsAsThirty) {
  StartAds({{"inter_delay", "abc"}});
  EXPECT_FALSE(ContinuesAtOnce());
  Frames(29 * kFps);
  EXPECT_TRUE(ContinuesAtOnce());
  Frames(2 * kFps);
  EXPECT_FALSE(ContinuesAtOnce());
}

struct SwitchCase {
  const char* value;
  bool shows;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << "[" << c.value << "]"; }

class InterstitialSwitchTest : public AdsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(InterstitialSwitchTest, OnlyAOneAfterTrimmingAllowsInterstitials) {
  StartAds({{"ads_show_inter", GetParam().value}});
  EXPECT_EQ(!ContinuesAtOnce(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialSwitchTest,
                         ::testing::Values(SwitchCase{" 1 ", true}, SwitchCase{"1", true}, SwitchCase{"0", false},
                                           SwitchCase{"", false}, SwitchCase{"yes", false}));

class UnfilledAdsTest : public AdsTest {
 protected:
  void SetUp() override {
    fillRate = 0;
    AdsTest::SetUp();
  }
};

TEST_F(UnfilledAdsTest, AFailedLoadIsLoggedAndEveryRequestContinuesAtOnce) {
  StartAds();
  EXPECT_TRUE(Logged("HandleFailedToReceiveAd event received with message: No fill"));
  EXPECT_TRUE(Logged("HandleInterstitialFailedToLoad event received with message: No fill"));
  EXPECT_TRUE(ContinuesAtOnce());
  Frames(40 * kFps);
  EXPECT_TRUE(ContinuesAtOnce());
  EXPECT_EQ(BuildDump(*engine)["ads"]["requests"].size(), 2u);  // no reload after a failure
}

TEST_F(AdsTest, ClicksOnTheAdsAreReported) {
  StartAds();
  ads->Show_Banner_OnGame();
  Frames(1);
  ASSERT_TRUE(Views().ClickBanner());
  ads->Show_Interstitial({});
  ASSERT_TRUE(Views().ClickInterstitial());
  Frames(2);
  for (const char* line : {"HandleAdOpened event received", "HandleAdLeftApplication event received",
                           "HandleAdClosed event received", "HandleInterstitialLeftApplication event received"})
    EXPECT_TRUE(Logged(line)) << line;
}

}  // namespace
}  // namespace vindra
