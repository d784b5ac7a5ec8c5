/*
 * Checks that a LinkUIButtonCommand keeps its action attached to the button's click after the
 * queue that ran it is gone, and that with a null action or a null button it does nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "clickables_fixture.h"
#include "frame/commands/command_queue.h"
#include "ui/clickables/link_ui_button_command.h"

namespace hollin {
namespace {

using LinkUIButton = testing::ClickablesFixture;

// What the engine raises for a click.
void Click(ClickableButton& button) {
  button.Button()->onClick.Invoke();
}

TEST_F(LinkUIButton, TheLinkedActionFiresOnEveryClickAfterTheQueueHasDisposedTheCommand) {
  ClickableButton& button = MakeButton("Shop");
  int clicks = 0;
  int lateClicks = 0;
  {
    CommandQueue queue;
    auto link = std::make_shared<LinkUIButtonCommand>(&button, [&] { ++clicks; });
    auto late = platform::Event<>::Handler::FromLambda([&] { ++lateClicks; });
    queue.Add(link);
    queue.Execute().Forget();
    Click(button);
    // Handlers added to the action after the link was made fire too, until removed.
    link->ButtonClickAction() += late;
    Click(button);
    link->ButtonClickAction() -= late;
  }
  // The queue and both local pointers are gone by now. The third click still counts for the
  // action, while the removed handler stays at the one it got from the second.
  Click(button);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(lateClicks, 1);
}

TEST_F(LinkUIButton, ALinkWithoutAnActionOrAButtonDoesNothing) {
  ClickableButton& button = MakeButton("Settings");
  LinkUIButtonCommand(&button, nullptr).Execute();
  LinkUIButtonCommand(nullptr, [] { FAIL() << "no button, no link"; }).Execute();
  Click(button);
  Click(button);
  SUCCEED();
}

}  // namespace
}  // namespace hollin
