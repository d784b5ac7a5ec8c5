#pragma once
// The extra content of the not-enough popup: how much is missing, beside the currency's reward sprite.
// Its prefab is "NotEnoughCurrencyItem".

#include <string_view>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class NotEnoughCurrencyItem final : public platform::SceneComponent {
 public:
  static constexpr const char* PREFAB = "NotEnoughCurrencyItem";

  platform::Ptr<platform::ui::Text> amountLabel;
  platform::Ptr<platform::ui::Image> currencyImage;

  // The amount as a plain number; the sprite from the installed currency info provider.
  void Setup(std::string_view currencyId, int amount);
};

}  // namespace hollin
