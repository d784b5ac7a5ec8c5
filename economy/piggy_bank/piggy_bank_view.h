#pragma once
// The piggy bank as its tab and the opening scene show it: the gems, a row of itemCap reward slots (the
// revealed items' pictures, covered placeholders for earned but unrevealed ones, plain placeholders for
// the rest), the discount badge and, after showGemsCappedAfterDays, the gems-full badge. The slots come
// from a pool made by Init.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_refs.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class HorizontalLayoutGroup;
class Text;
}  // namespace platform::ui

namespace hollin {

template <class T>
class GameObjectPool;
class PiggyBankRewardUI;
struct PiggyBankRewardData;

class PiggyBankView final : public platform::SceneComponent {
 public:
  static constexpr const char* PREFAB = "PiggyBankView";

  platform::Ptr<platform::ui::Text> gemsLabel;
  platform::Ptr<platform::ui::Text> gemsFullLabel;
  platform::Ptr<platform::ui::HorizontalLayoutGroup> rewardGroup;
  // The slot template (an inactive slot the builder made).
  platform::Ptr<PiggyBankRewardUI> rewardTemplate;
  // The picture of a slot whose item is not revealed.
  platform::SpriteReference rewardSprite;
  platform::Ptr<platform::GameObject> discountBadge;
  platform::Ptr<platform::GameObject> gemsFullBadge;

  ~PiggyBankView() override;

  // The pool's root goes under `poolRoot`, else under this view.
  void Init(platform::Transform* poolRoot = nullptr);
  void Refresh(const PiggyBankRewardData& data, bool showDiscount, const std::string& gemsFullText,
               int daysGemsFull);
  void RefreshRewards(const PiggyBankRewardData& data);
  // Reveals the last claimed item's slot.
  void SetReward(const PiggyBankRewardData& data);

  const std::vector<PiggyBankRewardUI*>& Slots() const { return slots_; }

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<GameObjectPool<PiggyBankRewardUI>> pool_;
  std::vector<PiggyBankRewardUI*> slots_;
};

// The bank view of the default look under `parent`; the tab and the opening scene use it.
PiggyBankView& BuildPiggyBankView(platform::Transform& parent);

}  // namespace hollin
