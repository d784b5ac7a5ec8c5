#pragma once
// The sounds of a generic popup's transitions; silent while the audio service is absent.

namespace hollin {

class GenericPopupSoundView {
 public:
  void PlayTransitionInSound() const;
  void PlayTransitionOutSound() const;
};

}  // namespace hollin
