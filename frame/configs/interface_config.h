/*
 * Gathers shared UI references in one config asset and resolves the value assets among them to
 * plain text or a colour. The record macro lists the serialised fields, and the accessors after it
 * read the pointers through a null test, so a caller gets a usable type even when an asset is
 * unset. They look the pointer up at each call and return copies, so a result does not follow
 * later changes.
 */
#pragma once
// Shared UI resources: sprite and template names, and the text and colour value assets the labels use.
// Names read through a value asset are empty while the asset is not set.

#include <string>

#include "frame/configs/color_value.h"
#include "frame/configs/string_value.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

// The raw pointers refer to value assets that this class neither creates nor deletes. A new text
// field needs three things: the member, its entry in the record list and an accessor that goes
// through Text.
class InterfaceConfig : public platform::ScriptableObject {
 public:
  // Sprite names used inline in rich text (without the "_ui" suffix).
  StringValue* currencyDisabledSpriteName = nullptr;
  StringValue* videoSpriteName = nullptr;
  StringValue* reRollSpriteName = nullptr;
  StringValue* checkmarkSpriteName = nullptr;
  StringValue* circleCheckmarkSpriteName = nullptr;
  // Separate from energySprite below: this one yields a name for use inside text, that one refers
  // to a sprite, and nothing here keeps the two in step.
  StringValue* energySpriteName = nullptr;
  StringValue* areaLocatorSpriteName = nullptr;
  StringValue* lockLockedSpriteName = nullptr;
  StringValue* hatSpriteName = nullptr;
  StringValue* perksSpriteName = nullptr;
  // The font of price labels, and how a price the player cannot afford looks.
  StringValue* fontAssetName = nullptr;
  // The material name and the colour are independent assets, so one may be set without the other;
  // a caller then gets an empty name with a real colour, or a real name with white.
  StringValue* cannotAffordFontMaterialName = nullptr;
  ColorValue* cannotAffordFontColor = nullptr;

  // Held by value and without accessors, so callers read these and the prefab references directly;
  // the null fallback of the text fields does not apply to them.
  platform::SpriteReference timeObjectiveSprite;
  platform::SpriteReference cityPointSprite;
  platform::SpriteReference reachLevelObjectiveSprite;
  platform::SpriteReference energySprite;
  platform::SpriteReference xpSprite;
  platform::SpriteReference dailyMissionActivityPointsSprite;
  // The piggy bank's picture in the popup that confirms opening it with a key.
  platform::SpriteReference piggyBankConfirmationSprite;

  platform::PrefabReference energyPopupContent;
  platform::PrefabReference piggyBankKeyPopupContent;
  platform::PrefabReference dailyMissionCommonCardDecoTemplate;
  platform::PrefabReference dailyMissionLiveOpsActivityCardDecoTemplate;
  platform::PrefabReference vehicleTapRewardsPopupContent;
  platform::PrefabReference vehicleTapRewardsPopupOption;
  platform::PrefabReference vehicleTapRewardsDeliveryDeco;

  // A member missing from this list is not part of the record and would keep its initialiser
  // whatever the asset's data holds.
  PLATFORM_RECORD(InterfaceConfig, currencyDisabledSpriteName, videoSpriteName, reRollSpriteName,
                  checkmarkSpriteName, circleCheckmarkSpriteName, energySpriteName, areaLocatorSpriteName,
                  lockLockedSpriteName, hatSpriteName, perksSpriteName, fontAssetName,
                  cannotAffordFontMaterialName, cannotAffordFontColor, timeObjectiveSprite, cityPointSprite,
                  reachLevelObjectiveSprite, energySprite, xpSprite, dailyMissionActivityPointsSprite,
                  piggyBankConfirmationSprite, energyPopupContent, piggyBankKeyPopupContent,
                  dailyMissionCommonCardDecoTemplate, dailyMissionLiveOpsActivityCardDecoTemplate,
                  vehicleTapRewardsPopupContent, vehicleTapRewardsPopupOption, vehicleTapRewardsDeliveryDeco)

  std::string CurrencyDisabledSpriteName() const { return Text(currencyDisabledSpriteName); }
  // If videoSpriteName points to an asset whose value is "video", this returns "video"; if it is
  // null, the result is "", which the caller must handle before building a sprite tag from it.
  std::string VideoSpriteName() const { return Text(videoSpriteName); }
  std::string ReRollSpriteName() const { return Text(reRollSpriteName); }
  std::string CheckmarkSpriteName() const { return Text(checkmarkSpriteName); }
  std::string CircleCheckmarkSpriteName() const { return Text(circleCheckmarkSpriteName); }
  std::string EnergySpriteName() const { return Text(energySpriteName); }
  std::string AreaLocatorSpriteName() const { return Text(areaLocatorSpriteName); }
  std::string LockLockedSpriteName() const { return Text(lockLockedSpriteName); }
  std::string HatSpriteName() const { return Text(hatSpriteName); }
  std::string PerksSpriteName() const { return Text(perksSpriteName); }
  std::string FontAssetName() const { return Text(fontAssetName); }
  std::string CannotAffordFontMaterialName() const { return Text(cannotAffordFontMaterialName); }
  platform::Color CannotAffordFontColor() const {
    // Only the pointer decides: a set asset's colour is returned as it is, even if fully
    // transparent, and white stands in for an unset one.
    return cannotAffordFontColor ? cannotAffordFontColor->value : platform::Color::white();
  }

 private:
  // An unset asset and one holding an empty string give the same result, so callers cannot tell
  // them apart.
  static std::string Text(const StringValue* asset) { return asset ? asset->value : std::string(); }
};

}  // namespace hollin
