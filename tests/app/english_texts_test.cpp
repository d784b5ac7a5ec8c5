// The shipped English table against its callers in the booted game: every popup the game can open
// today, the error screen's line and the item texts find their keys, and no text asks for more values
// than its caller passes. Development builds log a missing key or an unformattable text as an error.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "frame/errors/error_screen.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/services/services.h"
#include "merge_board/items/merge_item_service.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "save/version_gates/version_gate_popups_hook.h"
#include "tests/app/game_boot_fixture.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {
namespace {

class EnglishTexts : public testing::GameBootFixture {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }

  // A text shown with fewer values than it has placeholders keeps its "{0}".
  static std::string UnfilledPlaceholder() {
    static const std::regex placeholder(R"(\{\d+[,:}])");
    const platform::Scene* scene = platform::SceneManager::GetSceneByName("Popups");
    for (const platform::GameObject* root : scene->GetRootGameObjects()) {
      for (const platform::ui::Text* label : root->GetComponentsInChildren<platform::ui::Text>()) {
        if (std::regex_search(label->text(), placeholder)) return label->text();
      }
    }
    return {};
  }
};

TEST_F(EnglishTexts, EveryCallerInTheBootedGameFindsItsTextAndValues) {
  ASSERT_TRUE(Boot());
  ASSERT_NE(PopupsSceneController::Get(), nullptr);
  ASSERT_TRUE(loggedErrors().empty()) << loggedErrors().front();

  // Each popup replaces the one before; the last is closed at teardown.
  const std::vector<std::pair<std::string, std::function<void()>>> callers = {
      {"storage write error", [] { Hook<IErrorPopupHook>::Get().ShowStorageWriteError(); }},
      {"error popup", [] { ShowErrorPopupCommand().Execute(); }},
      {"no internet popup", [] { ShowNoInternetPopupCommand().Execute(); }},
      {"quit popup", [] { ShowQuitGamePopupCommand().Execute(); }},
      {"soft update popup", [] { (void)Hook<IVersionGatePopupsHook>::Get().ShowSoftUpdateAvailable(); }},
      {"device not supported popup",
       [] { (void)Hook<IVersionGatePopupsHook>::Get().ShowDeviceNotSupported(); }},
      {"error screen", [] { (void)Hook<ILocalizationHook>::Get().Translate(ErrorScreen::INFO_KEY); }},
      {"item texts",
       [] {
         MergeItemService& items = Services::Get<MergeItemService>();
         for (const auto& config : items.AllConfigs()) {
           const auto& item = dynamic_cast<const MergeItemConfig&>(*config);
           (void)LocalizationService::Get().GetLocalizedText(item.id);  // an item's title key is its id
           (void)items.GetItemDescription(item);
         }
       }},
  };
  for (const auto& [name, call] : callers) {
    call();
    Step(2);
    EXPECT_TRUE(loggedErrors().empty()) << name << ": " << loggedErrors().front();
    EXPECT_EQ(UnfilledPlaceholder(), "") << name;
    ClearLogs();
  }
}

}  // namespace
}  // namespace hollin
