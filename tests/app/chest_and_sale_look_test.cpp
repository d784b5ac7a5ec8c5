// The board's bottom panel drawn offscreen, played with simulated taps on the real content: chest_0's
// lock counting down once started, and the sale of chest_0: its confirmation popup, then the Undo panel.

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/undo/undo_dispose_item_action.h"
#include "merge_board/undo/undo_service.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "tests/app/item_pricing_double.h"
#include "tests/app/offscreen_capture.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

constexpr int CHEST_0 = 6;

class ChestAndSaleLook : public testing::BoardFixture {
 protected:
  void TearDown() override {
    Hook<IItemPricingService>::ResetIf(&pricing);
    BoardFixture::TearDown();
  }
  ActionToolView& Panel() const { return *Board().View()->actionToolView; }
  std::vector<ActionButton*> Buttons() const { return PanelButtons<ActionButton>(); }
  void TapOn(const platform::Component& target) {
    const platform::Vector3 at = target.transform().position();
    Tap(platform::Vector2{at.x, at.y});
  }
  // The shown popup's button whose label reads `text`, or null.
  PopupButton* PopupButtonReading(const std::string& text) const {
    for (PopupButton* button : platform::Object::FindObjectsOfType<PopupButton>()) {
      if (button->gameObject().activeInHierarchy() && button->buttonLabel->text() == text) return button;
    }
    return nullptr;
  }
  static platform::Rect WorldRect(const platform::Component& of) {
    std::array<platform::Vector3, 4> corners;
    platform::ui::RectOf(of).GetWorldCorners(corners);
    return platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
  // The panel reads fully: its label's text fits the label, which lies inside the panel and clear of
  // every shown button and the title above it.
  void ExpectPanelReadsFully() const {
    const platform::ui::Text& label = *Panel().label;
    const platform::Rect labelRect = WorldRect(label);
    EXPECT_LE(label.preferredHeight(), platform::ui::RectOf(label).rect().height) << label.text();
    const platform::Rect panelRect = WorldRect(Panel());
    EXPECT_TRUE(panelRect.Contains(labelRect.min()) && panelRect.Contains(labelRect.max()));
    for (ActionButton* button : Buttons()) {
      EXPECT_FALSE(labelRect.Overlaps(WorldRect(*button))) << button->buttonLabel->text();
      const platform::ui::Text& title = *button->buttonTitle;
      EXPECT_FALSE(labelRect.Overlaps(WorldRect(title))) << title.text();
      EXPECT_LE(title.preferredHeight(), platform::ui::RectOf(title).rect().height) << title.text();
    }
  }
  // Draws the frame as it stands into the temp folder; skipped where no renderer exists.
  void Capture(const std::string& fileName, const std::string& what) {
#ifdef HOLLIN_HAS_DESKTOP
    const testing::OffscreenCapture capture = testing::CaptureCanvasesOffscreen(fileName);
    if (!capture.rendered) {
      std::cout << "not drawn: " << capture.error << "\n";
      return;
    }
    ASSERT_FALSE(capture.file.empty()) << capture.error;
    std::cout << what << ": " << capture.file << "\n";
#else
    (void)fileName;
    (void)what;
#endif
  }

  testing::ItemPricingDouble pricing;
};

TEST_F(ChestAndSaleLook, TheStartedChestCountsDownInThePanel) {
  BootToBoard();
  Tap(CHEST_0);
  Step(30);
  ASSERT_EQ(Buttons().size(), 1u);
  EXPECT_EQ(Buttons()[0]->buttonLabel->text(), "Unlock 2m");
  TapOn(*Buttons()[0]->actionButton);
  ASSERT_TRUE(SlotAt(CHEST_0)->Item()->GetComponent<TimeLockComponent>()->isUnlocking);
  Step(5 * 60);  // five seconds into the two minutes

  EXPECT_EQ(Panel().TitleText(), "Chest opens in 1m 55s");
  EXPECT_NE(Panel().label->text().find("Chest opens in 1m 55s"), std::string::npos) << Panel().label->text();
  ExpectPanelReadsFully();
  Capture("hollin_chest_countdown_look.png", "chest_0 counting down");
}

TEST_F(ChestAndSaleLook, ASaleAsksFirstAndThenOffersItsUndo) {
  Hook<IItemPricingService>::Set(&pricing);
  BootToBoard();
  Hook<IUndoService>::Set(&UndoService::Get());
  // A chest is a reward the panel offers no Sell for; the board's sale runs as a Sell button runs it.
  Tap(CHEST_0);
  Step(30);
  Board().DisposeMergeItem(SlotAt(CHEST_0)->Item());
  Step(30);  // the popup's fade-in
  const PopupsSceneController* popups = PopupsSceneController::Get();
  ASSERT_NE(popups, nullptr);
  ASSERT_NE(popups->PopupConfig(), nullptr);
  EXPECT_EQ(popups->PopupConfig()->titleText, "Attention");
  PopupButton* sell = PopupButtonReading("Sell");
  ASSERT_NE(sell, nullptr);
  Capture("hollin_sale_confirmation_look.png", "the sale's confirmation");

  const int coins = CurrencyService::Get().GetBalance("SoftCurrency");
  TapOn(*sell->button);
  Step(120);  // the popup's fade-out and the coin's flight
  EXPECT_EQ(At(CHEST_0), "-");
  EXPECT_EQ(CurrencyService::Get().GetBalance("SoftCurrency"), coins + 1);
  EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
  ASSERT_TRUE(UndoService::Get().IsNextUndo<UndoDisposeItemAction>());
  EXPECT_EQ(Panel().TitleText(), "Undo");
  ASSERT_EQ(Buttons().size(), 1u);
  ExpectPanelReadsFully();
  Capture("hollin_sale_undo_look.png", "the Undo panel after the sale");

  TapOn(*Buttons()[0]->actionButton);
  Step(30);
  EXPECT_EQ(At(CHEST_0), "chest_0");
  EXPECT_EQ(CurrencyService::Get().GetBalance("SoftCurrency"), coins);
}

}  // namespace
}  // namespace hollin
