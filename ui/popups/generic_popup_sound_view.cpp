/*
 * Looks the audio service up afresh for each transition sound, so the view holds no state and one
 * instance can be shared.
 */
#include "ui/popups/generic_popup_sound_view.h"

#include "ui/audio/audio_service.h"

namespace hollin {

void GenericPopupSoundView::PlayTransitionInSound() const {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::popup_in, 1);
}

void GenericPopupSoundView::PlayTransitionOutSound() const {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::popup_out, 1);
}

}  // namespace hollin
