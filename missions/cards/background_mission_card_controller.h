#pragma once
// The card of a mission that asks for nothing countable: a coloured plate with an icon and a label.
// An empty mission takes the colours of its EmptyMissionColorProperties (the card's own default
// colours when the property names none); a story mission shows its card config's text, icon and
// colours. The card has no button visuals. Its template is "BackgroundMissionCard".

#include <memory>
#include <string>

#include "missions/cards/a_mission_card_controller.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class BackgroundMissionCardController final : public AMissionCardController {
 public:
  static constexpr const char* PREFAB = "BackgroundMissionCard";

  platform::Ptr<platform::ui::Image> containerIcon;
  platform::Ptr<platform::ui::Image> containerBackground;
  platform::Ptr<platform::ui::Text> containerLabel;
  platform::Color defaultEmptyMissionBackgroundColor{1, 1, 1, 1};
  platform::Color defaultEmptyMissionIconColor{1, 1, 1, 1};

  void OnCreated() override;
  void Setup(const std::shared_ptr<IMission>& mission, MissionCardIgnoreOptions ignoreOptions,
             MissionCardContext context, bool useCardFrame) override;

 private:
  std::string containerDefaultIcon;
  platform::Color containerDefaultIconColor{1, 1, 1, 1};
  platform::Color containerDefaultBackgroundColor{1, 1, 1, 1};
};

}  // namespace hollin
