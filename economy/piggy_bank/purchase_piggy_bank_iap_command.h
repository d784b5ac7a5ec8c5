#pragma once
// Buys the bank's product: the discounted one when the discount test answers true at construction,
// else the regular one. Adds a not yet rewarded history entry (offer and product id both the product),
// shows the spinner for the purchase's length, and on a failed purchase turns the tab's purchase
// buttons back on. The spinner hides on every way out. A passed purchase goes on through the store's
// success event (ShowPiggyBankIAPSuccessCommand).

#include <functional>
#include <string>

#include "frame/commands/a_async_command.h"

namespace hollin {

class PurchasePiggyBankIAPCommand final : public AAsyncCommand {
 public:
  // `enableButtons` turns both purchase buttons back on.
  explicit PurchasePiggyBankIAPCommand(std::function<void()> enableButtons = nullptr);

  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  const std::string& ProductId() const { return productId_; }
  // Whether the last Execute's purchase passed.
  bool Passed() const { return passed_; }

 private:
  std::string productId_;
  std::function<void()> enableButtons_;
  bool passed_ = false;
};

}  // namespace hollin
