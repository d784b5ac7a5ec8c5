// Info buttons of other screens: the item info screen on an item, a text popup, or nothing.

#include <gtest/gtest.h>

#include <string>

#include "merge_board/item_info/info_button_view.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

// Each test boots the board, builds a button of its own with `Make` and clicks it in code, so no
// layout or pointer is involved.
class InfoButton : public testing::BoardFixture {
 protected:
  // Builds a bare button object and sets the fields of its info view before any frame runs. The
  // two frames then let the components start, so the returned button is ready to click.
  ClickableButton& Make(bool isItemInfo, const std::string& itemId, const std::string& loca) {
    platform::GameObject& object = platform::ui::CreateUiObject("InfoButton");
    object.AddComponent<platform::ui::Button>();
    auto& clickable = object.AddComponent<ClickableButton>();
    auto& info = object.AddComponent<InfoButtonView>();
    info.isItemInfo = isItemInfo;
    info.itemId = itemId;
    info.popupDescriptionLoca = loca;
    Step(2);
    return clickable;
  }
  ItemInfoSceneController& Screen() const { return *ItemInfoSceneController::Get(); }
};

TEST_F(InfoButton, OpensTheItemInfoScreenOnItsItem) {
  BootToBoard();
  Make(true, "axe_2", "").InvokeClick();
  Step(20);
  EXPECT_TRUE(Screen().IsOpen());
  // The whole history is compared: the screen opened on this item alone.
  EXPECT_EQ(Screen().History(), (std::vector<std::string>{"axe_2"}));
}

TEST_F(InfoButton, WithoutAnItemOrATextDoesNothing) {
  BootToBoard();
  Make(true, "", "").InvokeClick();
  Step(20);
  EXPECT_FALSE(Screen().IsOpen());
  // Both outcomes are ruled out, the item screen above and a popup here.
  EXPECT_EQ(PopupsSceneController::Get()->PopupContent(), nullptr);
}

TEST_F(InfoButton, ShowsATextPopupOfItsKey) {
  BootToBoard();
  Make(false, "", "bonus").InvokeClick();
  Step(20);
  // Stops the test on null, since the next line dereferences the config.
  ASSERT_NE(PopupsSceneController::Get()->PopupConfig(), nullptr);
  // The popup carries the text found for the key "bonus", not the key itself.
  EXPECT_EQ(PopupsSceneController::Get()->PopupConfig()->contentText, "Bonus");
  EXPECT_FALSE(Screen().IsOpen());
}

}  // namespace
}  // namespace hollin
