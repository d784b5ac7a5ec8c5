#pragma once
// The game's own records that designers attach to a mission config: a title and description that
// replace the chain's texts on the info screen, the card's decoration, the town's completion effect and
// the colours of a card without a visible goal. Read-only designer data.

#include <string>
#include <utility>

#include "frame/configs/color_value.h"
#include "missions/model/i_custom_mission_properties.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"

namespace hollin {

class MissionMainLocaOverrideProperty : public ICustomMissionProperties {
 public:
  MissionMainLocaOverrideProperty() = default;
  MissionMainLocaOverrideProperty(std::string titleKey, std::string descriptionKey)
      : title(std::move(titleKey)), description(std::move(descriptionKey)) {}

  // Localization keys; the info screen skips one that is empty or blank.
  const std::string& Title() const { return title; }
  const std::string& Description() const { return description; }

  std::string title;
  std::string description;

  PLATFORM_RECORD(MissionMainLocaOverrideProperty, title, description)
};

class MissionDecoProperties : public ICustomMissionProperties {
 public:
  MissionDecoProperties() = default;
  MissionDecoProperties(platform::PrefabReference deco, bool overlayed)
      : decoTemplate(std::move(deco)), overlay(overlayed) {}

  const platform::PrefabReference& DecoTemplate() const { return decoTemplate; }
  bool Overlay() const { return overlay; }

  platform::PrefabReference decoTemplate;
  bool overlay = false;

  PLATFORM_RECORD(MissionDecoProperties, decoTemplate, overlay)
};

// Also the generic effect of the board's VfxConfig, for missions that name none of their own.
class MissionPfxProperties : public ICustomMissionProperties {
 public:
  const platform::PrefabReference& MissionCompletionPfx() const { return missionCompletionPfx; }
  float MissionCompletionScale() const { return missionCompletionScale; }

  platform::PrefabReference missionCompletionPfx;
  // Uniform scale of the created effect.
  float missionCompletionScale = 1;

  PLATFORM_RECORD(MissionPfxProperties, missionCompletionPfx, missionCompletionScale)
};

class EmptyMissionColorProperties : public ICustomMissionProperties {
 public:
  // White when the asset is not set, so a card never turns invisible.
  platform::Color BackgroundColor() const { return ValueOf(backgroundColor); }
  platform::Color IconColor() const { return ValueOf(iconColor); }

  ColorValue* backgroundColor = nullptr;
  ColorValue* iconColor = nullptr;

  PLATFORM_RECORD(EmptyMissionColorProperties, backgroundColor, iconColor)

 private:
  static platform::Color ValueOf(const ColorValue* color) {
    return color != nullptr ? color->value : platform::Color::white();
  }
};

}  // namespace hollin
