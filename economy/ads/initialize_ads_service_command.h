#pragma once
// The boot step "AdsService": registers and starts AdsService (so the limits exist before the item
// services), then chooses the provider (the mock inside the editor, the SDK adapter otherwise) and
// initialises the service with it.

#include "frame/commands/a_async_command.h"

namespace hollin {

class InitializeAdsServiceCommand final : public AAsyncCommand {
 public:
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;
};

}  // namespace hollin
