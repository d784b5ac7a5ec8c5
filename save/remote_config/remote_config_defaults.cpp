#include "save/remote_config/remote_config_defaults.h"

namespace hollin {

const IRemoteConfigSource::Values& RemoteConfigDefaults::Values() {
  static const IRemoteConfigSource::Values values = {
      {"aggregated_ad_revenue_report_step_usd", "0.5"},
      {"high_revenue_ad_value", "0.1"},
      {"welcome_back_gift_cooldown_minutes", "30240"},
  };
  return values;
}

}  // namespace hollin
