/*
 * Checks how the clickable wrappers lock the button, toggle or scroll view on their object and
 * when they raise clicks. A shared handler stores the address of each clicked wrapper, so a test
 * can check both the number of clicks and their sender. Objects are put together while inactive,
 * with the canvas control added before its wrapper, and then activated. Registration comes a frame
 * later, through the tutorial double that writes down each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clickables_fixture.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/toggle.h"
#include "ui/clickables/clickable_behaviour.h"
#include "ui/clickables/clickable_scroll_rect.h"
#include "ui/clickables/clickable_toggle.h"

namespace hollin::testing {
namespace {

class Clickables : public ClickablesFixture {
 protected:
  IClickable::ClickHandler Counter() {
    return IClickable::ClickHandler::FromLambda([this](IClickable& clicked) { clicks.push_back(&clicked); });
  }
  std::vector<IClickable*> clicks;
};

TEST_F(Clickables, AButtonRaisesClicksFromCodeOnlyWhileEnabled) {
  ClickableButton& button = MakeButton("Play");
  button.AddOnClick(Counter());
  // Within this test the name Step means this struct and hides the fixture's function that
  // advances frames.
  struct Step {
    const char* name;
    bool enable;
    std::size_t clicksAfterInvoke;
  };
  // The counts are running totals: one click, still one after the click on the disabled button,
  // then two.
  for (const Step& step :
       {Step{"enabled", true, 1}, Step{"disabled", false, 1}, Step{"enabled again", true, 2}}) {
    SCOPED_TRACE(step.name);
    step.enable ? button.Enable() : button.Disable();
    EXPECT_EQ(button.Button()->interactable(), step.enable);
    button.InvokeClick();
    EXPECT_EQ(clicks.size(), step.clicksAfterInvoke);
  }
  // This goes around InvokeClick and straight to the button's event, and must still reach the
  // handler with the wrapper as sender.
  button.Button()->onClick.Invoke();  // what the engine raises for a click
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks.back(), &button);
}

TEST_F(Clickables, AToggleRaisesAClickWhenSwitchedOnAndNothingWhenSwitchedOff) {
  platform::GameObject& object = MakeInactive("Sound");
  platform::ui::Toggle& toggle = object.AddComponent<platform::ui::Toggle>();
  ClickableToggle& clickable = object.AddComponent<ClickableToggle>();
  object.SetActive(true);
  clickable.AddOnClick(Counter());

  toggle.set_isOn(true);
  // The event fires on both changes, but the list must hold one entry, the one from switching on.
  toggle.set_isOn(false);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks.front(), &clickable);

  clickable.Disable();
  clickable.SetInteractable(true);  // locked: left alone
  EXPECT_FALSE(toggle.interactable());
  clickable.Enable();
  // The lock and the interactable setting are separate: turning the setting off greys the toggle
  // while the wrapper still counts as enabled.
  clickable.SetInteractable(false);
  EXPECT_FALSE(toggle.interactable());
  EXPECT_TRUE(clickable.IsEnabled());
}

TEST_F(Clickables, AScrollViewIsLockedBySwitchingItOff) {
  platform::GameObject& object = MakeInactive("List");
  platform::ui::ScrollRect& scroll = object.AddComponent<platform::ui::ScrollRect>();
  ClickableScrollRect& clickable = object.AddComponent<ClickableScrollRect>();
  object.SetActive(true);
  clickable.Disable();
  // Here the lock acts on the enabled state of the component itself, where the button and toggle
  // use interactable.
  EXPECT_FALSE(scroll.enabled());
  clickable.Enable();
  EXPECT_TRUE(scroll.enabled());
}

TEST_F(Clickables, ControlsAnnounceThemselvesWhenTheyStartAndWhenTheyAreDestroyed) {
  ClickableButton& button = MakeButton("Play");
  platform::GameObject& toggleObject = MakeInactive("Sound");
  toggleObject.AddComponent<platform::ui::Toggle>();
  toggleObject.AddComponent<ClickableToggle>();
  toggleObject.SetActive(true);
  platform::GameObject& listObject = MakeInactive("List");
  listObject.AddComponent<platform::ui::ScrollRect>();
  listObject.AddComponent<ClickableScrollRect>();
  listObject.SetActive(true);
  // A bare ClickableBehaviour goes through the same steps as the others but shows up in neither
  // list of calls: it does not announce itself.
  platform::GameObject& slotObject = MakeInactive("Slot");
  slotObject.AddComponent<ClickableBehaviour>();
  slotObject.SetActive(true);
  EXPECT_TRUE(tutorial.calls.empty());  // not before they start

  Step();
  EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"register Play", "register Sound", "register List"}));
  EXPECT_TRUE(manager.IsRegistered(button));

  // Cleared so that the second comparison holds only what destruction causes.
  tutorial.calls.clear();
  for (platform::GameObject* object : {&button.gameObject(), &toggleObject, &listObject, &slotObject}) {
    platform::Object::Destroy(object);
  }
  Step();
  EXPECT_EQ(tutorial.calls,
            (std::vector<std::string>{"unregister Play", "unregister Sound", "unregister List"}));
}

TEST_F(Clickables, AClickableButtonWithoutAButtonSaysSo) {
  platform::GameObject& object = MakeInactive("Broken");
  ClickableButton& clickable = object.AddComponent<ClickableButton>();
  // Activation wakes the wrapper, which looks for its button and logs the error at once, with no
  // frame stepped.
  object.SetActive(true);
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{"ClickableButton on Broken has no Button to listen to"});
  clickable.Disable();  // nothing to switch: the flag alone
  EXPECT_FALSE(clickable.IsEnabled());
}

}  // namespace
}  // namespace hollin::testing
