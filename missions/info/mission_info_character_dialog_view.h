#pragma once
// The character who speaks about the mission on the info screen: the mission's own speaker when its
// config has a CharacterSpeechBubble, the event's character for a merge event's house-upgrade
// mission, else the default speaker. Landmark and area-unlock missions show no one, and neither does a
// house-upgrade mission whose event has no character. Setup remakes the character's model under its
// container; Unregister removes it.

#include <memory>
#include <string>

#include "missions/properties/character_speech_bubble.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace hollin {

class CitizenConfig;
class IMission;
class LocalizationService;
class MissionConfig;

class MissionInfoCharacterDialogView final : public platform::SceneComponent {
 public:
  static constexpr const char* MISSING_HOUSE_PROPERTY_ERROR =
      "Setting up party house character dialog without house property present on mission ";

  platform::Ptr<platform::GameObject> rootDialogContainer;
  platform::Ptr<platform::ui::RectTransform> characterTemplateContainer;
  platform::Ptr<platform::ui::Text> citizenName;
  platform::Ptr<platform::ui::Text> speechLabel;
  const CitizenConfig* defaultCitizenConfig = nullptr;
  platform::Color defaultNameColor = CharacterSpeechBubble::DEFAULT_NAME_COLOR;
  std::string defaultDescLoca;
  std::string defaultDescCompletableLoca;

  void Setup(const std::shared_ptr<IMission>& mission);
  // Destroys the character's model.
  void Unregister();

 private:
  void SetupHouseUpgradeDialog();
  void ShowCharacter(const CitizenConfig* character, platform::Color nameColor, const std::string& speechKey);
  std::string Localized(const std::string& key);

  std::shared_ptr<IMission> activeMission;
  const MissionConfig* activeMissionConfig = nullptr;
  LocalizationService* localizationService = nullptr;
};

}  // namespace hollin
