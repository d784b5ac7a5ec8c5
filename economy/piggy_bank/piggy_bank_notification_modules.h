#pragma once
// The in-game notifications that point the player to the piggy bank: a plain one without end, and one
// that ends with the running discount. A tap opens the city popup on the bank's tab. When they show is
// the business of their configs' conditions.

#include "messaging/in_game_notifications/i_in_game_notification_module.h"

namespace hollin {

class ITimeProvider;
class PiggyBankService;

class PiggyBankNotificationModule final : public IInGameNotificationModule {
 public:
  platform::DateTime NotificationEndDate() override { return platform::DateTime::MinValue; }
  void Initialize(const InGameNotificationConfig* config) override;
  void OnClick() override;
  void Dispose() override {}
};

class PiggyBankDiscountNotificationModule final : public IInGameNotificationModule {
 public:
  // DiscountEndDate, read at the time provider's offset, as UTC.
  platform::DateTime NotificationEndDate() override;
  void Initialize(const InGameNotificationConfig* config) override;
  void OnClick() override;
  void Dispose() override;

 private:
  void TakeServices();

  PiggyBankService* bank_ = nullptr;
  const ITimeProvider* time_ = nullptr;
};

}  // namespace hollin
