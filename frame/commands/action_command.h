#pragma once
// A synchronous command around a function, for small steps that must keep their place in a queue. The
// function is called once, when its turn comes; an empty one does nothing.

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
