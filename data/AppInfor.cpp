// The first-launch application information.
#include "data/AppInfor.h"

#include "platform/AppSettings.h"

namespace vindra {

// Assigned as std::string values: assigning the literals trips a false -Wstringop-overflow in GCC 12.
using namespace std::string_literals;

std::shared_ptr<AppInfor> AppInfor::CreateDefault(const AdNetworkSettings& ads) {
  auto a = std::make_shared<AppInfor>();
  a->version_name = "1.0.0"s;
  a->version_code = "1"s;
  a->ads_show_banner = "1"s;
  a->ads_show_inter = "1"s;
  a->ads_show_native = "0"s;
  a->ads_show_reward = "0"s;
  a->inter_start = "0"s;
  a->inter_delay = "30"s;
  a->ads_banner = ads.bannerUnitId;
  a->ads_inter = ads.interstitialUnitId;
  a->ads_native = "not-have"s;
  a->ads_reward = "not-have"s;
  a->ads_account = ads.publisherAccount;
  a->product = "android_vindra3D"s;
  a->update_mode = "0"s;
  a->update_tile = "New Version Available"s;
  a->update_message = "not-have"s;
  a->update_action = "Update Now!"s;
  a->update_link = "not-have"s;
  return a;
}

}  // namespace vindra
