// Start-up, banner, paced interstitials and the network's event handlers.
#include "services/MobileAdsProvider.h"

#include "data/DataAPIController.h"
#include "data/NumberText.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/AdNetworkSystem.h"
#include "platform/AppSettings.h"
#include "platform/MainThreadHandOff.h"

namespace vindra {

// Carries advertising from start-up to each reload: Init takes the stored settings and starts the
// network, whose completion requests the banner and the first interstitial. Showing an
// interstitial keeps the caller's action; the closed event runs it and requests the next ad.
// Network events pass through the main-thread hand-off, so the handlers and the app's own calls
// use the same fields without locks. The unit ids set here are defaults that CheckID replaces when
// application information is available.
MobileAdsProvider::MobileAdsProvider()
    : _network(AdNetworkSystem::Network()),
      _jobs(Engine::Get().jobs),
      _bannerUnitId(AppSettings::Current().ads.bannerUnitId),
      _interstitialUnitId(AppSettings::Current().ads.interstitialUnitId) {}

void MobileAdsProvider::Init(std::function<void()> /*callback: the facade runs it*/) {
  // Must come before the network starts: the ad requests made on its completion use the unit ids
  // set here.
  CheckID();
  _network.SetPauseAppDuringFullScreenAds(true);
  for (const std::string& partner : AppSettings::Current().ads.mediationPartners)
    _network.SetMediationConsent(partner, true);
  _network.Initialize(OnMainThread([this] { OnNetworkStarted(); }));
}

void MobileAdsProvider::OnNetworkStarted() {
  const auto& partners = AppSettings::Current().ads.mediationPartners;
  // front() on an empty list is undefined, so a configuration without partners skips this step.
  if (!partners.empty()) _network.StartMediationPartner(partners.front());
  RequestBanner();
  RequestInterstitial();
}

void MobileAdsProvider::CheckID() {
  DataAPIController* data = DataAPIController::Instance();
  if (!data) return;  // logged by Instance(); the built-in settings stay
  std::shared_ptr<AppInfor> info = data->GetAppInfo();
  _bannerUnitId = info->ads_banner;
  _interstitialUnitId = info->ads_inter;
  isShowBanner = TrimmedEquals(info->ads_show_banner, "1");
  isShowInter = TrimmedEquals(info->ads_show_inter, "1");
  // "0" stores -1, which PacingAllows reads as no show yet, so the first interstitial need not
  // wait. Other text starts the clock now, as if one had just been shown.
  _timeShowInters = TrimmedEquals(info->inter_start, "0") ? -1.0 : Time::NowPrecise();
  // Text that does not parse falls back to 30 seconds.
  DefaultTimeShow = ParseWholeDecimal(info->inter_delay).value_or(30.0);
}

bool MobileAdsProvider::PacingAllows(double now) const {
  // The comparison is strict: with the last show at 100 and a delay of 30, a request at 130 is
  // refused and one at 130.5 passes.
  return _timeShowInters < 0 || _timeShowInters < now - DefaultTimeShow;
}

void MobileAdsProvider::Show_Interstitial(std::function<void()> actionCallback) {
  double now = Time::NowPrecise();
  if (PacingAllows(now) && isShowInter && IsInterReady()) {
    // Stored before Show, so that the closed handler finds the action in place. Pacing likewise
    // counts from the show, not from the closing.
    m_actionCallBack = std::move(actionCallback);
    _timeShowInters = now;
    _interstitialUp = m_interstitial->Show();
    return;
  }
  if (actionCallback) actionCallback();
}

void MobileAdsProvider::Show_Banner_OnGame() {
  if (m_bannerView && isShowBanner) m_bannerView->Show();
}

void MobileAdsProvider::Hide_Banner_OnGame() {
  if (m_bannerView) m_bannerView->Hide();
}

bool MobileAdsProvider::IsInterReady() const { return m_interstitial && m_interstitial->IsLoaded(); }

AdSize MobileAdsProvider::BannerSize() const {
  // Pixels to dp: 1080 pixels at 480 dpi are 1080 × 160 / 480 = 360 dp.
  return _network.AnchoredAdaptiveBannerSize(Screen::Width() * 160.0f / Screen::Dpi());
}

// A 50 dp banner at 480 dpi gives 150 pixels, 205 with the margin.
float MobileAdsProvider::Return_Height_Banner_OnGame() const { return BannerSize().heightDp * Screen::Dpi() / 160.0f + 55.0f; }

void MobileAdsProvider::RequestBanner() {
  if (m_bannerView) return;
  m_bannerView = _network.CreateBanner(_bannerUnitId, BannerSize());
  // Handlers go in before Load, so that no load event can arrive without one.
  m_bannerView->SetHandlers(BannerHandlers());
  m_bannerView->Load(CreateAdRequest());
  m_bannerView->Hide();
}

void MobileAdsProvider::RequestInterstitial() {
  // A loaded ad is kept; one that is used up, failed or still loading is destroyed and replaced.
  if (IsInterReady()) return;
  if (m_interstitial) m_interstitial->Destroy();
  m_interstitial = _network.CreateInterstitial(_interstitialUnitId);
  m_interstitial->SetHandlers(InterstitialHandlers());
  m_interstitial->Load(CreateAdRequest());
}

bool MobileAdsProvider::HandleBackButton() {
  if (!_interstitialUp) return false;
  m_interstitial->PressBack();  // false when it is already on its way down: the press is still the ad's
  return true;
}

void MobileAdsProvider::HandleInterstitialClosed() {
  _interstitialUp = false;
  // The member is emptied before the action runs, so the action runs once per show, and a new
  // action stored while it runs is not wiped afterwards.
  if (auto action = std::exchange(m_actionCallBack, nullptr)) action();
  RequestInterstitial();
  Debug::Log("HandleInterstitialClosed event received");
}

std::function<void()> MobileAdsProvider::OnMainThread(std::function<void()> handler) {
  return HandOffToMainThread<>(_jobs, _alive, std::move(handler));
}

std::function<void()> MobileAdsProvider::LogsOnMainThread(const char* line) {
  // Only the pointer is captured, so `line` must outlive the network's use of the handler; the
  // callers pass string literals, which do.
  return OnMainThread([line] { Debug::Log(line); });
}

std::function<void(const std::string&)> MobileAdsProvider::LogsMessageOnMainThread(const char* prefix) {
  return HandOffToMainThread<const std::string&>(
      _jobs, _alive, [prefix](const std::string& message) { Debug::Log(prefix + message); });
}

AdHandlers MobileAdsProvider::BannerHandlers() {
  AdHandlers h;
  h.loaded = LogsOnMainThread("HandleAdLoaded event received");
  h.failedToLoad = LogsMessageOnMainThread("HandleFailedToReceiveAd event received with message: ");
  h.opening = LogsOnMainThread("HandleAdOpened event received");
  h.closed = LogsOnMainThread("HandleAdClosed event received");
  h.leftApplication = LogsOnMainThread("HandleAdLeftApplication event received");
  return h;
}

AdHandlers MobileAdsProvider::InterstitialHandlers() {
  AdHandlers h;
  h.loaded = LogsOnMainThread("HandleInterstitialLoaded event received");
  h.failedToLoad = LogsMessageOnMainThread("HandleInterstitialFailedToLoad event received with message: ");
  h.opening = LogsOnMainThread("HandleInterstitialOpened event received");
  h.closed = OnMainThread([this] { HandleInterstitialClosed(); });
  h.leftApplication = LogsOnMainThread("HandleInterstitialLeftApplication event received");
  return h;
}

void MobileAdsProvider::DescribeFields(FieldWriter& w) const {
  w("bannerUnitId", _bannerUnitId);
  w("interstitialUnitId", _interstitialUnitId);
  w.Show("m_bannerView", m_bannerView ? m_bannerView->UnitId() : "");
  w.Show("m_interstitial", m_interstitial ? m_interstitial->UnitId() : "");
  w("_timeShowInters", _timeShowInters);
  w("DefaultTimeShow", DefaultTimeShow);
  w.Show("m_actionCallBack", static_cast<bool>(m_actionCallBack));
  w("interstitialUp", _interstitialUp);
  w("isShowBanner", isShowBanner);
  w("isShowInter", isShowInter);
}

}  // namespace vindra
