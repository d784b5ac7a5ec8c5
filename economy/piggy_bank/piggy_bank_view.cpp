/*
 * Shows the bank's gems, badges and reward slots, and builds the default look of the view.
 * RefreshRewards rebuilds the whole row from pooled slots, and SetReward later turns over a single
 * slot of that row, found by its index in slots_. That makes RefreshRewards a precondition for any
 * reveal. Refresh handles the gems and badges and does not touch the slots.
 */
#include "economy/piggy_bank/piggy_bank_view.h"

#include <string>

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_reward_ui.h"
#include "economy/views/economy_widgets.h"
#include "frame/pools/game_object_pool.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/audio/audio_middleware.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"
#include "ui/audio/audio_service.h"

namespace hollin {

// Defined here because the header only forward-declares GameObjectPool, and destroying the
// unique_ptr needs the complete type.
PiggyBankView::~PiggyBankView() = default;

void PiggyBankView::OnDestroy() {
  // slots_ holds plain pointers to objects of the pool, so they are dropped before the pool goes.
  slots_.clear();
  pool_.reset();
}

// Only the first successful call counts: once the pool exists, a different poolRoot is ignored. A
// caller that wants its own root must therefore call this before RefreshRewards, which otherwise
// makes the pool under the view. Without a template no pool is made.
void PiggyBankView::Init(platform::Transform* poolRoot) {
  if (pool_ || !rewardTemplate) return;
  platform::Transform& root = poolRoot != nullptr ? *poolRoot : transform();
  platform::GameObject& parent = platform::GameObject::Create(rewardTemplate->gameObject().name(), &root);
  pool_ = std::make_unique<GameObjectPool<PiggyBankRewardUI>>(1, 1, *rewardTemplate, &parent.transform());
}

void PiggyBankView::Refresh(const PiggyBankRewardData& data, bool showDiscount,
                            const std::string& gemsFullText, int daysGemsFull) {
  if (gemsLabel) gemsLabel->set_text(std::to_string(data.piggyBankData.Gems));
  if (discountBadge) discountBadge->SetActive(showDiscount);
  const int after = data.piggyBankConfig != nullptr ? data.piggyBankConfig->showGemsCappedAfterDays : 0;
  // A negative timestamp keeps the badge off whatever the day count. With a threshold of 2, one
  // full day hides the badge and two days show it; without a config the threshold is 0.
  const bool gemsFull = data.piggyBankData.GemsFilledTimestamp >= 0 && daysGemsFull >= after;
  if (gemsFullBadge) gemsFullBadge->SetActive(gemsFull);
  if (gemsFull && gemsFullLabel) gemsFullLabel->set_text(platform::Format(gemsFullText, daysGemsFull));
}

void PiggyBankView::RefreshRewards(const PiggyBankRewardData& data) {
  if (!pool_) Init();
  if (!pool_) return;
  // The despawned slots may be handed out again in another order, so the old pointers are
  // forgotten first.
  slots_.clear();
  pool_->DespawnAll();
  const int cap = data.piggyBankConfig != nullptr ? data.piggyBankConfig->itemCap : 0;
  const int claimed = data.ClaimedRewardCount();
  const int earned = data.RewardCount();
  platform::Transform* row = rewardGroup ? &rewardGroup->transform() : &transform();
  for (int i = 0; i < cap; ++i) {
    const auto index = static_cast<std::size_t>(i);
    PiggyBankRewardUI& slot = pool_->SpawnItem(row);
    // A reused slot can keep an older place among its siblings. Moving each one to the end makes
    // the row's order match the reward index.
    slot.transform().SetAsLastSibling();
    // With a cap of 5, 2 claimed and 3 earned, slots 0 and 1 show their pictures, slot 2 is a
    // placeholder marked as earned, and 3 and 4 are plain. A claimed slot with no sprite in the
    // data also falls back to the placeholder.
    const bool revealed = i < claimed && index < data.sprites.size();
    slot.Setup(revealed ? data.sprites[index] : rewardSprite, i >= claimed && i < earned,
               index < data.callbacks.size() ? data.callbacks[index] : nullptr);
    slots_.push_back(&slot);
  }
}

// Expects data whose claimed count already includes the new item, as the tab's fill step passes
// it: with 3 claimed, slot index 2 is revealed.
void PiggyBankView::SetReward(const PiggyBankRewardData& data) {
  const int claimed = data.ClaimedRewardCount();
  if (claimed < 1) return;
  const auto index = static_cast<std::size_t>(claimed - 1);
  // Covers a row that was never built or is shorter than the claimed count. Unlike RefreshRewards,
  // a missing callback entry also skips the reveal.
  if (index >= slots_.size() || index >= data.sprites.size() || index >= data.callbacks.size()) return;
  PiggyBankRewardUI& slot = *slots_[index];
  slot.Setup(data.sprites[index], true, data.callbacks[index]);
  // Raised after Setup, so listeners find the slot already holding the item's picture.
  slot.OnReveal.Invoke();
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::citybank_reward_reveal);
}

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;

