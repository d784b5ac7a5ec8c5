// Every confirmation the game can show, on the booted board: closed or replaced by another popup before
// the player answers, it runs its cancel, so nothing waits on it for ever and nothing is confirmed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/selling/dispose_merge_item_command.h"
#include "merge_engine/items/components/bubble_component.h"
#include "platform/async/task.h"
#include "save/version_gates/version_gate_popups_hook.h"
#include "tests/app/board_fixture.h"
#include "tests/app/item_pricing_double.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {
namespace {

class Confirmations;

struct ConfirmationCase {
  const char* name;
  // Opens the confirmation as the game does.
  std::function<void(Confirmations&)> open;
  // Fails unless the confirmation's cancel ran and its confirm did not.
  std::function<void(Confirmations&)> expectCancelled;
};

enum class Ending { Replaced, Closed };

class Confirmations : public testing::BoardFixture, public ::testing::WithParamInterface<ConfirmationCase> {
 public:
  using BoardFixture::At;
  using BoardFixture::Board;
  using BoardFixture::Drag;
  using BoardFixture::engine;
  using BoardFixture::Put;
  using BoardFixture::PutInBubble;
  using BoardFixture::SlotAt;
  using BoardFixture::Tap;
  using BoardFixture::ViewAt;

  void SetUp() override {
    BoardFixture::SetUp();
    Hook<IItemPricingService>::Set(&pricing);
  }
  void TearDown() override {
    Hook<IItemPricingService>::ResetIf(&pricing);
    BoardFixture::TearDown();
  }

  const GenericPopupConfig* Popup() const {
    const PopupsSceneController* popups = PopupsSceneController::Get();
    return popups != nullptr ? popups->PopupConfig() : nullptr;
  }

  void End(Ending ending) {
    if (ending == Ending::Replaced) {
      ShowErrorPopupCommand().Execute();
    } else {
      PopupsSceneController::Get()->ClosePopup();
    }
    // The split's ease back and the sale's wait for its answer end within these frames.
    Step(30);
  }

  testing::ItemPricingDouble pricing;
  std::shared_ptr<DisposeMergeItemCommand> sale;
  std::vector<bool> saleAnswers;
  std::optional<platform::async::Task<>> saleRun;
  std::optional<platform::async::Task<bool>> update;
  MergeItemPtr bubbled;
  int gems = 0;
};

constexpr int CHEST = 6;
constexpr int HOURGLASS = 15;
constexpr int SCISSORS = 28;
constexpr int WOOD = 29;
constexpr int BUBBLE = 40;

const std::vector<ConfirmationCase> CASES{
    {"TheSale",
     [](Confirmations& t) {
       t.saleAnswers.clear();
       t.sale = std::make_shared<DisposeMergeItemCommand>(
           t.SlotAt(CHEST), [&t](bool removed) { t.saleAnswers.push_back(removed); });
       t.saleRun = t.sale->Execute({});
     },
     [](Confirmations& t) {
       EXPECT_EQ(t.saleAnswers, std::vector<bool>{false});
       EXPECT_EQ(t.At(CHEST), "chest_0");
     }},
    {"TheSpendOfGemsOnABubble",
     [](Confirmations& t) {
       // Above the gems' confirmation threshold, and affordable, so that the bubble is marked as opening.
       t.pricing.bubblePrice = 60;
       CurrencyService::Get().Add("HardCurrency", 60, "test");
       t.gems = CurrencyService::Get().GetBalance("HardCurrency");
       t.bubbled = t.PutInBubble(BUBBLE, "wood_1", 3600);
       t.Board().PopBubbleForHc(t.bubbled);
     },
     [](Confirmations& t) {
       ASSERT_TRUE(t.bubbled->HasComponent<BubbleComponent>());
       EXPECT_FALSE(t.bubbled->GetComponent<BubbleComponent>()->IsManuallyOpening())
           << "its time-out counts again";
       EXPECT_EQ(CurrencyService::Get().GetBalance("HardCurrency"), t.gems);
     }},
    {"TheBoosterOnATap",
     [](Confirmations& t) {
       // The golden hourglass asks first; the unlocking chest gives it a timer to skip.
       t.Board().SetSelectedMergeSlotView(nullptr);
       t.Tap(HOURGLASS);
       t.Tap(HOURGLASS);
     },
     [](Confirmations& t) { EXPECT_EQ(t.At(HOURGLASS), "timeskip_1"); }},
    {"TheBoosterOnASplitDrop",
     [](Confirmations& t) {
       t.Put(SCISSORS, "scissors_0");
       t.Put(WOOD, "wood_3");
       t.Drag(SCISSORS, WOOD);
     },
     [](Confirmations& t) {
       EXPECT_EQ(t.At(SCISSORS), "scissors_0");
       EXPECT_EQ(t.At(WOOD), "wood_3");
       EXPECT_EQ(t.ViewAt(SCISSORS).ItemRoot()->localPosition(), (platform::Vector3{0, 0, 0}))
           << "the scissors eased back to their slot";
     }},
    {"TheSoftUpdate",
     [](Confirmations& t) { t.update = Hook<IVersionGatePopupsHook>::Get().ShowSoftUpdateAvailable(); },
     [](Confirmations& t) {
       ASSERT_TRUE(t.update->IsCompleted());
       EXPECT_FALSE(t.update->GetResult());
     }},
    {"TheQuit", [](Confirmations&) { ShowQuitGamePopupCommand().Execute(); },
     [](Confirmations& t) { EXPECT_FALSE(t.engine().IsQuitRequested()); }},
};

TEST_P(Confirmations, RunTheirCancelWhenClosedOrReplacedUnanswered) {
  BootToBoard();
  for (Ending ending : {Ending::Replaced, Ending::Closed}) {
    SCOPED_TRACE(ending == Ending::Replaced ? "replaced" : "closed");
    GetParam().open(*this);
    Step(3);
    const GenericPopupConfig* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->buttonConfigs.size(), 2u) << "a question with a confirm and a cancel";
    End(ending);
    GetParam().expectCancelled(*this);
    // The popup that replaced it would take the next round's taps.
    PopupsSceneController::Get()->ClosePopup();
    Step(30);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryConfirmation, Confirmations, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollin
