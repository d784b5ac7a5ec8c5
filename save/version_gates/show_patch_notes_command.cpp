/*
 * Turns a version into two text keys, reports whether both are translated, and shows them through
 * the popups hook when the interruption runs.
 */
#include "save/version_gates/show_patch_notes_command.h"

#include <algorithm>

#include "frame/hooks/frame_hooks.h"
#include "save/version_gates/version_gate_popups_hook.h"

namespace hollin {

ShowPatchNotesCommand::ShowPatchNotesCommand(std::string version) {
  // "1.12" becomes "1_12", giving "patchnotes_1_12_title_1" and "patchnotes_1_12_desc_1".
  std::replace(version.begin(), version.end(), '.', '_');
  titleKey_ = "patchnotes_" + version + "_title_1";
  descriptionKey_ = "patchnotes_" + version + "_desc_1";
}

bool ShowPatchNotesCommand::HasTexts() const {
  const ILocalizationHook& texts = Hook<ILocalizationHook>::Get();
  return texts.Translate(titleKey_) != titleKey_ && texts.Translate(descriptionKey_) != descriptionKey_;
}

const std::vector<UIState>& ShowPatchNotesCommand::TargetedUiStates() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<UIState> states{UIState::World};
  return states;
}

platform::async::Task<> ShowPatchNotesCommand::Execute(platform::async::CancellationToken /*token*/) {
  co_await Hook<IVersionGatePopupsHook>::Get().ShowPatchNotes(titleKey_, descriptionKey_);
  OnFinished.Invoke();
}

}  // namespace hollin
