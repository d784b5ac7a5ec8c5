#pragma once
// The one way the game changes the language: stores the language's member name under
// "LANGUAGE_SETTING_KEY", then sets it on the localization service.

#include "frame/commands/a_sync_command.h"
#include "ui/localization/languages.h"

namespace hollin {

class UpdateLanguageCommand final : public ASyncCommand {
 public:
  explicit UpdateLanguageCommand(Languages language) : language_(language) {}
  void Execute() override;

 private:
  Languages language_;
};

}  // namespace hollin
