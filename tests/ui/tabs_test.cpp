// Tabs with one focus, the two-sprite toggle, and the switch group that never switches on by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"
#include "tests/ui/audio_service_fixture.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tab_group.h"
#include "ui/tabs/toggle_group_public.h"
#include "ui/tabs/ui_simple_toggle.h"

namespace hollin::testing {
namespace {

// Builds real tabs, a sprite toggle and a toggle group on UI objects, drives them with pointer and
// button events, and checks what they report. SetUp installs this recorder as the tutorial hook
// before any tab exists, so registrations land in its vector. MakeGroup wires each tab and the
// group to append to one shared trace, which lets a test compare the order of focus changes as
// well as their values. ConfirmSounds keeps a running total beside it.
struct TutorialButtons final : ITutorialHook {
  std::vector<const platform::SceneComponent*> registered;
  void RegisterButton(platform::SceneComponent& clickable) override { registered.push_back(&clickable); }
  // std::erase removes every equal pointer, so one call clears a component even if it was
  // registered twice.
  void UnRegisterButton(platform::SceneComponent& clickable) override { std::erase(registered, &clickable); }
};

class TabsTest : public AudioServiceFixture {
 protected:
  void SetUp() override {
    AudioServiceFixture::SetUp();
    StartAudio();
    Hook<ITutorialHook>::Set(&tutorial);
  }
  // The hook points at a member of this fixture, so it is reset before the fixture goes away.
  void TearDown() override {
    Hook<ITutorialHook>::Reset();
    AudioServiceFixture::TearDown();
  }

  // A group of three tabs under one root; the second starts inactive.
  TabGroup& MakeGroup() {
    platform::GameObject& root = platform::ui::CreateUiObject("Tabs");
    for (const char* name : {"A", "B", "C"}) {
      platform::GameObject& object = platform::ui::CreateUiObject(name, &root.transform());
      Tab& tab = object.AddComponent<Tab>();
      tab.moveTransform = &platform::ui::RectOf(object);
      tab.moveOffset = 10;
      // Zero durations leave no animation to wait out; the click test still steps two frames
      // before it reads the new position.
      tab.moveDuration = 0;
      tab.colorDuration = 0;
      tab.focusChanged += platform::Delegate<void(bool)>::FromLambda(
          [this, name](bool focused) { trace.push_back(std::string(name) + (focused ? "+" : "-")); });
      tabs.push_back(&tab);
    }
    // B goes inactive before the group is added, so the group has to collect an inactive tab, and
    // B has not started when the registrations are counted.
    tabs[1]->gameObject().SetActive(false);
    // The group comes last, once all three children exist under the root.
    TabGroup& group = root.AddComponent<TabGroup>();
    group.OnFocus += platform::Delegate<void(IClickable&)>::FromLambda([this](IClickable& clicked) {
      trace.push_back(std::string("focus ") + dynamic_cast<Tab&>(clicked).name());
    });
    return group;
  }

  void Click(Tab& tab) {
    platform::ui::PointerEventData event;
    tab.OnPointerClick(event);
  }

  // The confirm sounds started so far.
  int ConfirmSounds() {
    const std::vector<std::string> started = TakePlaying();
    // Sounds are added to a total because each call sees only what TakePlaying hands over; the
    // expected 1, 1, 2 are totals for the whole test, not counts per click.
    confirms_ += static_cast<int>(std::count(started.begin(), started.end(), "btn_confirm"));
    return confirms_;
  }

  TutorialButtons tutorial;
  std::vector<Tab*> tabs;
  std::vector<std::string> trace;

