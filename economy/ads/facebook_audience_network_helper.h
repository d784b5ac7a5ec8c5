#pragma once
// The data-processing option of the second ad network that serves through the ads SDK.

namespace hollin {

class FacebookAudienceNetworkHelper {
 public:
  // "LDU" with country 0 and state 0.
  static void Initialize();
};

}  // namespace hollin
