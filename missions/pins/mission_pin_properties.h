/*
 * Puts two sources of pin settings behind one abstract type, so that the code applying a look need
 * not know which one a mission carries. MissionPinLooks asks the override flags first and passes
 * the object to the view only when the flag is set; the view then reads the colours or icons it
 * needs. The getters do not check the flags themselves, so a caller that skips the flag gets a
 * value even where no override is meant.
 */
#pragma once
// Designer overrides of a mission's world pin, as custom properties of its config: the icon colours,
// the icons, the label and whether a mission of a group shows the single-step look anyway.
// MissionPinConfigProperties always overrides colours and icons, taking them from a shared
// MissionPinPropertiesConfig; MissionPinCustomProperties carries each value itself.

#include <string>

#include "frame/configs/color_value.h"
#include "missions/model/i_custom_mission_properties.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ILocalizedTextProvider;

// White without a colour asset, so a pin never turns invisible.
inline platform::Color PinColorOf(const ColorValue* color) {
  return color != nullptr ? color->value : platform::Color::white();
}

// One asset of colours and icons that several missions' properties can point to, so a change here
// reaches all of them at their next look update.
class MissionPinPropertiesConfig : public platform::ScriptableObject {
 public:
  platform::Color IncompleteIconColor() const { return PinColorOf(incompleteIconColor); }
  platform::Color CompleteIconColor() const { return PinColorOf(completeIconColor); }

  // Either colour may stay null; the getters above turn that into white, so read the colours
  // through them.
  ColorValue* incompleteIconColor = nullptr;
  ColorValue* completeIconColor = nullptr;
  platform::SpriteReference incompleteSingleIcon;
  platform::SpriteReference completeSingleIcon;
  platform::SpriteReference incompleteMultiIcon;
  platform::SpriteReference completeMultiIcon;

  PLATFORM_RECORD(MissionPinPropertiesConfig, incompleteIconColor, completeIconColor, incompleteSingleIcon,
                  completeSingleIcon, incompleteMultiIcon, completeMultiIcon)
};

// MissionPinLooks looks up the custom property by this base type, so a further kind of properties
// has to derive from it to be found there.
class MissionPinProperties : public ICustomMissionProperties {
 public:
  // Colours and icons are decided separately: a mission can tint the pin's own sprites, or bring
  // sprites and keep the pin's own colours.
  virtual bool OverrideColors() const = 0;
  // The view's SetColors reads both colours in one call, each for its own list of images, so both
  // must be usable whatever phase the mission is in.
  virtual platform::Color IncompleteIconColor() const = 0;
  virtual platform::Color CompleteIconColor() const = 0;
  virtual bool OverrideIcons() const = 0;
  // Of the four icons the view's SetIcons reads two per call, the single and the multi one that
  // match the mission's completability.
  virtual platform::SpriteReference IncompleteSingleIcon() const = 0;
  virtual platform::SpriteReference CompleteSingleIcon() const = 0;
  virtual platform::SpriteReference IncompleteMultiIcon() const = 0;
  virtual platform::SpriteReference CompleteMultiIcon() const = 0;
  // When true, ApplyRegularLook treats the mission as ungrouped and does not ask the group service
  // for a count.
  virtual bool ForceSingleMissionDisplay() const = 0;
  // The localized label key; empty for an empty key.
  virtual std::string LabelText(const ILocalizedTextProvider& texts) const = 0;
};

class MissionPinConfigProperties : public MissionPinProperties {
 public:
  bool OverrideColors() const override { return true; }
  platform::Color IncompleteIconColor() const override;
  platform::Color CompleteIconColor() const override;
  bool OverrideIcons() const override { return true; }
  platform::SpriteReference IncompleteSingleIcon() const override;
  platform::SpriteReference CompleteSingleIcon() const override;
  platform::SpriteReference IncompleteMultiIcon() const override;
  platform::SpriteReference CompleteMultiIcon() const override;
  bool ForceSingleMissionDisplay() const override { return forceSingleMissionDisplay; }
  std::string LabelText(const ILocalizedTextProvider& texts) const override;
  // Changes only the stored key; a pin already on screen keeps its text until its look is applied
  // again.
  void ClearLabelKey() { labelKey.clear(); }

  std::string labelKey;
  // Shared with other properties and not owned: nothing in this class deletes it. Null is allowed
  // and leads to white and empty sprites.
  MissionPinPropertiesConfig* config = nullptr;
  bool forceSingleMissionDisplay = false;

  PLATFORM_RECORD(MissionPinConfigProperties, labelKey, config, forceSingleMissionDisplay)
};

// Here the flags are data, so with both left at false the properties can still supply a label or
// force the single-step look without touching colours or icons.
class MissionPinCustomProperties : public MissionPinProperties {
 public:
  bool OverrideColors() const override { return overrideColors; }
  platform::Color IncompleteIconColor() const override { return PinColorOf(incompleteIconColor); }
  platform::Color CompleteIconColor() const override { return PinColorOf(completeIconColor); }
  bool OverrideIcons() const override { return overrideIcons; }
  // An icon left unset is returned as it is: once overrideIcons is on, the pin's own icon does not
  // fill the gap.
  platform::SpriteReference IncompleteSingleIcon() const override { return incompleteSingleIcon; }
  platform::SpriteReference CompleteSingleIcon() const override { return completeSingleIcon; }
  platform::SpriteReference IncompleteMultiIcon() const override { return incompleteMultiIcon; }
  platform::SpriteReference CompleteMultiIcon() const override { return completeMultiIcon; }
  bool ForceSingleMissionDisplay() const override { return forceSingleMissionDisplay; }
  std::string LabelText(const ILocalizedTextProvider& texts) const override;
  void ClearLabelKey() { labelKey.clear(); }

  std::string labelKey;
  // While false, MissionPinLooks passes null to SetColors and the two colours below have no effect
  // on the pin.
  bool overrideColors = false;
  ColorValue* incompleteIconColor = nullptr;
  ColorValue* completeIconColor = nullptr;
  // Works for the four icons below as overrideColors does for the colours.
  bool overrideIcons = false;
  platform::SpriteReference incompleteSingleIcon;
  platform::SpriteReference completeSingleIcon;
  platform::SpriteReference incompleteMultiIcon;
  platform::SpriteReference completeMultiIcon;
  bool forceSingleMissionDisplay = false;

  PLATFORM_RECORD(MissionPinCustomProperties, labelKey, overrideColors, incompleteIconColor,
                  completeIconColor, overrideIcons, incompleteSingleIcon, completeSingleIcon,
                  incompleteMultiIcon, completeMultiIcon, forceSingleMissionDisplay)
};

}  // namespace hollin
