/*
 * Ties a toggle to an integer device preference: Awake reads it into the toggle and subscribes,
 * and each later change is written back.
 */
#include "ui/settings/customisation_settings_toggle.h"

#include "platform/canvas/toggle.h"
#include "platform/engine/player_prefs.h"
#include "ui/audio/audio_service.h"

namespace hollin {

void CustomisationSettingsToggle::Awake() {
  if (!toggle) return;
  const int stored = platform::PlayerPrefs::GetInt(customisationOptionCode, defaultValue ? 1 : 0);
  // Set without notifying, so showing the stored state neither plays the sound nor writes the
  // preference. Any stored value other than 1 shows as off.
  toggle->SetIsOnWithoutNotify(stored == 1);
  toggle->onValueChanged +=
      platform::Delegate<void(bool)>::From(this, &CustomisationSettingsToggle::OnToggleChanged);
}

void CustomisationSettingsToggle::OnDestroy() {
  if (toggle) {
    toggle->onValueChanged -=
        platform::Delegate<void(bool)>::From(this, &CustomisationSettingsToggle::OnToggleChanged);
  }
}

void CustomisationSettingsToggle::OnToggleChanged(bool on) {
  if (!audioLookedUp_) {
    audio_ = AudioService::TryGet();
    // Remembers success alone: while there is no audio service, each change looks again.
    audioLookedUp_ = audio_ != nullptr;
  }
  if (audio_ != nullptr) audio_->PlaySound(Sound::btn_confirm);
  platform::PlayerPrefs::SetInt(customisationOptionCode, on ? 1 : 0);
  OnValueChanged.Invoke(on);
}

}  // namespace hollin
