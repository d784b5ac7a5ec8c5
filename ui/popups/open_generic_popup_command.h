#pragma once
// Builds one generic popup from its config into the popups scene and shows the scene, at once: the
// previous body goes (an open one is first finished as dismissed, its closeAction run, so that nobody
// waits on a popup that is gone), a copy of the first template carrying T comes, the frame's texts and
// close buttons are set, and the body is set up and shown. A missing template throws; a popups scene
// that does not exist yet is logged and nothing is shown.

#include <functional>
#include <string>

#include "frame/commands/a_sync_command.h"
#include "frame/utils/type_name.h"
#include "platform/engine/game_object.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/generic_popup_config.h"

namespace hollin {

class PopupsSceneController;

class OpenGenericPopupCommandBase : public ASyncCommand {
 public:
  static constexpr std::string_view MISSING_TEMPLATE = "No popup with type '{0}' found in Popups scene!";
  static constexpr std::string_view NO_WAY_OUT =
      "The popup \"{0}\" has no buttons, no close button and no background close: the player cannot leave "
      "it";

 protected:
  explicit OpenGenericPopupCommandBase(GenericPopupConfig config);
  void Open(const std::function<bool(const GenericPopup&)>& carries, const std::string& typeName);

 private:
  PopupsSceneController* controller_;
  GenericPopupConfig config_;
};

template <class T>
class OpenGenericPopupCommand final : public OpenGenericPopupCommandBase {
 public:
  explicit OpenGenericPopupCommand(GenericPopupConfig config)
      : OpenGenericPopupCommandBase(std::move(config)) {}

  void Execute() override {
    Open([](const GenericPopup& body) { return body.gameObject().template GetComponent<T>() != nullptr; },
         TypeName<T>());
  }
};

}  // namespace hollin
