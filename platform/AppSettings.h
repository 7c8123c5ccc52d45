// The app's own settings: built-in defaults, optionally overridden by settings.json in the data
// directory and, for the remote address, by the command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vindra {

class Engine;

struct RemoteSettings {
  // Nothing listens on port 9, so an unconfigured run fails fast and logs the document's name.
  std::string url = "http://127.0.0.1:9/Adc/vindra_android.json";
  long connectTimeoutMs = 3000;
  long totalTimeoutMs = 10000;
  size_t maxResponseBytes = 64 * 1024;
};

struct AdNetworkSettings {
  std::string applicationId = "vindra-house-app-0001";
  std::string bannerUnitId = "vindra-house/bottom-banner-01";
  std::string interstitialUnitId = "vindra-house/interstitial-01";
  std::string publisherAccount = "Vindra House Ads";
  // Mediation partners asked for consent at start-up; the first one is started with the network.
  std::vector<std::string> mediationPartners = {"tidewell-exchange", "marrowlight-media"};
  double startupDelay = 1.0;           // app seconds until the network reports that it has started
  double fillRate = 1.0;               // 0..1, the share of load requests that get an ad
  double bannerLoadDelay = 0.5;        // app seconds from a load request to its outcome
  double interstitialLoadDelay = 1.0;
  uint64_t seed = 0;                   // of the fill draws
};

struct AnalyticsSettings {
  std::string databaseFile = "analytics.sqlite";            // predefined events, in the data directory
  std::string customEventsFile = "analytics-custom.jsonl";  // custom events, one JSON object a line
  size_t batchSize = 100;                                   // events per stored batch, at most
  std::string collectorUrl;                                 // empty: events stay on the device
};

struct AppSettings {
  std::string displayName = "Vindra 3D";
  std::string packageId = "com.vindra.vindra3d";
  RemoteSettings remote;
  AdNetworkSettings ads;
  AnalyticsSettings analytics;

  // The defaults, overridden by `dataDir`/settings.json where it has a member; an unreadable
  // file or a member of the wrong type is logged and leaves the default.
  static AppSettings Load(const std::filesystem::path& dataDir);
  // The running engine's settings; loaded from its data directory on first use.
  static const AppSettings& Current();
  // Makes `settings` the running engine's settings (the app, before the boot scene starts).
  static AppSettings& Install(Engine& engine, AppSettings settings);

  void SetRemoteUrl(std::string url) { remote.url = std::move(url); }
};

}  // namespace vindra
