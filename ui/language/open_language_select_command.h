#pragma once
// Opens the language list in a generic popup: the enabled languages of the settings' language setup,
// in setup order, one entry each, with the stored language (read when the command is made) switched
// on. Choosing reports to the settings controller; closing the popup, by its close button or the
// background, initialises the settings screen again.

#include <optional>

#include "frame/commands/a_sync_command.h"
#include "ui/localization/languages.h"

namespace hollin {

class GameSettingsSceneController;

class OpenLanguageSelectCommand final : public ASyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "select_language_popup_title";

  OpenLanguageSelectCommand();
  void Execute() override;

 private:
  GameSettingsSceneController* controller_;
  // None when nothing is stored, or the stored text names no language.
  std::optional<Languages> currentLanguage_;
};

}  // namespace hollin
