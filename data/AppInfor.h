// The application information: advertising switches, interstitial pacing, ad unit ids and update
// texts, all as text, refreshable from the remote document.
#pragma once

#include <memory>
#include <string>

#include "data/DataRecord.h"

namespace vindra {

struct AdNetworkSettings;

// A new record is all empty, as a document without these members loads.
struct AppInfor : Record<AppInfor> {
  std::string version_name;
  std::string version_code;     // an integer in text; a greater remote one replaces the record
  std::string ads_show_banner;  // "1" (trimmed) allows the banner
  std::string ads_show_inter;   // "1" (trimmed) allows interstitials
  std::string ads_show_native;
  std::string ads_show_reward;
  std::string inter_start;  // "0" (trimmed): the first interstitial may show at once
  std::string inter_delay;  // seconds between interstitials, a decimal number
  std::string ads_banner;   // ad unit ids
  std::string ads_inter;
  std::string ads_native;
  std::string ads_reward;
  std::string ads_account;
  std::string product;
  std::string update_mode;
  std::string update_tile;
  std::string update_message;
  std::string update_action;
  std::string update_link;

  // The values written on a first launch; ad unit ids and the account come from `ads`.
  static std::shared_ptr<AppInfor> CreateDefault(const AdNetworkSettings& ads);

  template <class S, class V>
  static void VisitFields(S& r, V&& visit) {
    visit("version_name", r.version_name);
    visit("version_code", r.version_code);
    visit("ads_show_banner", r.ads_show_banner);
    visit("ads_show_inter", r.ads_show_inter);
    visit("ads_show_native", r.ads_show_native);
    visit("ads_show_reward", r.ads_show_reward);
    visit("inter_start", r.inter_start);
    visit("inter_delay", r.inter_delay);
    visit("ads_banner", r.ads_banner);
    visit("ads_inter", r.ads_inter);
    visit("ads_native", r.ads_native);
    visit("ads_reward", r.ads_reward);
    visit("ads_account", r.ads_account);
    visit("product", r.product);
    visit("update_mode", r.update_mode);
    visit("update_tile", r.update_tile);
    visit("update_message", r.update_message);
    visit("update_action", r.update_action);
    visit("update_link", r.update_link);
  }
};

}  // namespace vindra
