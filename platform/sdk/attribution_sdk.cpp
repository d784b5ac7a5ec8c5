/*
 * Simulates an attribution SDK: calls become named records with text parameters, and Start answers
 * with fixed results. Record is the common path; it logs the name, appends to a list held for the
 * process and passes the parameters as JSON to the backend when one is found. Reset empties the
 * list and the handlers but leaves what the backend has received.
 */
#include "platform/sdk/attribution_sdk.h"

#include <utility>

#include "platform/cloud/backend.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/main_thread_dispatcher.h"

namespace platform::sdk {
namespace {

std::vector<AttributionRecord>& Records() {
  static std::vector<AttributionRecord> records;
  return records;
}

void Record(std::string_view name, std::map<std::string, std::string> parameters) {
  // Built before the parameters are moved into the list below. Starting from an object makes an
  // empty map come out as {} and not as null.
  json::Value values = json::Value::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  Debug::Log("Attribution event " + std::string(name));
  Records().push_back({std::string(name), std::move(parameters)});
  if (auto* backend = cloud::Backend::Find()) {
    // The replace handler substitutes invalid UTF-8 in a parameter, where the default handler
    // would throw.
    backend->RecordAttributionEvent(name, values.dump(-1, ' ', false, json::Value::error_handler_t::replace));
  }
}

}  // namespace

void AttributionSdk::Init(std::string devKey, std::string appId) {
  // The developer key is a secret of the build: it is neither kept nor written anywhere.
  if (devKey.empty()) Debug::LogWarning("Attribution SDK: initialised without a developer key.");
  Record(ATTRIBUTION_INIT_RECORD, {{"appId", std::move(appId)}});
}

void AttributionSdk::SetCustomerUserId(std::string userId) {
  Record(ATTRIBUTION_CUSTOMER_USER_ID_RECORD, {{"customerUserId", std::move(userId)}});
}

void AttributionSdk::SetIsDebug(bool debug) {
  Record(ATTRIBUTION_DEBUG_RECORD, {{"isDebug", debug ? "true" : "false"}});
}

void AttributionSdk::Start() {
  Record(ATTRIBUTION_START_RECORD, {});
  // Sampled at the call, so a network change before the posted callback runs does not alter the
  // outcome.
  const bool reachable = Application::internetReachability() != NetworkReachability::NotReachable;
  MainThreadDispatcher::Post([reachable] {
    if (!reachable) {
      OnConversionDataFail.Invoke("the network cannot be reached");
      return;
    }
    OnRequestResponse.Invoke(ATTRIBUTION_OK_STATUS);
    OnConversionDataSuccess.Invoke(R"({"af_status":"Organic","is_first_launch":false})");
  });
}

void AttributionSdk::SendEvent(std::string name, std::map<std::string, std::string> parameters) {
  Record(name, std::move(parameters));
}

void AttributionSdk::SetCurrencyCode(std::string currencyCode) {
  Record(ATTRIBUTION_CURRENCY_RECORD, {{"currencyCode", std::move(currencyCode)}});
}

const std::vector<AttributionRecord>& AttributionSdk::Recorded() {
  return Records();
}

void AttributionSdk::Reset() {
  // A callback that Start has already posted is not withdrawn; it reaches whatever handlers are
  // registered when it runs.
  Records().clear();
  OnRequestResponse.Clear();
  OnConversionDataSuccess.Clear();
  OnConversionDataFail.Clear();
  OnAppOpenAttribution.Clear();
  OnAppOpenAttributionFail.Clear();
}

}  // namespace platform::sdk
