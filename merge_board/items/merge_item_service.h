#pragma once
// The game's front to every item config: the registry's and the ones made at run time. It owns the item
// factory every grid uses, answers family questions, reports generator cooldowns and time locks, lists
// which generators produce a family, builds item descriptions, and tells whether a high-value rewarded
// video is available for the special bubble.
//
// The family infos, generator outputs and family sources are cached for the run; a generator modifier
// being registered or removed clears them. Cooldowns and outputs are read through the active grid's
// engine (its sub-modules); without an active grid the service's own default sub-modules answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/services/abstract_service.h"
#include "frame/time/countdown_label_config.h"
#include "merge_board/items/item_family_info.h"
#include "merge_engine/configs/bonus/high_revenue_rv_hook.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/cooldowns/cooldown_data.h"
#include "merge_engine/factory/custom_property_initializer.h"
#include "merge_engine/factory/dynamic_item_database.h"
#include "merge_engine/factory/dynamic_item_factory.h"
#include "merge_engine/items/merge_item.h"
#include "merge_engine/sequences/engine_sub_modules.h"

namespace hollin {

class BubbleItemConfig;
class SignalBus;
class SkipGeneratorCooldownCostConfiguration;
class SpecialBubbleConfiguration;
struct GameplayModifierProcessedSignal;
struct RewardedVideoAvailability;

// What the service works with. Start fills it from the registry; tests hand in their own. Everything
// pointed to must outlive the service.
struct MergeItemServiceContext {
  const MergeItemsRegistry* registry = nullptr;
  const SkipGeneratorCooldownCostConfiguration* skipCost = nullptr;
  // The bubble configs; may stay null where no bubble is asked for.
  const SpecialBubbleConfiguration* specialBubbleConfiguration = nullptr;
  const BubbleItemConfig* bubbleItemConfig = nullptr;
  const BubbleItemConfig* specialBubbleItemConfig = nullptr;
  // The run-time configs; none: the registry's only.
  std::shared_ptr<const DynamicItemDatabase> dynamicItems;
  std::vector<std::shared_ptr<ICustomPropertyInitializer>> propertyInitializers;
  // The remote float of a key, or the default when the key is absent.
  std::function<float(std::string_view key, float defaultValue)> remoteFloat;
  // Receives the modifier signal when given.
  SignalBus* signalBus = nullptr;
};

// Seconds until the next use and the length of the wait counted; (0, -1) without a cooldown.
struct CooldownTime {
  int64_t secondsLeft = 0;
  int64_t period = -1;
  friend bool operator==(const CooldownTime&, const CooldownTime&) = default;
};

struct TimeLockInfo {
  bool hasTimeLock = false;
  bool isUnlocking = false;
  int secondsLeft = 0;
  // The config's lock duration in seconds; -1 without a lock.
  float duration = -1;
  friend bool operator==(const TimeLockInfo&, const TimeLockInfo&) = default;
};

// While started it answers the special bubble's question for a high-value rewarded video
// (IHighRevenueRvHook).
class MergeItemService : public AbstractService<MergeItemService>, public IHighRevenueRvHook {
 public:
  static constexpr const char* DEFAULT_BUBBLE_CONFIG_NAME = "BubbleItemConfig";
  static constexpr const char* HIGH_REVENUE_AD_VALUE_KEY = "high_revenue_ad_value";

  MergeItemService();
  ~MergeItemService() override;

  // Takes the configs and the dynamic item service (started before) and builds the factory.
  platform::async::Task<> Start() override;
  void Init(MergeItemServiceContext context);
  void Dispose() override;

  // Every dynamic config, then every registry config; only MergeItemConfigs.
  std::vector<MergeItemConfigPtr> AllConfigs() const;
  std::vector<MergeItemConfigPtr> GetAllItems() const { return AllConfigs(); }

  IMergeItemFactory& ItemFactory();
  ItemConfigPtr FindConfigForTemplate(const std::string& templateId) const;
  ItemConfigPtr FindConfigByTypeAndTier(const std::string& family, int tier) const;
  // The found config when it is a MergeItemConfig, else null.
  MergeItemConfigPtr FindMergeItemConfigForTemplate(const std::string& templateId) const;
  MergeItemPtr Create(const std::string& templateId);
  MergeItemPtr Create(ItemConfigPtr config);

