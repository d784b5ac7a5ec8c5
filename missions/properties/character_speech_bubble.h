#pragma once
// A mission's own speaker on the info screen and in story dialogs: the citizen, the colour of the name
// and the speech keys before and after the mission can be completed. Without a completable key the
// speech stays the same.

#include <string>
#include <utility>

#include "missions/model/i_custom_mission_properties.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"

namespace hollin {

class CitizenConfig;

class CharacterSpeechBubble : public ICustomMissionProperties {
 public:
  static constexpr platform::Color DEFAULT_NAME_COLOR{0.84765625f, 0.19140625f, 0.08203125f, 1};

  CharacterSpeechBubble() = default;
  CharacterSpeechBubble(CitizenConfig* character, std::string descKey)
      : descLoca(std::move(descKey)), characterConfig(character) {}
  CharacterSpeechBubble(CitizenConfig* character, std::string descKey, std::string descCompletableKey)
      : descLoca(std::move(descKey)),
        customCompletableLoca(true),
        descCompletableLoca(std::move(descCompletableKey)),
        characterConfig(character) {}

  const platform::Color& NameColor() const { return nameColor; }
  const std::string& DescLoca() const { return descLoca; }
  const std::string& DescCompletableLoca() const {
    return customCompletableLoca ? descCompletableLoca : descLoca;
  }
  const CitizenConfig* CharacterConfig() const { return characterConfig; }

  platform::Color nameColor = DEFAULT_NAME_COLOR;
  std::string descLoca;
  bool customCompletableLoca = false;
  std::string descCompletableLoca;
  CitizenConfig* characterConfig = nullptr;

  PLATFORM_RECORD(CharacterSpeechBubble, nameColor, descLoca, customCompletableLoca, descCompletableLoca,
                  characterConfig)
};

}  // namespace hollin
