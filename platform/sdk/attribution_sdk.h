#pragma once
// The attribution SDK: a local stand-in with no network. Every call is recorded in the cloud
// database's attribution_events table (time, installation id, name, parameters as JSON) through the
// default backend, kept in memory for this run, and written to the log by name only, so that a test
// or an operator (`hollin-cloud attribution-events`) can read what was sent, across restarts. The
// developer key is never stored or logged; ids are stored, never logged. Main thread only; the
// notification events are raised on the main thread at the start of a later frame.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"

namespace platform::sdk {

inline constexpr std::string_view ATTRIBUTION_PURCHASE_EVENT = "purchase";
inline constexpr std::string_view ATTRIBUTION_CURRENCY = "currency";
inline constexpr std::string_view ATTRIBUTION_REVENUE = "revenue";
inline constexpr std::string_view ATTRIBUTION_QUANTITY = "quantity";
inline constexpr std::string_view ATTRIBUTION_CONTENT_TYPE = "content_type";
inline constexpr std::string_view ATTRIBUTION_CONTENT_ID = "content_id";

// Names under which the calls other than SendEvent are recorded.
inline constexpr std::string_view ATTRIBUTION_INIT_RECORD = "sdk:init";
inline constexpr std::string_view ATTRIBUTION_CUSTOMER_USER_ID_RECORD = "sdk:customer_user_id";
inline constexpr std::string_view ATTRIBUTION_DEBUG_RECORD = "sdk:debug";
inline constexpr std::string_view ATTRIBUTION_START_RECORD = "sdk:start";
inline constexpr std::string_view ATTRIBUTION_CURRENCY_RECORD = "sdk:currency_code";

// The status the simulated server answers every request with.
inline constexpr int ATTRIBUTION_OK_STATUS = 200;

struct AttributionRecord {
  std::string name;
  std::map<std::string, std::string> parameters;
  friend bool operator==(const AttributionRecord&, const AttributionRecord&) = default;
};

class AttributionSdk {
 public:
  static void Init(std::string devKey, std::string appId);
  static void SetCustomerUserId(std::string userId);
  static void SetIsDebug(bool debug);
  // Raises OnRequestResponse and then the conversion data (organic) or, without network, its failure.
  static void Start();
  static void SendEvent(std::string name, std::map<std::string, std::string> parameters);
  static void SetCurrencyCode(std::string currencyCode);

  static inline Event<int> OnRequestResponse;
  static inline Event<std::string> OnConversionDataSuccess;
  static inline Event<std::string> OnConversionDataFail;
  static inline Event<std::string> OnAppOpenAttribution;
  static inline Event<std::string> OnAppOpenAttributionFail;

  // This run's records, oldest first (the database keeps every run's).
  static const std::vector<AttributionRecord>& Recorded();
  // Forgets this run's records and the handlers (tests).
  static void Reset();
};

}  // namespace platform::sdk
