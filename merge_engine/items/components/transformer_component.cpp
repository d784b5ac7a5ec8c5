/*
 * Lowers what a requirement still needs, stopping at zero: 3 less 5 leaves 0.
 */
#include "merge_engine/items/components/transformer_component.h"

#include <algorithm>

namespace hollin {

void TransformerRequirementData::DecreaseAmount(int n) {
  amount = std::max(0, amount - n);
}

}  // namespace hollin
