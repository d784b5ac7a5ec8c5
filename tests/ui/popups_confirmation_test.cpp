// A confirmation popup answers exactly once, whichever way it goes: a button, its close, back or
// background button, or another popup taking its place.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/popups_fixture.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin::testing {
namespace {

class ConfirmationPopup : public PopupsFixture {
 public:
  // For the cases' scripts.
  using PopupsFixture::ClickButton;
  using PopupsFixture::popups_;
  using PopupsFixture::ui_;
  using PopupsFixture::View;

 protected:
  // Opens a confirmation whose answers write into `answers`; `whenConfirmed` runs inside the confirm.
  void Open(bool closable, std::function<void()> whenConfirmed = {}) {
    GenericPopupConfig config;
    config.titleText = "Sure?";
    config.useCloseButton = closable;
    config.useBackgroundCloseButton = closable;
    GenericPopupConfig::ButtonConfig confirm;
    confirm.text = "Yes";
    confirm.postCloseAction = [this, whenConfirmed] {
      answers.push_back("confirm");
      if (whenConfirmed) whenConfirmed();
    };
    GenericPopupConfig::ButtonConfig cancel;
    cancel.text = "No";
    cancel.postCloseAction = [this] { answers.push_back("cancel"); };
    AddConfirmationButtons(config, std::move(confirm), std::move(cancel));
    OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
    Step();
  }

  std::vector<std::string> answers;
};

struct EndingCase {
  const char* name;
  bool closable;
  std::function<void(ConfirmationPopup&)> end;
  std::vector<std::string> answers;
};

void ShowAnother(ConfirmationPopup&) {
  ShowErrorPopupCommand().Execute();
}

class ConfirmationEndings : public ConfirmationPopup, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ConfirmationEndings, AnswerOnce) {
  Open(GetParam().closable);
  GetParam().end(*this);
  Step();
  // Whatever comes later finds the question answered.
  ShowErrorPopupCommand().Execute();
  Step();
  popups_->ClosePopup();
  Step();
  EXPECT_EQ(answers, GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmationEndings,
    ::testing::Values(
        EndingCase{"Confirmed", false, [](ConfirmationPopup& t) { t.ClickButton(0); }, {"confirm"}},
        EndingCase{"Cancelled", false, [](ConfirmationPopup& t) { t.ClickButton(1); }, {"cancel"}},
        EndingCase{"Replaced", false, &ShowAnother, {"cancel"}},
        EndingCase{
            "ClosedByTheGame", false, [](ConfirmationPopup& t) { t.popups_->ClosePopup(); }, {"cancel"}},
        EndingCase{"ClosedByItsCloseButton",
                   true,
                   [](ConfirmationPopup& t) { t.View().closeButton->onClick.Invoke(); },
                   {"cancel"}},
        EndingCase{"ClosedByTheBackground",
                   true,
                   [](ConfirmationPopup& t) { t.View().backgroundCloseButton->onClick.Invoke(); },
                   {"cancel"}},
        EndingCase{"ClosedByTheBackButton",
                   true,
                   [](ConfirmationPopup& t) { t.ui_->DismissOpenPopup(true); },
                   {"cancel"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfirmationPopup, AConfirmThatOpensAnotherPopupBeforeTheHideDoesNotAlsoCancel) {
  // As a confirmed spend whose balance fell meanwhile opens the not-enough popup, while the popups scene
  // is still busy, so that the press's hide waits in its queue and the question is still the shown one.
  Open(false, [] { ShowErrorPopupCommand().Execute(); });
  platform::async::TaskCompletionSource<> busy = HoldPopupsQueue();
  ClickButton(0);
  busy.TrySetResult();
  Step();
  EXPECT_EQ(answers, std::vector<std::string>{"confirm"});
}

}  // namespace
}  // namespace hollin::testing
