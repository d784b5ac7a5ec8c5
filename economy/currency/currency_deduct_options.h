#pragma once
// The per-spend callbacks and switches of CurrencyService::TryDeduct. A spend reports its outcome only
// through them, since it may wait for a confirmation popup.

#include <functional>

namespace hollin {

struct CurrencyDeductOptions {
  // After a successful spend (also a spend of 0, and a confirmed spend that succeeded).
  std::function<void()> confirmCallback;
  // The player cancelled the confirmation popup, or it closed or was replaced unanswered.
  std::function<void()> cancelCallback;
  // Instead of the not-enough popup on a shortfall.
  std::function<void()> notEnoughCallback;
  // On a shortfall do nothing at all.
  bool ignoreNotEnoughCallback = false;
  // Never ask for confirmation.
  bool ignoreThreshold = false;

  static CurrencyDeductOptions IgnoreAll() {
    CurrencyDeductOptions options;
    options.ignoreNotEnoughCallback = true;
    options.ignoreThreshold = true;
    return options;
  }
};

}  // namespace hollin
