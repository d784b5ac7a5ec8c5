// The energy popup on the booted game: one ShowPurchaseEnergyPopupCommand (the day's price, the title by
// the balance, the video's availability, the pack's content and the popup built into the popups scene,
// replacing the one before), beside the floor of opening the same simple generic popup from a config
// made in advance with the same button, title and content.

#include <benchmark/benchmark.h>

#include <utility>

#include "bench/booted_board.h"
#include "economy/energy/show_purchase_energy_popup_command.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/popups/generic_popup_config.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/popups_scene_controller.h"

namespace {

using namespace hollin;
using bench::BootedGame;

void BM_OpenSimplePopupFloor(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  const platform::Prefab* content = platform::Prefab::Find("EnergyPopupContent");
  if (content == nullptr) {
    state.SkipWithError("no EnergyPopupContent prefab");
    return;
  }
  GenericPopupConfig popup;
  GenericPopupConfig::ButtonConfig button;
  button.text = "<sprite name=\"gem_ui\"> 5";
  button.type = PopupButton::Type::Negative;
  button.gameObjectLinkName = ShowPurchaseEnergyPopupCommand::BUY_BUTTON_LINK_NAME;
  popup.buttonConfigs.push_back(std::move(button));
  popup.titleText = "Energy";
  popup.useCloseButton = true;
  popup.useBackgroundCloseButton = true;
  popup.interactivityDelay = ShowPurchaseEnergyPopupCommand::INTERACTIVITY_DELAY_SECONDS;
  popup.useExtraContentAsInstance = true;
  for (auto _ : state) {
    GenericPopupConfig copy = popup;
    copy.extraContentTemplate = platform::Object::Instantiate(*content);
    OpenGenericPopupCommand<SimpleGenericPopup>(std::move(copy)).Execute();
  }
  PopupsSceneController::Get()->ClosePopup();
  game.Step(3);
}
BENCHMARK(BM_OpenSimplePopupFloor)->Unit(benchmark::kMicrosecond);

void BM_ShowPurchaseEnergyPopupCommand(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  for (auto _ : state) ShowPurchaseEnergyPopupCommand().Execute();
  const GenericPopupConfig* shown = PopupsSceneController::Get()->PopupConfig();
  if (shown == nullptr || shown->buttonConfigs.empty()) state.SkipWithError("the energy popup did not open");
  PopupsSceneController::Get()->ClosePopup();
  game.Step(3);
}
BENCHMARK(BM_ShowPurchaseEnergyPopupCommand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
