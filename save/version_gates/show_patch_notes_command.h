#pragma once
// The patch notes popup of one "major.minor" version: the texts "patchnotes_<major>_<minor>_title_1" and
// "..._desc_1". A gameplay interruption of the World state.

#include <string>
#include <vector>

#include "frame/commands/i_gameplay_interrupt_command.h"

namespace hollin {

class ShowPatchNotesCommand final : public IGameplayInterruptCommand {
 public:
  static constexpr int PRIORITY = 2147483647;

  // `version` is "major.minor".
  explicit ShowPatchNotesCommand(std::string version);

  const std::string& TitleKey() const { return titleKey_; }
  const std::string& DescriptionKey() const { return descriptionKey_; }
  // Both texts are translated (a missing text reads as its key).
  bool HasTexts() const;

  int Priority() const override { return PRIORITY; }
  // World only.
  const std::vector<UIState>& TargetedUiStates() const override;
  // Raises OnFinished once the popup is closed.
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

 private:
  std::string titleKey_;
  std::string descriptionKey_;
};

}  // namespace hollin
