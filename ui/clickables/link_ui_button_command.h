#pragma once
// Links a clickable to an action: once executed, every click of the clickable raises buttonClickAction
// (nothing while it has no handler). The link lives as long as the clickable; it is never removed, so
// the HUD links each of its buttons once, when it initialises.

#include <functional>
#include <memory>

#include "frame/commands/a_sync_command.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace hollin {

class AClickable;

class LinkUIButtonCommand final : public ASyncCommand {
 public:
  // `action` may be empty: the link is made and clicks do nothing until a handler is added.
  LinkUIButtonCommand(AClickable* button, std::function<void()> action);

  platform::Ptr<AClickable> button;
  // Callers may add handlers to or remove them from the action, also after the link is made; the link
  // shares it, so it outlives the command (the queue disposes the command once it ran).
  platform::Event<>& ButtonClickAction() { return *buttonClickAction_; }

  void Execute() override;

 private:
  std::shared_ptr<platform::Event<>> buttonClickAction_ = std::make_shared<platform::Event<>>();
};

}  // namespace hollin
