#pragma once
// Brings the saved progress of every transformer on every loaded board in line with its config, once
// per start, before any screen reads it: each requirement of the config has exactly one entry (an
// entry past the config's list is dropped, of two for one requirement the first stays, a requirement
// without one gets an entry asking its full amount), and no entry asks for more than the config. When
// the saved entries follow the config's order, as they normally do, that is: trailing entries of a lost
// requirement go, a new requirement is appended, amounts are capped.
//
// Changes the items in place; fires no signal and does not save (the next save writes the repair).

#include <vector>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/configs/transformer_config.h"
#include "merge_engine/items/components/transformer_component.h"

namespace hollin {

class ValidateTransformerItemDataCommand final : public ASyncCommand {
 public:
  void Execute() override;

  // The repair of one list against its config requirements.
  static void Reconcile(std::vector<TransformerRequirementData>& entries,
                        const std::vector<TransformerRequirementConfigData>& requirements);
};

}  // namespace hollin
