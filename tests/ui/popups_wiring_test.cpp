/*
 * Opens popups from hand-built configs in the real popups scene and checks how frame, body,
 * buttons and callbacks work together. The callbacks append to a shared trace, which is compared
 * whole, so a missing, extra or misplaced call fails the test. A popup ends in one of two ways: a
 * button's own actions answer it, or closeAction reports it as dismissed. Tests about overlapping
 * presses and opens hold the scene's queue busy first, which keeps a started hide waiting until
 * they release it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tests/ui/popups_fixture.h"
#include "ui/links/game_object_service.h"
#include "ui/popups/open_generic_popup_command.h"

namespace hollin::testing {
namespace {

class PopupsWiring : public PopupsFixture {
 protected:
  std::vector<std::string> trace;

  // The returned callback holds a copy of the text but a plain pointer to the fixture, so it may
  // not run after the test has ended.
  std::function<void()> Note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }

  // Starts with no buttons and no close button, so a test adds the exits it needs. The closeAction
  // leaves a mark in the trace, so a dismissal nobody expected shows up there.
  GenericPopupConfig Config() {
    GenericPopupConfig config;
    config.titleText = "Title";
    config.descriptionText = "Description";
    config.contentText = "Content";
    config.closeAction = Note("closeAction");
    return config;
  }

  void Open(GenericPopupConfig config) {
    OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
    Step();
  }
};

TEST_F(PopupsWiring, TheFrameAndTheBodyShowTheConfigsTextsAndButtonsInOrder) {
  GenericPopupConfig config = Config();
  // The braces fill a button config in order: pre-close action, post-close action, text, type and
  // link name. An empty action runs nothing.
  config.buttonConfigs.push_back({{}, {}, "Yes", PopupButton::Type::Positive, ""});
  config.buttonConfigs.push_back({{}, {}, "No", PopupButton::Type::Negative, ""});
  Open(config);

  EXPECT_TRUE(IsShown());
  EXPECT_EQ(ui_->UIStackState(), UIState::Default);
  EXPECT_EQ(View().titleLabel->text(), "Title");
  EXPECT_EQ(View().descriptionLabel->text(), "Description");
  EXPECT_EQ(Body()->contentLabel->text(), "Content");
  std::vector<PopupButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->buttonLabel->text(), "Yes");
  EXPECT_EQ(buttons[0]->image->sprite(), buttons[0]->positive);
  EXPECT_EQ(buttons[1]->buttonLabel->text(), "No");
  EXPECT_EQ(buttons[1]->image->sprite(), buttons[1]->negative);
  EXPECT_FALSE(View().closeButton->gameObject().activeSelf());
  EXPECT_FALSE(View().backgroundCloseButton->gameObject().activeSelf());
}

TEST_F(PopupsWiring, AButtonRunsItsPreCloseActionWhileOpenThenClosesThenItsPostCloseAction) {
  GenericPopupConfig config = Config();
  // The actions look at IsOpen at the moment they run, so the trace shows on which side of the
  // close each one falls, not just their order.
  config.buttonConfigs.push_back(
      {[this] { trace.push_back(popups_->IsOpen() ? "pre open" : "pre closed"); },
       [this] { trace.push_back(popups_->IsOpen() ? "post open" : "post closed"); }, "OK",
       PopupButton::Type::Regular, ""});
  Open(config);
  ClickButton(0);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"pre open", "post closed"}));
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(popups_->PopupConfig(), nullptr) << "hiding forgets the config";
  EXPECT_NE(Body(), nullptr) << "the body stays until the next popup";
}

struct CloseCase {
  const char* name;
  bool closeButton;
  bool backgroundButton;
  // Decides whether a background click also runs closeAction; the click closes the popup either
  // way.
  bool backgroundRunsAction;
  bool clickBackground;  // else the close button
  std::vector<std::string> expected;
};

class PopupsCloseButtons : public PopupsWiring, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PopupsCloseButtons, CloseThenTheCloseActionOnlyWhereAllowed) {
  const CloseCase& c = GetParam();
  GenericPopupConfig config = Config();
  config.useCloseButton = c.closeButton;
  config.useBackgroundCloseButton = c.backgroundButton;
  config.useCloseActionForBackgroundCloseButton = c.backgroundRunsAction;
  // Takes the place of the action from Config() so that the entry tells whether the popup had
  // already closed. The expected "action closed" means the hide comes first.
  config.closeAction = [this] { trace.push_back(popups_->IsOpen() ? "action open" : "action closed"); };
  Open(config);
  EXPECT_EQ(View().closeButton->gameObject().activeSelf(), c.closeButton);
  EXPECT_EQ(View().backgroundCloseButton->gameObject().activeSelf(), c.backgroundButton);

  Click(c.clickBackground ? *View().backgroundCloseButton : *View().closeButton);
  Step();
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(trace, c.expected);
}

// In BackgroundWithoutItsFlag the popup goes away and the trace stays empty: the player has left,
// but closeAction is not told.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupsCloseButtons,
    ::testing::Values(CloseCase{"CloseButton", true, false, false, false, {"action closed"}},
                      CloseCase{"BackgroundWithoutItsFlag", false, true, false, true, {}},
                      CloseCase{"BackgroundWithItsFlag", false, true, true, true, {"action closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BackCase {
  const char* name;
  bool closeButton;
  bool backgroundButton;
  // Adds an ordinary "OK" button, which by itself does not let the back button close the popup.
  bool buttons;
  bool closes;
};

class PopupsBackButton : public PopupsWiring, public ::testing::WithParamInterface<BackCase> {};

// The back button does not follow the background click's rule: BackgroundOnly expects closeAction
// to run although the test does not set useCloseActionForBackgroundCloseButton.
TEST_P(PopupsBackButton, ClosesOnlyAPopupWithACloseOrBackgroundButtonAndRunsTheCloseAction) {
  const BackCase& c = GetParam();
  GenericPopupConfig config = Config();
  config.useCloseButton = c.closeButton;
  config.useBackgroundCloseButton = c.backgroundButton;
  if (c.buttons) config.buttonConfigs.push_back({{}, {}, "OK", PopupButton::Type::Regular, ""});
  Open(config);
  ui_->DismissOpenPopup(true);
  Step();
  EXPECT_EQ(IsShown(), !c.closes);
  EXPECT_EQ(trace, c.closes ? std::vector<std::string>{"closeAction"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupsBackButton,
                         ::testing::Values(BackCase{"CloseButton", true, false, false, true},
                                           BackCase{"BackgroundOnly", false, true, false, true},
                                           BackCase{"ButtonsOnly", false, false, true, false},
                                           BackCase{"Nothing", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupsWiring, AReplacedPopupIsFinishedAsDismissedBeforeTheNextIsBuilt) {
  GenericPopupConfig first = Config();
  first.closeAction = [this] {
    trace.push_back("first dismissed, body " + std::string(Body() ? "there" : "gone"));
  };
  first.buttonConfigs.push_back({{}, Note("first post"), "A", PopupButton::Type::Regular, ""});
  Open(first);
  // Kept to compare addresses only. The first body goes away when the second popup is built, so
  // this pointer must not be dereferenced after that.
  GenericPopup* firstBody = Body();

  GenericPopupConfig second = Config();
  second.titleText = "Second";
  second.closeAction = Note("second dismissed");
  second.buttonConfigs.push_back({{}, {}, "B", PopupButton::Type::Regular, ""});
  Open(second);

  // The single entry rules out three mistakes at once: the first popup's button action running
  // without a press, its closeAction running after its body was removed, and the second popup
  // being dismissed while it opens.
  EXPECT_EQ(trace, (std::vector<std::string>{"first dismissed, body there"}));
  EXPECT_NE(Body(), firstBody);
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(View().titleLabel->text(), "Second");
  EXPECT_EQ(Buttons().size(), 1u) << "the first body's buttons went with it";
}

// The press notes "pre" and its hide waits behind the busy task. Once that is released, "post"
// runs and opens the next popup, which would normally dismiss whatever it replaces. Neither
// "closeAction" nor "next dismissed" may follow, as the first popup has had its answer and the
// second is still open.
TEST_F(PopupsWiring, AButtonThatOpensAnotherPopupWhileItHidesAnswersOnceAndNeverAsDismissed) {
  GenericPopupConfig next = Config();
  next.titleText = "Next";
  next.closeAction = Note("next dismissed");
  next.buttonConfigs.push_back({{}, {}, "B", PopupButton::Type::Regular, ""});
  GenericPopupConfig first = Config();
  first.buttonConfigs.push_back({Note("pre"),
                                 [this, next] {
                                   trace.push_back("post");
                                   OpenGenericPopupCommand<SimpleGenericPopup>(next).Execute();
                                 },
                                 "A", PopupButton::Type::Regular, ""});
  Open(first);
  // Must come before the click; otherwise the hide could run straight through and the overlap
  // would not arise.
  platform::async::TaskCompletionSource<> busy = HoldPopupsQueue();
  ClickButton(0);
  busy.TrySetResult();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"pre", "post"}))
      << "the press answered; its closeAction is spent";
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(View().titleLabel->text(), "Next");
}

TEST_F(PopupsWiring, APressedPopupIgnoresLaterPressesAndClosesWhileItHides) {
  GenericPopupConfig config = Config();
  config.useCloseButton = true;
  config.buttonConfigs.push_back({Note("pre"), Note("post"), "A", PopupButton::Type::Regular, ""});
  Open(config);
  platform::async::TaskCompletionSource<> busy = HoldPopupsQueue();
  PopupButton& button = *Buttons().at(0);
  // The first click claims the popup. The second click, the close button and ClosePopup all arrive
  // while its hide is still waiting, so each could run an action again or add a closeAction if the
  // popup did not remember that it was pressed.
  Click(*button.button);
  Click(*button.button);
  Click(*View().closeButton);
  popups_->ClosePopup();
  busy.TrySetResult();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"pre", "post"}));
  EXPECT_FALSE(IsShown());
}

TEST_F(PopupsWiring, TheDimmingBackgroundIsEvaluatedOnlyWhenTheSceneIsFirstShown) {
  GenericPopupConfig undimmed = Config();
  undimmed.disablePopupBackground = true;
  undimmed.useCloseButton = true;
  Open(undimmed);
  EXPECT_FALSE(View().popupBackgroundImage->enabled());

  // This config does not disable the background, so evaluating it again here would turn the image
  // on.
  Open(Config());  // over the open scene: not re-evaluated
  EXPECT_FALSE(View().popupBackgroundImage->enabled());

  // The scene has to be hidden before the next Open counts as a first showing. Click fires the
  // button's event directly, so it does not matter that the popup now shown has its close button
  // switched off.
  Click(*View().closeButton);
  Step();
  GenericPopupConfig dimmed = Config();
  dimmed.useCloseButton = true;
  Open(dimmed);
  EXPECT_TRUE(View().popupBackgroundImage->enabled());
}

TEST_F(PopupsWiring, TheViewBecomesInteractiveOnlyAfterTheConfiguredDelay) {
  GenericPopupConfig config = Config();
  config.useCloseButton = true;
  config.interactivityDelay = 1;
  Open(config);
  EXPECT_FLOAT_EQ(View().interactivityDelay, 1);
  Step(30);  // the fade-in is over, the delay is not
  EXPECT_FALSE(View().canvasGroup->interactable);
  Step(60);
  EXPECT_TRUE(View().canvasGroup->interactable);
}

TEST_F(PopupsWiring, ExtraContentSpriteAndDecorationFollowTheConfig) {
  GenericPopupConfig plain = Config();
  plain.useCloseButton = true;
  Open(plain);
  EXPECT_FALSE(Body()->extraContentContainer->gameObject().activeSelf());
  EXPECT_FALSE(Body()->extraContentImage->gameObject().activeSelf());

  platform::GameObject& extra = platform::ui::CreateUiObject("Extra");
  platform::GameObject& deco = platform::ui::CreateUiObject("Deco");
  GenericPopupConfig rich = Config();
  rich.useCloseButton = true;
  rich.extraContentTemplate = &extra;
  // Makes the popup take the given object itself instead of a copy, which the parent check below
  // relies on.
  rich.useExtraContentAsInstance = true;
  rich.extraContentDecoTemplate = &deco;
  // The offsets are left, right, top and bottom, so the padding's right is expected to be 2.
  rich.extraContentContainerLayoutOffset = platform::ui::RectOffset{1, 2, 3, 4};
  rich.extraContentSprite = "coin";
  rich.extraContentSpriteScale = 0.5f;
  Open(rich);
  EXPECT_EQ(extra.transform().parent(), Body()->extraContentContainer.get()) << "moved, not copied";
  EXPECT_EQ(Body()->extraContentContainerLayout->padding.right, 2);
  EXPECT_EQ(View().decorationContainer->childCount(), 1);
  EXPECT_EQ(Body()->extraContentImage->sprite(), "coin");
  EXPECT_FLOAT_EQ(Body()->extraContentImage->transform().localScale().x, 0.5f);
}

TEST_F(PopupsWiring, AButtonsLinkNameIsRegisteredWhileOpenAndUnInitialisedOnClose) {
  // Started before Open, so that the button's link has a service to register with while the body
  // is built.
  GameObjectService& links = StartService<GameObjectService>();
  GenericPopupConfig config = Config();
  config.buttonConfigs.push_back({{}, {}, "OK", PopupButton::Type::Regular, "PopupOkay"});
  Open(config);
  ASSERT_EQ(Body()->GameObjectLinks().size(), 1u);
  platform::Ptr<GameObjectLinker> linker = Body()->GameObjectLinks()[0];
  EXPECT_EQ(linker->LinkName, "PopupOkay");
  ASSERT_TRUE(links.GetGameObjectLink("PopupOkay").IsSome()) << "a tutorial step can point at the button";
  EXPECT_EQ(links.GetGameObjectLink("PopupOkay").Value(), linker.get());
  // No Step follows, so the links must be gone from both the body and the service by the time the
  // press returns.
  ClickButton(0);
  EXPECT_TRUE(Body()->GameObjectLinks().empty());
  EXPECT_TRUE(links.GetGameObjectLink("PopupOkay").IsNone());
}

// The five types are 0 to 4, so 5 and -1 are the nearest values outside on either side. No popup
// is opened: SetType is called on the template's own button.
TEST_F(PopupsWiring, ButtonTypesOutsideTheFiveThrowNamingType) {
  PopupButton& button = *View().popupTemplates[0]->buttonTemplate;
  try {
    button.SetType(static_cast<PopupButton::Type>(5));
    FAIL() << "no throw";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("type"), std::string::npos) << error.what();
  }
  EXPECT_THROW(button.SetType(static_cast<PopupButton::Type>(-1)), std::out_of_range);
}

// The failure reaches the caller of Execute and names the body type that was asked for. The Step
// afterwards gives anything left in the queue a chance to run, so a popup that appears late would
// be caught too.
TEST_F(PopupsWiring, ABodyTypeWithoutATemplateFailsAndShowsNothing) {
  try {
    OpenGenericPopupCommand<CarouselGenericPopup>(Config()).Execute();
    FAIL() << "no throw";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "No popup with type 'CarouselGenericPopup' found in Popups scene!");
  }
  Step();
  EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace hollin::testing
