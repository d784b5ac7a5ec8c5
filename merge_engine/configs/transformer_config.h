#pragma once
// A config of a transformer: the items and currencies it must be fed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

struct TransformerRequirementConfigData {
  // A template id (item requirements) or a currency id (currency requirements).
  std::string id;
  int32_t amount = 0;

  PLATFORM_RECORD(TransformerRequirementConfigData, id, amount)
};

class ITransformerConfig {
 public:
  virtual ~ITransformerConfig() = default;
  virtual const std::vector<TransformerRequirementConfigData>& ItemRequirements() const = 0;
  virtual const std::vector<TransformerRequirementConfigData>& CurrencyRequirements() const = 0;
};

}  // namespace hollin