  const ItemFamilyInfo& GetFamilyInfo(const std::string& family);
  const std::vector<MergeItemConfigPtr>& GetItemsOfFamily(const std::string& family);
  // The tier reaches the family's highest.
  bool IsItemTopTier(const IItemConfig& config);
  bool IsItemTopTier(const MergeItem& item);

  CooldownTime GetGeneratorCooldownTime(const MergeItem& item);
  CooldownTime GetAutoGeneratorCooldownTime(const MergeItem& item);
  // The tap generator's when it has seconds left, else the automatic generator's.
  CooldownTime GetGenericCooldownTime(const MergeItem& item);
  int GetGeneratorCooldownSkipCost(const MergeItem& item);
  int GetAutoGeneratorCooldownSkipCost(const MergeItem& item);

  TimeLockInfo GetTimeLockInfo(const MergeItem& item) const;

  // The configs the item's tap sequence can yield (ids naming no MergeItemConfig are left out); cached
  // by template id.
  const std::vector<MergeItemConfigPtr>& GetGeneratorSequenceInfos(const MergeItem& item);
  // A generator with an output of a family that an active mission asks for.
  bool IsGeneratorUsedForAnyActiveMission(const MergeItem& item);
  // The configs named by either sequence, in order of first appearance.
  std::vector<MergeItemConfigPtr> GetUniqueGeneratedItems(const MergeItemConfig& generator,
                                                          EngineSubModules& subModules) const;
  // The generators producing items of the family (not those marked as no item source), in config order.
  std::vector<MergeItemConfigPtr> GetSourcesForFamily(const std::string& family);
  bool IsGeneratorOverridden(const std::string& templateId) const;

  // The unlocking time-locked items that don't open by themselves: the active grid's when an event grid
  // is active, else those of the main board and the stash.
  std::vector<MergeItemPtr> GetUnlockingItemsInActiveGrid() const;

  // 2 to the power of the tier.
  static int64_t GetPrice(const MergeItem& item);

  // The localized description of an item.
  std::string GetItemDescription(const MergeItemConfig& config);

  // Null only where the context gave none.
  const SpecialBubbleConfiguration* GetSpecialBubbleConfiguration() const {
    return context_.specialBubbleConfiguration;
  }
  const BubbleItemConfig* GetBubbleItemConfig() const { return context_.bubbleItemConfig; }
  const BubbleItemConfig* GetSpecialBubbleItemConfig() const { return context_.specialBubbleItemConfig; }

  bool HighValueRewardedAdAvailable() const { return highValueRewardedAdAvailable_; }
  bool HighRevenueRvAvailable() const override { return highValueRewardedAdAvailable_; }
  // A change of the rewarded video's availability, as the ads manager reports it.
  void OnRewardedVideoAvailabilityChanged(const RewardedVideoAvailability& availability);

 private:
  void RequireInitialized() const;
  EngineSubModules& ActiveSubModules();
  CooldownTime CooldownTimeOf(const std::string& definition, const CooldownData* data);
  int SkipCost(const CooldownTime& time) const;
  void ComputeOverriddenGenerators();
  void OnGameplayModifierProcessed(const GameplayModifierProcessedSignal& signal);
  std::string Localized(std::string_view key, const std::vector<std::string>& values = {}) const;
  std::string MergeDescription(const MergeItemConfig& config);

  MergeItemServiceContext context_;
  std::unique_ptr<DynamicItemFactory> itemFactory_;
  EngineSubModules defaultSubModules_;
  std::unordered_map<std::string, ItemFamilyInfo> familyInfos_;
  std::unordered_map<std::string, std::vector<MergeItemConfigPtr>> generatorSequenceInfos_;
  std::set<std::string> overriddenGenerators_;
  // Built on demand; emptied with the overridden generators.
  std::unordered_map<std::string, std::vector<MergeItemConfigPtr>> familySourceLookup_;
  CountdownLabelConfig timeFormattingConfig_;
  std::size_t adsListenerId_ = 0;
  bool highValueRewardedAdAvailable_ = false;
  bool subscribed_ = false;
};

}  // namespace hollin
