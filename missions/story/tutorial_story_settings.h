#pragma once
// The dialog bubble's kinds of voice and animation, and the story settings of a tutorial step (the
// tutorial shows its story bubbles with the same bubble view).

#include <cstdint>
#include <string>

#include "platform/engine/asset_refs.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json_record.h"

namespace hollin {

PLATFORM_ENUM(AudioVoiceType, int32_t, Female = 0, Male = 1)

// When the bubble's own animation plays.
PLATFORM_ENUM(AnimationType, int32_t, None = 0, AnimateOnStart = 1, AnimateOnClick = 2)

struct TutorialStorySettings {
  bool Active = false;
  bool ShowBackGround = true;
  // Seconds the step waits after an AnimateOnStart animation.
  float AnimationDuration = 0;
  hollin::AudioVoiceType AudioVoiceType = AudioVoiceType::Female;
  float AudioPitch = 1.5f;
  platform::PrefabReference ViewTemplate;
  std::string StoryLoca;

  PLATFORM_RECORD(TutorialStorySettings, Active, ShowBackGround, AnimationDuration, AudioVoiceType,
                  AudioPitch, ViewTemplate, StoryLoca)
};

}  // namespace hollin