 private:
  int confirms_ = 0;
};

TEST_F(TabsTest, AClickFocusesItsTabOnceAndTheFocusedTabIgnoresClicks) {
  TabGroup& group = MakeGroup();
  ASSERT_EQ(group.tabs.size(), 3u) << "inactive tabs are collected too";
  Step();

  Click(*tabs[2]);
  // Tabs report in their order under the root, inactive B included, and the group's own event
  // follows once all three have been told.
  EXPECT_EQ(trace, (std::vector<std::string>{"A-", "B-", "C+", "focus C"}));
  EXPECT_EQ(group.FocusTab(), tabs[2]);
  EXPECT_EQ(ConfirmSounds(), 1);
  Step(2);
  EXPECT_FLOAT_EQ(tabs[2]->transform().localPosition().y, 10);

  trace.clear();
  Click(*tabs[2]);
  EXPECT_TRUE(trace.empty()) << "the focused tab raises nothing";
  EXPECT_EQ(ConfirmSounds(), 1) << "and plays nothing";

  // Forgetting the focus makes the same tab's next SetTab run in full.
  group.ResetTabFocus();
  // C already looks focused here, yet the trace and the sound repeat in full, because only the
  // remembered focus makes a click do nothing.
  group.SetTab(*tabs[2]);
  EXPECT_EQ(trace, (std::vector<std::string>{"A-", "B-", "C+", "focus C"}));
  EXPECT_EQ(ConfirmSounds(), 2);
}

TEST_F(TabsTest, ADisabledTabIgnoresClicksAndStaysWithTheTutorial) {
  TabGroup& group = MakeGroup();
  Step();
  // Three tabs exist but B is inactive, which leaves A and C.
  EXPECT_EQ(tutorial.registered.size(), 2u) << "the active tabs announced themselves when they started";
  tabs[0]->Disable();
  Click(*tabs[0]);
  EXPECT_EQ(group.FocusTab(), nullptr);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(tutorial.registered.size(), 2u);
  tabs[0]->Enable();
  Click(*tabs[0]);
  EXPECT_EQ(group.FocusTab(), tabs[0]);

  // Destroying C at once takes the count from 2 to 1, leaving A. The pointer in tabs[2] must not
  // be used after this.
  platform::Object::DestroyImmediate(&tabs[2]->gameObject());
  EXPECT_EQ(tutorial.registered.size(), 1u) << "a destroyed tab leaves the tutorial's list";
}

TEST_F(TabsTest, TheSimpleToggleAlternatesItsSprites) {
  platform::GameObject& object = platform::ui::CreateUiObject("Toggle");
  auto& image = object.AddComponent<platform::ui::Image>();
  auto& button = object.AddComponent<platform::ui::Button>();
  // Wired while inactive, so that enabling the toggle finds its button and image already set.
  object.SetActive(false);
  auto& toggle = object.AddComponent<UISimpleToggle>();
  toggle.button = &button;
  toggle.image = &image;
  toggle.pressedSprite = "pressed";
  toggle.defaultSprite = "default";
  object.SetActive(true);
  button.onClick.Invoke();
  EXPECT_EQ(image.sprite(), "pressed");
  button.onClick.Invoke();
  EXPECT_EQ(image.sprite(), "default");
  object.SetActive(false);
  button.onClick.Invoke();
  EXPECT_EQ(image.sprite(), "default") << "a disabled toggle does not listen";
}

TEST_F(TabsTest, ThePublicToggleGroupNeverSwitchesOnByItselfAndKeepsItsChoice) {
  platform::GameObject& root = platform::ui::CreateUiObject("Group");
  // The toggles join while the root is inactive; activating it then enables the group and both
  // members together, the moment at which a group could pick a default.
  root.SetActive(false);
  auto& group = root.AddComponent<ToggleGroupPublic>();
  std::vector<platform::ui::Toggle*> members;
  for (const char* name : {"A", "B"}) {
    auto& toggle = platform::ui::CreateUiObject(name, &root.transform()).AddComponent<platform::ui::Toggle>();
    toggle.set_group(&group);
    members.push_back(&toggle);
  }
  root.SetActive(true);
  EXPECT_EQ(group.GetToggles(), members);
  EXPECT_FALSE(members[0]->isOn());
  EXPECT_FALSE(members[1]->isOn()) << "enabling switched nothing on";

  // B is switched on from code first, so the tap that follows is one on the chosen member.
  members[1]->set_isOn(true);
  platform::ui::PointerEventData tap;
  members[1]->OnPointerClick(tap);
  EXPECT_TRUE(members[1]->isOn()) << "a tap cannot switch the chosen member off";
  members[0]->OnPointerClick(tap);
  EXPECT_TRUE(members[0]->isOn());
  EXPECT_FALSE(members[1]->isOn());
}

}  // namespace
}  // namespace hollin::testing