// Makes one slot whose root image receives the clicks for infoButton. The picture and the cover
// above it let raycasts through, or they would block that button.
PiggyBankRewardUI& BuildSlot(Transform& parent) {
  GameObject& object = SceneWidgets::Centred(parent, "PiggyBankRewardUI", {150, 150});
  object.AddComponent<ui::Image>().set_sprite("ui_panel");
  auto& slot = object.AddComponent<PiggyBankRewardUI>();
  GameObject& picture = SceneWidgets::Centred(object.transform(), "Image", {120, 120});
  slot.rewardImage = &picture.AddComponent<ui::Image>();
  slot.rewardImage->raycastTarget = false;
  slot.rewardImage->set_preserveAspect(true);
  GameObject& cover = SceneWidgets::UiStretched(object.transform(), "Reveal");
  slot.revealCanvasGroup = &cover.AddComponent<ui::CanvasGroup>();
  slot.revealCanvasGroup->blocksRaycasts = false;
  GameObject& mark = SceneWidgets::Centred(cover.transform(), "Mark", {80, 80}, {45, 45});
  auto& sparkle = mark.AddComponent<ui::Image>();
  sparkle.set_sprite("piggybank_reward_ready");
  sparkle.raycastTarget = false;
  slot.infoButton = &object.AddComponent<ui::Button>();
  return slot;
}

}  // namespace

PiggyBankView& BuildPiggyBankView(Transform& parent) {
  GameObject& root = SceneWidgets::Centred(parent, PiggyBankView::PREFAB, {860, 620});
  auto& view = root.AddComponent<PiggyBankView>();
  Transform& content = root.transform();

  GameObject& pig = SceneWidgets::Centred(content, "Bank", {300, 300}, {0, 150});
  auto& pigImage = pig.AddComponent<ui::Image>();
  pigImage.set_sprite("piggybank");
  pigImage.raycastTarget = false;

  GameObject& gems = SceneWidgets::Centred(content, "Gems", {300, 80}, {0, -30});
  GameObject& gemIcon = SceneWidgets::Centred(gems.transform(), "Icon", {70, 70}, {-70, 0});
  auto& icon = gemIcon.AddComponent<ui::Image>();
  icon.set_sprite("reward_gem");
  icon.raycastTarget = false;
  view.gemsLabel = &EconomyWidgets::Label(gems.transform(), "Label", {160, 80}, {50, 0}, 56);

  GameObject& discount = SceneWidgets::Centred(content, "DiscountBadge", {180, 90}, {260, 250});
  discount.AddComponent<ui::Image>().set_color({0.85f, 0.2f, 0.25f, 1});
  ui::Text& sale = EconomyWidgets::Label(discount.transform(), "Label", {180, 90}, {}, 40);
  sale.set_color({1, 1, 1, 1});
  sale.set_text("%");
  // Both badges start hidden and appear only once Refresh finds a reason for them.
  discount.SetActive(false);
  view.discountBadge = &discount;

  GameObject& gemsFull = SceneWidgets::Centred(content, "GemsFullBadge", {420, 70}, {0, -100});
  gemsFull.AddComponent<ui::Image>().set_color({0.2f, 0.45f, 0.8f, 1});
  view.gemsFullLabel = &EconomyWidgets::Label(gemsFull.transform(), "Label", {420, 70}, {}, 36);
  view.gemsFullLabel->set_color({1, 1, 1, 1});
  gemsFull.SetActive(false);
  view.gemsFullBadge = &gemsFull;

  view.rewardGroup = &SceneWidgets::CentredRow(content, "Rewards", {760, 170}, {0, -220}, 24);

  PiggyBankRewardUI& slot = BuildSlot(content);
  // The template serves only as the pool's pattern, so it stays inactive and sits outside the
  // reward row.
  slot.gameObject().SetActive(false);
  view.rewardTemplate = &slot;
  view.rewardSprite = platform::SpriteReference{"piggybank_reward_slot"};
  return view;
}

}  // namespace hollin
