/*
 * Fills the speaking character's part of a mission screen: model, name and spoken line. Setup
 * clears the previous model, picks a speaker from the mission's config and ends in ShowCharacter,
 * or hides the whole container. Texts go through Localized, and models are created under one
 * container that Unregister empties.
 */
#include "missions/info/mission_info_character_dialog_view.h"

#include "city/missions/city_mission_properties.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "missions/citizens/citizen_config.h"
#include "missions/configs/mission_config.h"
#include "missions/model/i_mission.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/localization/localization_service.h"

namespace hollin {

void MissionInfoCharacterDialogView::Setup(const std::shared_ptr<IMission>& mission) {
  // Without this the previous mission's model would stay in the container beside the new one.
  Unregister();
  activeMission = mission;
  // The cast gives null for a config of another type. Such a mission has no properties to find
  // below and ends up with the default speaker.
  activeMissionConfig =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  // Looked up again on each Setup until it is found; Localized copes while it is still null.
  if (localizationService == nullptr) localizationService = LocalizationService::TryGet();

  const MissionConfig* config = activeMissionConfig;
  const CharacterSpeechBubble* speech = config ? config->GetCustomProperty<CharacterSpeechBubble>() : nullptr;
  const bool landmark = config != nullptr && config->HasCustomProperty<LandmarkMissionProperties>();
  const bool areaUnlock = config != nullptr && config->HasCustomProperty<AreaUnlockMissionProperties>();
  const bool houseUpgrade =
      config != nullptr && config->HasCustomProperty<MergeEventHouseUpgradeMissionProperty>();
  if (rootDialogContainer) rootDialogContainer->SetActive(mission != nullptr && !landmark && !areaUnlock);
  if (mission == nullptr || landmark || areaUnlock) return;

  // Read once, so a mission that becomes completable while shown keeps its old line until the next
  // Setup.
  const bool completable = mission->IsCompletable();
  // The order matters: a speech bubble wins over the house-upgrade property when a config has
  // both.
  if (speech != nullptr) {
    ShowCharacter(speech->CharacterConfig(), speech->NameColor(),
                  completable ? speech->DescCompletableLoca() : speech->DescLoca());
  } else if (houseUpgrade) {
    SetupHouseUpgradeDialog();
  } else {
    ShowCharacter(defaultCitizenConfig, defaultNameColor,
                  completable ? defaultDescCompletableLoca : defaultDescLoca);
  }
}

void MissionInfoCharacterDialogView::SetupHouseUpgradeDialog() {
  const auto* house = activeMissionConfig != nullptr
                          ? activeMissionConfig->GetCustomProperty<MergeEventHouseUpgradeMissionProperty>()
                          : nullptr;
  if (house == nullptr) {
    Log::Error(std::string(MISSING_HOUSE_PROPERTY_ERROR) + activeMission->Id());
    // Setup has already switched the container on, so it has to be switched off again here.
    if (rootDialogContainer) rootDialogContainer->SetActive(false);
    return;
  }
  const MergeEventConfigEntry* event = house->eventConfig;
  if (event == nullptr || event->characterConfig == nullptr) {
    if (rootDialogContainer) rootDialogContainer->SetActive(false);
    return;
  }
  // Uses one line whether or not the mission is completable, unlike the other two speakers.
  ShowCharacter(event->characterConfig, defaultNameColor, event->characterHouseMissionDialog);
}

// A null character gives no model and an empty name, but the speech is still set.
void MissionInfoCharacterDialogView::ShowCharacter(const CitizenConfig* character, platform::Color nameColor,
                                                   const std::string& speechKey) {
  if (character != nullptr && characterTemplateContainer) {
    const std::string& model = character->CharacterTemplate().name;
    // An empty model name is accepted silently; a name without a prefab is logged, and name and
    // speech are still filled in.
    if (const platform::Prefab* prefab = model.empty() ? nullptr : platform::Prefab::Find(model)) {
      platform::Object::Instantiate(*prefab, characterTemplateContainer.get());
    } else if (!model.empty()) {
      Log::Error("Citizen " + character->Id() + " names the character template " + model +
                 ", which does not exist (field characterTemplate)");
    }
  }
  if (platform::ui::Text* name = citizenName.get()) {
    name->set_text(character != nullptr ? Localized(character->NameLoca()) : std::string());
    name->set_color(nameColor);
  }
  if (platform::ui::Text* speech = speechLabel.get()) speech->set_text(Localized(speechKey));
}

std::string MissionInfoCharacterDialogView::Localized(const std::string& key) {
  // An empty key gives an empty text without asking either translator.
  if (key.empty()) return {};
  return localizationService != nullptr ? localizationService->GetLocalizedText(key)
                                        : Hook<ILocalizationHook>::Get().Translate(key);
}

// Empties the container of whatever it holds, not just the last model, so nothing permanent may be
// placed under it. The mission and the texts stay as they were.
void MissionInfoCharacterDialogView::Unregister() {
  platform::ui::RectTransform* container = characterTemplateContainer.get();
  if (container == nullptr) return;
  platform::Transform& parent = *container;
  while (parent.childCount() > 0) {
    platform::Transform* child = parent.GetChild(parent.childCount() - 1);
    // The loop ends when the child count reaches zero. Detaching lowers that count at once, so the
    // loop does not depend on when Destroy takes effect.
    child->SetParent(nullptr, false);
    platform::Object::Destroy(&child->gameObject());
  }
}

}  // namespace hollin
