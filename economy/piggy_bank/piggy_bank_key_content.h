#pragma once
// The body of the key popup: the bank's state in a line, its first earned item, the gems in it and how
// many more items it holds. The prefab "PiggyBankKeyPopupContent" is built in piggy_bank_key_content.cpp.

#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

struct PiggyBankRewardData;

class PiggyBankKeyContent final : public platform::SceneComponent {
 public:
  static constexpr const char* PREFAB = "PiggyBankKeyPopupContent";

  platform::Ptr<platform::ui::Text> gemsLabel;
  platform::Ptr<platform::ui::Text> infoLabel;
  platform::Ptr<platform::ui::Text> plusRewardsLabel;
  platform::Ptr<platform::ui::Image> rewardImage;
  platform::Ptr<platform::GameObject> rewardsContainer;
  platform::Ptr<platform::GameObject> gemsContainer;

  // `plusRewardsFormat` takes the number of items beyond the first.
  void Setup(const PiggyBankRewardData& data, const std::string& infoText,
             const std::string& plusRewardsFormat);
};

}  // namespace hollin
