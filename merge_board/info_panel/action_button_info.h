#pragma once
// The kinds of buttons the bottom info panel offers and the designer record of each: its label, title,
// link name for tutorials and hints, and an optional sprite.

#include <string>

#include "platform/engine/asset_refs.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json_record.h"

namespace hollin {

PLATFORM_ENUM(MergeInfoActionType, int, Undo = 0, Trash = 1, Recharge = 2, TimeLockLocked = 3, Unlock = 4,
              Ads = 5, Sell = 6, Skip = 7)

struct ActionButtonInfo {
  MergeInfoActionType buttonType = MergeInfoActionType::Undo;
  bool isLocalisedLabel = false;
  // A localization key when isLocalisedLabel, else the text itself.
  std::string buttonLabel;
  // A localization key; empty for none.
  std::string title;
  std::string gameObjectLinkName;
  platform::SpriteReference overrideButtonSprite;

  std::string ButtonLabel() const;
  std::string Title() const;

  PLATFORM_RECORD(ActionButtonInfo, buttonType, isLocalisedLabel, buttonLabel, title, gameObjectLinkName,
                  overrideButtonSprite)
};

}  // namespace hollin
