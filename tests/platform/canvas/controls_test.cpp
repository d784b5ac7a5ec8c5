/*
 * Drives toggles, a slider, a scroll view and an input field through simulated taps, drags and
 * keys, then checks their values and the callbacks they raise. Taps are given in screen points,
 * which equal canvas units here, so the positions in each test follow from the boxes it builds.
 * Callbacks append to logs that are compared whole, so a missing, extra or misplaced report fails.
 * Setup that may raise callbacks is followed by clearing the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_test_support.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

// Enabled with switching off allowed, then forbids it: enabling never switches a member on.
class PermissiveEnableGroup : public ToggleGroup {
 protected:
  // The base class decides about its members inside OnEnable, so the flag has to be true during
  // that call and false again only afterwards.
  void OnEnable() override {
    allowSwitchOff = true;
    ToggleGroup::OnEnable();
    allowSwitchOff = false;
  }
};

class ControlsTest : public CanvasFixture {
 protected:
  // Three toggles side by side at x 100, 200, 300 (y 400) in `group`, logging "name:value".
  std::vector<Toggle*> Toggles(ToggleGroup& group) {
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
      std::string name = "T" + std::to_string(i);
      Toggle& toggle = MakeBox(name, *canvas, {100.0f + 100.0f * static_cast<float>(i), 400}, {80, 80})
                           .AddComponent<Toggle>();
      // Subscribed before the toggle joins the group, so a switch caused by joining would be
      // logged too. The name is captured by value because it ends with the loop pass.
      toggle.onValueChanged += Delegate<void(bool)>::FromLambda(
          [this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
      toggle.set_group(&group);
      toggles.push_back(&toggle);
    }
    return toggles;
  }

  void SetUp() override {
    CanvasFixture::SetUp();
    canvas = &MakeCanvas("Canvas");
  }

  Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

TEST_F(ControlsTest, ToggleGroupSwitchesTheOldMemberOffBeforeTheNewOneOn) {
  auto& group = CreateUiObject("Group", &canvas->transform()).AddComponent<ToggleGroup>();
  auto toggles = Toggles(group);
  toggles[0]->set_isOn(true);
  log.clear();

  input->Tap({300, 400});
  // The tap at x 300 lands on T2. T0 must report first, so that listeners never see two members on
  // at once.
  EXPECT_EQ(log, (std::vector<std::string>{"T0:off", "T2:on"}));

  log.clear();
  input->Tap({300, 400});  // the last one on stays on, and nothing is reported
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_TRUE(log.empty());

  // With switching off allowed, the same tap that did nothing before now leaves the group without
  // an active member.
  group.allowSwitchOff = true;
  input->Tap({300, 400});
  EXPECT_EQ(log, std::vector<std::string>{"T2:off"});
  EXPECT_FALSE(group.AnyTogglesOn());

  log.clear();
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlsTest, EnablingAGroupSwitchesItsFirstMemberOnUnlessSwitchingOffIsAllowedMeanwhile) {
  auto& strict = CreateUiObject("Strict", &canvas->transform()).AddComponent<ToggleGroup>();
  auto strictToggles = Toggles(strict);
  // The members joined after the group was created. Disabling and enabling it runs OnEnable again,
  // this time with members present.
  strict.set_enabled(false);
  strict.set_enabled(true);
  EXPECT_TRUE(strictToggles[0]->isOn());

  log.clear();
  auto& permissive = CreateUiObject("Permissive", &canvas->transform()).AddComponent<PermissiveEnableGroup>();
  // These toggles lie right on top of the strict ones, which doesn't matter because nothing is
  // tapped in this test.
  auto permissiveToggles = Toggles(permissive);
  permissive.set_enabled(false);
  permissive.set_enabled(true);
  EXPECT_FALSE(permissive.AnyTogglesOn());
  // The flag is false again, so the group stayed off because of its value during enabling and not
  // because of its value now.
  EXPECT_FALSE(permissive.allowSwitchOff);
}

TEST_F(ControlsTest, SliderReportsOnlyRealChangesAndFollowsThePointerAlongItsTrack) {
  GameObject& object = MakeBox("Slider", *canvas, {200, 400}, {200, 40});
  Slider& slider = object.AddComponent<Slider>();
  GameObject& fill = CreateUiObject("Fill", &object.transform());
  // The fill is stretched between its anchors with no extra size, so the slider sets its width
  // through anchorMax.x alone: 0.25 would cover 50 of the 200 units.
  RectOf(fill).set_anchorMin({0, 0});
  RectOf(fill).set_anchorMax({0, 1});
  RectOf(fill).set_sizeDelta({0, 0});
  slider.fillRect = &RectOf(fill);
  std::vector<float> reported;
  slider.onValueChanged += Delegate<void(float)>::FromLambda([&](float v) { reported.push_back(v); });

  slider.set_value(0.25f);
  slider.set_value(0.25f);
  slider.set_value(3);  // clamped to 1
  slider.SetValueWithoutNotify(0.5f);
  // The repeated 0.25 and the silent 0.5 are missing from the reports, but the silent one still
  // has to move the fill.
  EXPECT_EQ(reported, (std::vector<float>{0.25f, 1}));
  EXPECT_FLOAT_EQ(RectOf(fill).anchorMax().x, 0.5f);

  reported.clear();
  input->Tap({250, 400});  // three quarters along the 100..300 track
  // Press and release happen at the same point, so the whole tap gives one report: (250 − 100) /
  // 200 = 0.75.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  EXPECT_FLOAT_EQ(RectOf(fill).anchorMax().x, 0.75f);
}

TEST_F(ControlsTest, CopiesOfALiveTemplateKeepTheirSettingsAndInnerReferences) {
  auto& group = CreateUiObject("Group", &canvas->transform()).AddComponent<ToggleGroup>();
  GameObject& templateObject = MakeBox("Template", group, {100, 100}, {80, 80});
  templateObject.GetComponent<Image>()->set_sprite("tab_bg");
  Toggle& original = templateObject.AddComponent<Toggle>();
  // This reference and the mark's below point inside the template, so a copy must point to its own
  // parts. The group lies outside and must stay the same object.
  original.targetGraphic = templateObject.GetComponent<Image>();
  GameObject& mark = MakeBox("Mark", *templateObject.GetComponent<Image>(), {40, 40}, {20, 20});
  original.graphic = mark.GetComponent<Image>();
  original.set_group(&group);
  Text& caption = CreateUiObject("Caption", &templateObject.transform()).AddComponent<Text>();
  caption.set_text("<color=#FF0000>Tab</color>");
  caption.set_fontSize(24);

  // Passing a component copies its whole object with the children and returns the matching
  // component of the copy.
  Toggle* copy = Object::Instantiate(original, &group.transform());
  ASSERT_NE(copy, nullptr);
  GameObject& copied = copy->gameObject();
  EXPECT_EQ(copied.GetComponent<Image>()->sprite(), "tab_bg");
  EXPECT_EQ(copy->targetGraphic.get(), copied.GetComponent<Image>());
  // Children keep their order in the copy: the mark is child 0 and the caption child 1.
  EXPECT_EQ(copy->graphic.get(), copied.transform().GetChild(0)->gameObject().GetComponent<Image>());
  EXPECT_EQ(copy->group(), &group);  // outside the copy: shared
  Text* copiedCaption = copied.transform().GetChild(1)->gameObject().GetComponent<Text>();
  EXPECT_EQ(copiedCaption->text(), "<color=#FF0000>Tab</color>");
  EXPECT_FLOAT_EQ(copiedCaption->fontSize(), 24);
  EXPECT_EQ(RectOf(copied).sizeDelta(), Vector2(80, 80));
  EXPECT_EQ(RectOf(copied).anchoredPosition(), Vector2(100, 100));

  // The copy joined the group: switching it on switches the template off.
  original.set_isOn(true);
  // Works only if the copy is registered as a member, not merely holding a pointer to the group.
  copy->set_isOn(true);
  EXPECT_FALSE(original.isOn());
}

class ScrollViewTest : public ControlsTest {
 protected:
  // A 200 × 200 viewport at the screen centre with a 200 × 600 list anchored to its top.
  void SetUp() override {
    // Creates the canvas that the viewport is placed on, so it has to come first.
    ControlsTest::SetUp();
    GameObject& viewObject = MakeBox("Viewport", *canvas, {200, 400}, {200, 200});
    viewObject.AddComponent<RectMask2D>();
    scroll = &viewObject.AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject& contentObject = CreateUiObject("Content", &viewObject.transform());
    RectTransform& content = RectOf(contentObject);
    // Anchored to the viewport's top edge at y 500 and as wide as the viewport. The list reaches
    // from 500 down to −100, so 400 of its 600 units are hidden.
    content.set_anchorMin({0, 1});
    content.set_anchorMax({1, 1});
    content.set_pivot({0.5f, 1});
    content.set_sizeDelta({0, 600});
    content.set_anchoredPosition({0, 0});
    scroll->content = &content;
    scroll->onValueChanged +=
        Delegate<void(Vector2)>::FromLambda([this](Vector2 v) { reported.push_back(v.y); });
    // Measured from the list's lower-left corner: −100 + 550 puts the centre at y 450, so the item
    // fills 400..500 at the top of the view.
    button = &MakeBox("Item", content, {100, 550}, {200, 100}).AddComponent<Button>();
    button->onClick += Delegate<void()>::FromLambda([this] { ++clicks; });
  }

  ScrollRect* scroll = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  std::vector<float> reported;
};

TEST_F(ScrollViewTest, DraggingOverAButtonScrollsTheContentInsteadOfClicking) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Without inertia the content stays where the finger left it, which makes the exact 75 below
  // possible.
  scroll->inertia = false;

  // The finger starts on the item and moves 100 up, 25 a frame; the drag begins after the first 25.
  input->Drag({200, 450}, {200, 550}, 4);

  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 75);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1 - 75.0f / 400);  // of the 400 hidden pixels
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back(), 1 - 75.0f / 400);

  input->Tap({200, 490});  // the item moved up with the content (475..575) and is clipped at 500
  EXPECT_EQ(clicks, 1);
  input->Tap({200, 520});  // above the viewport: the clipped part of the item takes no taps
  EXPECT_EQ(clicks, 1);

  // Position 1 is the top of the list and 0 the bottom, where the content has moved up by 600 −
  // 200 = 400.
  scroll->set_verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 400);
}

TEST_F(ScrollViewTest, ContentPulledPastItsEdgeSpringsBackAfterRelease) {
  input->Drag({200, 400}, {200, 300}, 2);  // pulls the top of the list down into the view
  float pulled = scroll->content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -100);  // resisted: less than the finger moved

  // Gives the spring two seconds' worth of frames at 60 a second. It only comes close to the edge,
  // hence the tolerances.
  Step(120);
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ControlsTest, InputFieldTypesFiltersAndSubmitsWhileFocused) {
  GameObject& object = MakeBox("Field", *canvas, {200, 400}, {200, 50});
  InputField& field = object.AddComponent<InputField>();
  Text& label = CreateUiObject("Text", &object.transform()).AddComponent<Text>();
  Text& hint = CreateUiObject("Hint", &object.transform()).AddComponent<Text>();
  field.textComponent = &label;
  field.placeholder = &hint;
  field.contentType = InputField::ContentType::IntegerNumber;
  field.characterLimit = 4;
  // Hides the fixture's EventSystem member of the same name inside this test.
  std::vector<std::string> events;
  field.onValueChanged += Delegate<void(std::string_view)>::FromLambda(
      [&](std::string_view t) { events.push_back("change:" + std::string(t)); });
  field.onSubmit += Delegate<void(std::string_view)>::FromLambda(
      [&](std::string_view t) { events.push_back("submit:" + std::string(t)); });
  field.onEndEdit += Delegate<void(std::string_view)>::FromLambda(
      [&](std::string_view t) { events.push_back("end:" + std::string(t)); });

  input->Text("12");  // not focused yet: ignored
  Step();
  EXPECT_TRUE(field.text().empty());

  input->Tap({200, 400});
  ASSERT_TRUE(field.isFocused());
  // The letter and the second minus are refused, and the limit of four cuts off 789, which leaves
  // -456. The whole batch raises one change event.
  input->Text("-4a-56789");
  Step();
  input->KeyDown(KeyCode::Backspace);
  // Backspace gets a frame of its own, so its change is reported before Return submits the text.
  Step();
  input->KeyUp(KeyCode::Backspace);
  input->KeyDown(KeyCode::Return);
  Step();

  // Return submits before it ends the edit, and both callbacks receive the same final text.
  EXPECT_EQ(events, (std::vector<std::string>{"change:-456", "change:-45", "submit:-45", "end:-45"}));
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(label.text(), "-45");
  // The hint depends on the text and not on focus: the field has lost focus here, yet the hint
  // stays hidden until the text is cleared.
  EXPECT_FALSE(hint.enabled());
  field.set_text("");
  EXPECT_TRUE(hint.enabled());
}

}  // namespace
}  // namespace platform::ui
