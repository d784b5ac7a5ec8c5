#pragma once

#include <functional>

#include "frame/commands/a_sync_command.h"

namespace hollin {

// A small step queued so that it runs in queue order (showing a view, wiring a button).
class ActionCommand final : public ASyncCommand {
 public:
  explicit ActionCommand(std::function<void()> action);
  void Execute() override;

 private:
  std::function<void()> action_;
};

}  // namespace hollin
