/*
 * Opens the game's ready-made popups through their commands and hooks, then reads back the title,
 * content and button labels that the popups scene shows. The usual path is to open, Step so that
 * the scene catches up, check what is shown, then press a button and check the consequence.
 * StandardPopups holds the shared reading and log search; two fixtures derived from it change the
 * start-up, one leaving out localization and the other running as a development build. Presses go
 * by display index, so the order of the buttons is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/text.h"
#include "save/version_gates/version_gate_popups_hook.h"
#include "tests/ui/popups_fixture.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin::testing {
namespace {

// The fixture's table holds the error title and "OK"; every other text reads as its key.
struct ShownTexts {
  std::string title;
  std::string content;
  std::vector<std::string> buttons;
  std::vector<std::string> sprites;
};

class StandardPopups : public PopupsFixture {
 protected:
  // The title comes from the scene's frame and the content from the body. Body() is dereferenced
  // unchecked, so a popup must have been built first. A hidden popup keeps its body, so readable
  // texts do not prove that it is visible; IsShown answers that.
  ShownTexts Read() {
    ShownTexts shown{View().titleLabel->text(), Body()->contentLabel->text(), {}, {}};
    for (PopupButton* button : Buttons()) {
      shown.buttons.push_back(button->buttonLabel->text());
      shown.sprites.push_back(button->image->sprite());
    }
    return shown;
  }

  // Matches any part of a logged error. Errors gathered earlier count too, so a test calls
  // ClearLogs before the step whose logging it checks.
  bool Logged(std::string_view text) {
    std::vector<std::string> errors = loggedErrors();
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& error) { return error.find(text) != std::string::npos; });
  }
};

struct StandardCase {
  const char* name;
  std::function<void()> open;
  std::string title;
  std::string content;
  std::vector<std::string> buttons;
};

class StandardPopupTexts : public StandardPopups, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardPopupTexts, ShowTheirKeysAndButtonsWithoutCloseButtons) {
  GetParam().open();
  Step();
  ASSERT_TRUE(IsShown());
  ShownTexts shown = Read();
  EXPECT_EQ(shown.title, GetParam().title);
  EXPECT_EQ(shown.content, GetParam().content);
  EXPECT_EQ(shown.buttons, GetParam().buttons);
  EXPECT_FALSE(View().closeButton->gameObject().activeSelf());
  EXPECT_FALSE(View().backgroundCloseButton->gameObject().activeSelf());
  // The Step gives a close that should not have started the time to finish, so that IsShown would
  // notice it.
  ui_->DismissOpenPopup(true);
  Step();
  EXPECT_TRUE(IsShown()) << "the back button leaves a standard popup open";
}

// A single argument to ShowErrorPopupCommand is the message and leaves the default title, so
// "error_storage_write" still appears under "Oops!"; with two arguments the first becomes the
// title.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardPopupTexts,
    ::testing::Values(StandardCase{"Error",
                                   [] { ShowErrorPopupCommand().Execute(); },
                                   "Oops!",
                                   "generic_error_handling_subtitle",
                                   {"OK"}},
                      StandardCase{"ErrorWithMessage",
                                   [] { ShowErrorPopupCommand("error_storage_write").Execute(); },
                                   "Oops!",
                                   "error_storage_write",
                                   {"OK"}},
                      StandardCase{"ErrorWithTitle",
                                   [] { ShowErrorPopupCommand("my_title", "my_message").Execute(); },
                                   "my_title",
                                   "my_message",
                                   {"OK"}},
                      StandardCase{"NoInternet",
                                   [] { ShowNoInternetPopupCommand().Execute(); },
                                   "Oops!",
                                   "shop_popup_no_internet_body",
                                   {"OK"}},
                      StandardCase{"QuitGame",
                                   [] { ShowQuitGamePopupCommand().Execute(); },
                                   "quit_game_popup_title",
                                   "quit_game_popup_content",
                                   {"button_label_confirm", "button_label_dismiss"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandardPopups, TheQuitPopupsNegativeConfirmQuitsAndItsDismissDoesNot) {
  ShowQuitGamePopupCommand().Execute();
  Step();
  std::vector<PopupButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->image->sprite(), buttons[0]->negative);
  EXPECT_EQ(buttons[1]->image->sprite(), buttons[1]->regular);
  // Dismiss is pressed first, because a quit already requested by the confirm would spoil the
  // check that dismissing does not request one.
  ClickButton(1);
  Step();
  EXPECT_FALSE(engine().IsQuitRequested());
  ShowQuitGamePopupCommand().Execute();
  ClickButton(0);
  EXPECT_TRUE(engine().IsQuitRequested());
}

TEST_F(StandardPopups, TheBackButtonInTheWorldOpensTheQuitPopup) {
  ASSERT_TRUE(ui_->showQuitGamePopup) << "the popups scene offers the UI service its quit popup";
  ui_->showQuitGamePopup();
  Step();
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(Read().title, "quit_game_popup_title");
}

TEST_F(StandardPopups, AFailedSaveWriteShowsTheStorageErrorThroughTheFramesHook) {
  Hook<IErrorPopupHook>::Get().ShowStorageWriteError();
  Step();
  ASSERT_TRUE(IsShown());
  EXPECT_EQ(Read().content, "error_storage_write");
}

class PopupsWithoutLocalization : public StandardPopups {
 protected:
  // SetUp asks this after starting the UI and before preloading the popups scene, so the scene is
  // there while LocalizationService is not.
  bool WithLocalization() const override { return false; }
};

TEST_F(PopupsWithoutLocalization, AnErrorPopupBeforeLocalizationExistsLogsAndShowsNothing) {
  ClearLogs();
  ShowErrorPopupCommand command;
  // Checked before Execute, so the message has to come from the command's constructor. Execute on
  // such a command must still return normally.
  EXPECT_TRUE(Logged("Can't show error as services are not ready."));
  ClearLogs();
  command.Execute();
  Step();
  EXPECT_FALSE(IsShown());
}

TEST_F(StandardPopups, APopupThePlayerCannotLeaveIsNotLoggedOutsideDevelopmentBuilds) {
  // No buttons are added and neither close flag is set, so nothing on this popup lets the player
  // dismiss it.
  GenericPopupConfig trap;
  trap.titleText = "Trap";
  ClearLogs();
  OpenGenericPopupCommand<SimpleGenericPopup>(trap).Execute();
  EXPECT_FALSE(Logged("cannot leave it"));
}

class DevelopmentPopups : public StandardPopups {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }
};

TEST_F(DevelopmentPopups, APopupThePlayerCannotLeaveIsLogged) {
  GenericPopupConfig trap;
  trap.titleText = "Trap";
  ClearLogs();
  OpenGenericPopupCommand<SimpleGenericPopup>(trap).Execute();
  EXPECT_TRUE(
      Logged("The popup \"Trap\" has no buttons, no close button and no background close: the player cannot "
             "leave it"));
  // Without this the message just checked would still be found below. The second config differs
  // only in its background close, which is enough of a way out.
  ClearLogs();
  GenericPopupConfig closable = trap;
  closable.useBackgroundCloseButton = true;
  OpenGenericPopupCommand<SimpleGenericPopup>(closable).Execute();
  EXPECT_FALSE(Logged("cannot leave it"));
}

// A gate call returns a task that is to finish when its popup goes. Finishing is not the same as
// confirming: a soft update yields true for the confirm button at index 0 and false for the
// dismiss button at index 1.
TEST_F(StandardPopups, VersionGatePopupsCompleteWhenClosedOrReplaced) {
  IVersionGatePopupsHook& gates = Hook<IVersionGatePopupsHook>::Get();
  platform::async::Task<> notes = gates.ShowPatchNotes("notes_title", "notes_body");
  Step();
  EXPECT_EQ(Read().title, "notes_title");
  EXPECT_EQ(Read().buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(notes.IsCompleted());

  // Opened while the patch notes are still up. If being replaced left their task pending, whoever
  // awaits it would never go on.
  platform::async::Task<bool> update = gates.ShowSoftUpdateAvailable();
  Step();
  EXPECT_TRUE(notes.IsCompleted()) << "replaced: finished as dismissed";
  EXPECT_EQ(Read().title, "soft_update_popup_title");
  EXPECT_EQ(Read().buttons, (std::vector<std::string>{"button_label_confirm", "button_label_dismiss"}));
  ClickButton(0);
  Step();
  ASSERT_TRUE(update.IsCompleted());
  EXPECT_TRUE(update.GetResult());

  platform::async::Task<bool> dismissed = gates.ShowSoftUpdateAvailable();
  Step();
  ClickButton(1);
  Step();
  ASSERT_TRUE(dismissed.IsCompleted());
  EXPECT_FALSE(dismissed.GetResult());

  platform::async::Task<> device = gates.ShowDeviceNotSupported();
  Step();
  EXPECT_EQ(Read().title, "device_not_supported_popup_title");
  EXPECT_EQ(Read().content, "device_not_supported_popup_content");
  ClickButton(0);
  Step();
  EXPECT_TRUE(device.IsCompleted());
}

}  // namespace
}  // namespace hollin::testing
