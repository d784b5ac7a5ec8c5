#pragma once
// The UI service with the real popups scene preloaded, as the boot leaves it, and localization over a
// small English table: keys it does not hold read as themselves. Clicks go straight to the buttons'
// click events.

#include <memory>
#include <string>
#include <vector>

#include "frame/commands/async_action_command.h"
#include "frame/commands/command_queue.h"
#include "platform/async/task_completion_source.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/transform.h"
#include "tests/ui/popup_buttons.h"
#include "tests/ui/ui_service_fixture.h"
#include "ui/links/game_object_linker.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin::testing {

class PopupsFixture : public UiTestSceneFixture {
 protected:
  void SetUp() override {
    UiTestSceneFixture::SetUp();
    Write("configs/localization_configuration.json", "{}");
    Write("configs/language_setup.json",
          R"({"languages": [{"language": "English", "isEnabled": true, "languageIso": "en"}]})");
    std::filesystem::create_directories(content_ / "resources" / "Localization");
    Write("resources/Localization/English.json",
          R"({"localization": [{"key": "generic_error_handling_title", "value": "Oops!"},
                               {"key": "button_label_okay", "value": "OK"}]})");
    Write("configs/collection.json",
          R"([{"type": "LocalizationConfiguration", "name": "LocalizationConfiguration",
               "file": "localization_configuration.json"},
              {"type": "LanguageSetup", "name": "LanguageSetup", "file": "language_setup.json"}])");
    ui_ = &StartUi();
    if (WithLocalization()) StartService<LocalizationService>();
    popups_ = &Preload<PopupsSceneController>(*ui_);
  }

  virtual bool WithLocalization() const { return true; }

  PopupsSceneView& View() { return *popups_->View(); }
  GenericPopup* Body() { return popups_->PopupContent(); }

  // The buttons of the body shown, in display order.
  static std::vector<PopupButton*> Buttons() { return ShownPopupButtons(); }

  static void Click(platform::ui::Button& button) { button.onClick.Invoke(); }
  static void ClickButton(std::size_t index) { PressPopupButton(index); }

  bool IsShown() { return popups_->IsOpen() && View().gameObject().activeInHierarchy(); }

  // Keeps the popups scene's queue busy until the result is set, so that a press's hide waits in it while
  // the pressed popup is still the shown one.
  platform::async::TaskCompletionSource<> HoldPopupsQueue() {
    platform::async::TaskCompletionSource<> busy;
    CommandQueue& queue = popups_->GetCommandQueue();
    queue.Add(std::make_shared<AsyncActionCommand>(
        [busy](platform::async::CancellationToken) mutable { return busy.task(); }));
    queue.Execute().Forget();
    return busy;
  }

  GameUIService* ui_ = nullptr;
  PopupsSceneController* popups_ = nullptr;
};

}  // namespace hollin::testing
