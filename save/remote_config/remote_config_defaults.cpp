/*
 * Builds the shipped values on the first call and returns that same map by const reference
 * afterwards, so a caller copies it before merging.
 */
#include "save/remote_config/remote_config_defaults.h"

namespace hollin {

const IRemoteConfigSource::Values& RemoteConfigDefaults::Values() {
  static const IRemoteConfigSource::Values values = {
      {"aggregated_ad_revenue_report_step_usd", "0.5"},  {"high_revenue_ad_value", "0.1"},
      {"privacy_url", "https://hollin.example/privacy"}, {"terms_url", "https://hollin.example/terms"},
      {"welcome_back_gift_cooldown_minutes", "30240"},
  };
  return values;
}

}  // namespace hollin
