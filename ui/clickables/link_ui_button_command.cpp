/*
 * Forwards the clicks of a clickable to a shared event.
 */
#include "ui/clickables/link_ui_button_command.h"

#include "ui/clickables/a_clickable.h"

namespace hollin {

LinkUIButtonCommand::LinkUIButtonCommand(AClickable* target, std::function<void()> action) : button(target) {
  if (action) *buttonClickAction_ += platform::Event<>::Handler::FromLambda(std::move(action));
}

void LinkUIButtonCommand::Execute() {
  if (!button) return;
  std::shared_ptr<platform::Event<>> action = buttonClickAction_;
  // Adds a new handler on each call, so executing twice would invoke the action twice per click.
  button->AddOnClick(IClickable::ClickHandler::FromLambda([action](IClickable&) { action->Invoke(); }));
}

}  // namespace hollin
