#pragma once
// One message of the player's inbox as the popup shows it: a title key, a literal body and the currency
// it grants when closed.

#include <string>

#include "platform/engine/json_record.h"

namespace hollin {

struct InboxDataEntryRewards {
  int hardCurrency = 0;
  int softCurrency = 0;
  PLATFORM_RECORD(InboxDataEntryRewards, hardCurrency, softCurrency)
};

struct InboxDataEntry {
  std::string titleKey;
  std::string rawBody;
  InboxDataEntryRewards rewards;
  PLATFORM_RECORD(InboxDataEntry, titleKey, rawBody, rewards)
};

}  // namespace hollin
