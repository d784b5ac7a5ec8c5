/*
 * Measures a tap sequence by parsing it with ItemSequence and returning its size, so a sequence of
 * size 12 gives "12".
 */
#include "merge_board/dynamic/one_pass_draw_amount.h"

#include "frame/log/log.h"
#include "merge_engine/sequences/item_sequence.h"

namespace hollin {

std::string OnePassDrawAmount(const std::string& itemId, const std::string& sequenceDefinition) {
  if (sequenceDefinition.empty()) return {};
  // Only the format error is turned into an empty result; another kind of exception reaches the
  // caller.
  try {
    ItemSequence sequence;
    sequence.Initialize(sequenceDefinition);
    return std::to_string(sequence.SequenceSize());
  } catch (const ItemSequenceFormatError& error) {
    Log::Error("Dynamic item '{0}' has a sequence that does not parse ({1}); it gets no draw amount", itemId,
               std::string(error.what()));
    return {};
  }
}

}  // namespace hollin
