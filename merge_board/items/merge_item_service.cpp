/*
 * Start gathers the content and services into a context and checks it, and Init installs it: item
 * factory, caches, signal subscription and ad hooks. Template lookups go through the factory,
 * while family, generator output and source queries build their answers on first request and keep
 * them. A processed generator modifier clears those caches, because it can change what generators
 * produce. Cooldowns and sequences are resolved against the active board's modules, or against the
 * service's own defaults when no board is active. Dispose undoes the registrations made by Init.
 */
#include "merge_board/items/merge_item_service.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/timespan_extensions.h"
#include "liveops/gameplay_modifiers/gameplay_modifier_processed_signal.h"
#include "liveops/gameplay_modifiers/i_generator_modifiers_hook.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/properties/family_info_popup_options_custom_property.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/item_content_check.h"
#include "merge_engine/configs/properties/auto_start_unlocking_item_property.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/sequences/generator_extensions.h"
#include "merge_engine/sequences/item_sequence.h"
#include "missions/i_mission_info_manager_hook.h"
#include "platform/engine/application.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/text/parse.h"
#include "platform/engine/text/strings.h"
#include "save/game_data/game_data_service.h"
#include "save/remote_config/remote_config_service.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {

namespace {

// GetItemDescription compares these with the config's consumableType and boosterType exactly,
// including case.
constexpr const char* INFINITE_ENERGY = "InfiniteEnergy";
constexpr const char* TIMESKIP_BOOSTER = "timeskip";
constexpr const char* ENERGY_BOOSTER = "energyregenerationbooster";
constexpr const char* CONTENT_ERROR_LOCK = "MergeItemService content errors";

// Surrounding spaces are ignored and text that is not a number counts as 0, so " 90 " gives 90 and
// an empty value gives 0.
int ParseSeconds(std::string_view text) {
  return platform::TryParseInt(platform::Trim(text)).value_or(0);
}

std::string ShortDuration(int seconds) {
  return TimespanExtensions::ToFormattedShortString(platform::TimeSpan::FromSeconds(seconds));
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char
  // parameter for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Keeps the order of first appearance. Duplicates are recognised by pointer, not by id, and null
// is dropped, so callers can pass a failed lookup straight in.
void AppendUnique(std::vector<MergeItemConfigPtr>& list, MergeItemConfigPtr config) {
  if (config == nullptr) return;
  if (std::find(list.begin(), list.end(), config) == list.end()) list.push_back(std::move(config));
}

const LocaKeyOverrideCustomProperty* LocaOverride(const MergeItemConfig& config) {
  return config.GetCustomProperty<LocaKeyOverrideCustomProperty>();
}

// Content no board can be played on. Each problem is logged; the run is marked as fatally broken, so
// that nothing more is saved over the player's progress and a headless run exits non-zero; and the
// start fails, which opens the error screen outside development builds.
[[noreturn]] void StopOnContentErrors(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) Log::Error("MergeItemService: " + problem);
  // Needs at least one problem for front(). Both callers see to that: one passes the exception's
  // text, the other tests for an empty list first.
  const std::string summary = "MergeItemService cannot start on this content (" +
                              std::to_string(problems.size()) +
                              (problems.size() == 1 ? " error" : " errors") + "): " + problems.front();
  platform::Application::ReportFatalError(summary);
  // Started before this service: a save now would be a board-less document over the player's.
  if (GameDataService* data = GameDataService::TryGet()) data->LockSerialisation(CONTENT_ERROR_LOCK);
  throw std::runtime_error(summary);
}

}  // namespace

// These modules answer sequence and cooldown queries while no board is active, so both default ids
// must be bound before the first query.
MergeItemService::MergeItemService() {
  defaultSubModules_.BindSubModule<ItemSequence>(DEFAULT_SEQUENCE_SUB_MODULE_ID);
  defaultSubModules_.BindSubModule<ActionCooldown>(DEFAULT_COOLDOWN_SUB_MODULE_ID);
  timeFormattingConfig_.Depth = 2;
  timeFormattingConfig_.RemoveZeroValues = true;
}

// The signal bus, the ad listener and the high revenue hook can all refer to this object, so they
// are released even if Dispose was not called before.
MergeItemService::~MergeItemService() {
  Dispose();
}

platform::async::Task<> MergeItemService::Start() {
  ConfigService& configs = ConfigService::Get();
  MergeItemServiceContext context;
  // The first load that throws ends the start, so only its message is reported; configs after it
  // are not tried.
  try {
    context.skipCost = &configs.Load<SkipGeneratorCooldownCostConfiguration>();
    context.registry = &configs.Load<MergeItemsRegistry>();
    const SpecialBubbleConfiguration& special = configs.Load<SpecialBubbleConfiguration>();
    context.specialBubbleConfiguration = &special;
    context.bubbleItemConfig = &configs.Load<BubbleItemConfig>(DEFAULT_BUBBLE_CONFIG_NAME);
    // The name of this config comes from the special bubble configuration, which therefore has to
    // be loaded before it.
    context.specialBubbleItemConfig = &configs.Load<BubbleItemConfig>(special.bubbleChanceConfigID);
  } catch (const std::exception& error) {
    StopOnContentErrors({error.what()});
  }
  // Reached only with a loaded registry, since the catch block above does not return.
  if (auto problems = ItemContentCheck::Check(*context.registry, platform::ConfigsCollection::Get());
      !problems.empty())
    StopOnContentErrors(problems);
  // Without the dynamic item service the start goes on, with no dynamic database and no property
  // initializers in the context.
  if (DynamicItemService* dynamic = DynamicItemService::TryGet()) {
    context.dynamicItems = dynamic->Database();
    context.propertyInitializers = dynamic->PropertyInitializers();
  } else {
    Log::Error("MergeItemService: no DynamicItemService, the registry's items only");
  }
  // The service is looked up at each call, not captured, so remote values apply as soon as it
  // exists and the given default is used until then.
  context.remoteFloat = [](std::string_view key, float defaultValue) {
    RemoteConfigService* remote = RemoteConfigService::TryGet();
    return remote != nullptr ? remote->GetFloatValue(key, defaultValue) : defaultValue;
  };
  if (SignalBusService* bus = SignalBusService::TryGet()) context.signalBus = &bus->SignalBus();
  Init(std::move(context));
  return {};
}

void MergeItemService::Init(MergeItemServiceContext context) {
  // The context is checked before anything is torn down, so a refused one leaves the current setup
  // working.
  if (context.registry == nullptr) throw std::invalid_argument("MergeItemService needs the items registry");
  if (context.skipCost == nullptr)
    throw std::invalid_argument("MergeItemService needs the generator skip cost configuration");
  // Must come before context_ is replaced: Dispose unsubscribes from the bus of the old context,
  // which would otherwise be lost. This also lets Init run again without registering twice.
  Dispose();
  context_ = std::move(context);

  std::vector<ItemConfigPtr> registryConfigs = context_.registry->GetItems();
  itemFactory_ = std::make_unique<DynamicItemFactory>(registryConfigs, context_.dynamicItems,
                                                      context_.propertyInitializers);
  familyInfos_.clear();
  generatorSequenceInfos_.clear();
  // Also empties familySourceLookup_, so together with the two clears above no answer derived from
  // the previous context survives.
  ComputeOverriddenGenerators();
  if (context_.signalBus != nullptr) {
    context_.signalBus->Subscribe(this, &MergeItemService::OnGameplayModifierProcessed,
                                  InvokeTime::Immediate);
  }
  adsListenerId_ = Hook<IRewardedVideoAvailabilityHook>::Get().AddAvailabilityListener(
      [this](const RewardedVideoAvailability& availability) {
        OnRewardedVideoAvailabilityChanged(availability);
      });
  Hook<IHighRevenueRvHook>::Set(this);
  // Set last, once the registrations that Dispose has to undo are in place.
  subscribed_ = true;
}

void MergeItemService::Dispose() {
  // The flag makes repeated calls harmless, such as Init's call on a fresh service or the
  // destructor's after an explicit Dispose.
  if (subscribed_) {
    if (context_.signalBus != nullptr) {
      context_.signalBus->Unsubscribe(this, &MergeItemService::OnGameplayModifierProcessed,
                                      InvokeTime::Immediate);
    }
    Hook<IRewardedVideoAvailabilityHook>::Get().RemoveAvailabilityListener(adsListenerId_);
    adsListenerId_ = 0;
    // Reset only if the hook still points here; a provider installed later must not be removed.
    if (&Hook<IHighRevenueRvHook>::Get() == this) Hook<IHighRevenueRvHook>::Reset();
    subscribed_ = false;
  }
  AbstractService::Dispose();
}

void MergeItemService::RequireInitialized() const {
  // The factory is created only in Init, so its presence doubles as the sign that the context is
  // set.
  if (itemFactory_ == nullptr) throw std::logic_error("MergeItemService is used before it started");
}

// Dynamic items come first, then the registry's, without removing duplicates. An id present in
// both is listed twice, and a search that takes the first match finds the dynamic one. Entries
// that are not MergeItemConfigs are left out, so the result holds no null pointers, as
// ItemFamilyInfo::Build requires.
std::vector<MergeItemConfigPtr> MergeItemService::AllConfigs() const {
  RequireInitialized();
  std::vector<MergeItemConfigPtr> result;
  if (context_.dynamicItems) {
    for (const ItemConfigPtr& config : context_.dynamicItems->Configs()) {
      if (auto typed = std::dynamic_pointer_cast<const MergeItemConfig>(config))
        result.push_back(std::move(typed));
    }
  }
  for (const ItemConfigPtr& config : context_.registry->GetItems()) {
    if (auto typed = std::dynamic_pointer_cast<const MergeItemConfig>(config))
      result.push_back(std::move(typed));
  }
  return result;
}

IMergeItemFactory& MergeItemService::ItemFactory() {
  RequireInitialized();
  return *itemFactory_;
}

ItemConfigPtr MergeItemService::FindConfigForTemplate(const std::string& templateId) const {
  RequireInitialized();
  return itemFactory_->FindConfigForTemplate(templateId);
}

ItemConfigPtr MergeItemService::FindConfigByTypeAndTier(const std::string& family, int tier) const {
  RequireInitialized();
  return itemFactory_->FindConfigByTypeAndTier(family, tier);
}

// Null for an unknown template as well as for a config that is not a MergeItemConfig.
MergeItemConfigPtr MergeItemService::FindMergeItemConfigForTemplate(const std::string& templateId) const {
  return std::dynamic_pointer_cast<const MergeItemConfig>(FindConfigForTemplate(templateId));
}

MergeItemPtr MergeItemService::Create(const std::string& templateId) {
  return ItemFactory().Create(templateId);
}

MergeItemPtr MergeItemService::Create(ItemConfigPtr config) {
  return ItemFactory().Create(std::move(config));
}

// Built on first request and then shared. The reference points into the cache, so it must not be
// kept across Init or a generator modifier signal, which clear it. An unknown family is cached
// too, as an empty info with MaxTier 0.
const ItemFamilyInfo& MergeItemService::GetFamilyInfo(const std::string& family) {
  auto found = familyInfos_.find(family);
  if (found == familyInfos_.end())
    found = familyInfos_.emplace(family, ItemFamilyInfo::Build(family, AllConfigs())).first;
  return found->second;
}

const std::vector<MergeItemConfigPtr>& MergeItemService::GetItemsOfFamily(const std::string& family) {
  return GetFamilyInfo(family).ItemConfigs;
}

// With a highest tier of 8, tier 8 is top and tier 7 is not. In a family without configs the
// maximum is 0, so tier 0 already counts as top.
bool MergeItemService::IsItemTopTier(const IItemConfig& config) {
  return config.Tier() >= GetFamilyInfo(config.Family()).MaxTier;
}

// An item without a config does not count as top tier.
bool MergeItemService::IsItemTopTier(const MergeItem& item) {
  return item.ItemConfig() != nullptr && IsItemTopTier(*item.ItemConfig());
}

// The active grid's own modules are preferred, so that answers follow the same definitions the
// board plays by.
EngineSubModules& MergeItemService::ActiveSubModules() {
  if (InventoryService* inventories = InventoryService::TryGet()) {
    if (const auto& grid = inventories->ActiveMergeGrid()) return grid->GetMergeEngine().SubModules();
  }
  return defaultSubModules_;
}

// A blank definition or missing data gives an empty CooldownTime, which callers read as nothing
// left to wait for. The result depends on the current time, so it is computed anew and not cached.
CooldownTime MergeItemService::CooldownTimeOf(const std::string& definition, const CooldownData* data) {
  if (data == nullptr || platform::IsNullOrWhiteSpace(definition)) return {};
  auto& cooldown =
      ActiveSubModules().GetSubModuleInstance<ActionCooldown>(DEFAULT_COOLDOWN_SUB_MODULE_ID, definition);
  NextActivation next = cooldown.NextActivationIn(*data, ModuleUtilities::NowUnixSeconds());
  return {next.seconds, next.period};
}

CooldownTime MergeItemService::GetGeneratorCooldownTime(const MergeItem& item) {
  const auto* config = dynamic_cast<const MergeItemConfig*>(item.ItemConfig());
  const auto* component = item.GetComponent<GeneratorComponent>();
  if (config == nullptr || component == nullptr) return {};
  return CooldownTimeOf(config->cooldownDefinition, &component->cooldownData);
}

CooldownTime MergeItemService::GetAutoGeneratorCooldownTime(const MergeItem& item) {
  const auto* config = dynamic_cast<const MergeItemConfig*>(item.ItemConfig());
  const auto* component = item.GetComponent<AutoGeneratorComponent>();
  if (config == nullptr || component == nullptr) return {};
  return CooldownTimeOf(config->autoGeneratorCooldownDefinition, &component->cooldownData);
}

// A running generator cooldown wins even if the auto generator's is longer. With 0 seconds left on
// the generator and 30 on the auto generator, the 30 is returned.
CooldownTime MergeItemService::GetGenericCooldownTime(const MergeItem& item) {
  CooldownTime generator = GetGeneratorCooldownTime(item);
  return generator.secondsLeft > 0 ? generator : GetAutoGeneratorCooldownTime(item);
}

int MergeItemService::SkipCost(const CooldownTime& time) const {
  return context_.skipCost->GetGeneratorSkipCost(time.secondsLeft);
}

int MergeItemService::GetGeneratorCooldownSkipCost(const MergeItem& item) {
  return SkipCost(GetGeneratorCooldownTime(item));
}

int MergeItemService::GetAutoGeneratorCooldownSkipCost(const MergeItem& item) {
  return SkipCost(GetAutoGeneratorCooldownTime(item));
}

// The leading true marks that a lock exists; without the component the default info is returned. A
// config that has no time lock data gives a duration of 0, while the seconds left still come from
// the component.
TimeLockInfo MergeItemService::GetTimeLockInfo(const MergeItem& item) const {
  const auto* lock = item.GetComponent<TimeLockComponent>();
  if (lock == nullptr) return {};
  const auto* config = dynamic_cast<const ITimeLockConfig*>(item.ItemConfig());
  return {true, lock->isUnlocking, lock->SecondsLeft(),
          config != nullptr ? config->TimeLockDuration() : 0.0f};
}

// Cached per template id, so items of one template share the list worked out with the modules
// active at the first request. A non-generator caches an empty list. The reference is valid until
// the cache is cleared by Init or a generator modifier.
const std::vector<MergeItemConfigPtr>& MergeItemService::GetGeneratorSequenceInfos(const MergeItem& item) {
  auto found = generatorSequenceInfos_.find(item.TemplateId());
  if (found != generatorSequenceInfos_.end()) return found->second;
  std::vector<MergeItemConfigPtr> outputs;
  if (const auto* generator = dynamic_cast<const IGeneratorItemConfig*>(item.ItemConfig())) {
    for (const std::string& id :
         GeneratorExtensions::GetGeneratorOutputItemConfigIds(*generator, ActiveSubModules()))
      AppendUnique(outputs, FindMergeItemConfigForTemplate(id));
  }
  return generatorSequenceInfos_.emplace(item.TemplateId(), std::move(outputs)).first->second;
}

// Families are compared, not tiers: a generator that yields a tier 0 item counts for a mission
// asking for tier 5 of the same family, since merging leads there.
bool MergeItemService::IsGeneratorUsedForAnyActiveMission(const MergeItem& item) {
  if (!item.HasComponent<GeneratorComponent>()) return false;
  const auto& outputs = GetGeneratorSequenceInfos(item);
  for (const ItemMissionInfo* info : Hook<IMissionInfoManagerHook>::Get().GetAllItemMissionInfos()) {
    // Missions without an item config cannot match a family and are passed over.
    if (info->ItemConfig == nullptr) continue;
    for (const MergeItemConfigPtr& output : outputs) {
      if (output->family == info->ItemConfig->Family()) return true;
    }
  }
  return false;
}

// Tap outputs come first, then the automatic ones. An item produced both ways appears once, and
// ids without a MergeItemConfig are dropped.
std::vector<MergeItemConfigPtr> MergeItemService::GetUniqueGeneratedItems(
    const MergeItemConfig& generator, EngineSubModules& subModules) const {
  std::vector<MergeItemConfigPtr> result;
  for (const std::string& id : GeneratorExtensions::GetGeneratorOutputItemConfigIds(generator, subModules))
    AppendUnique(result, FindMergeItemConfigForTemplate(id));
  for (const std::string& id :
       GeneratorExtensions::GetAutoGeneratorOutputItemConfigIds(generator, subModules))
    AppendUnique(result, FindMergeItemConfigForTemplate(id));
  return result;
}

std::vector<MergeItemConfigPtr> MergeItemService::GetSourcesForFamily(const std::string& family) {
  // An empty map means not built yet, so clearing it is enough to force a rebuild. The first
  // request fills it for all families at once by turning each generator's outputs into entries
  // under the output's family.
  if (familySourceLookup_.empty()) {
    EngineSubModules& subModules = ActiveSubModules();
    for (const MergeItemConfigPtr& generator : AllConfigs()) {
      if (!generator->IsGenerator()) continue;
      const auto* options = generator->GetCustomProperty<FamilyInfoPopupOptionsCustomProperty>();
      // This option only keeps the generator out of the source lists; its outputs are still found
      // through the other queries.
      if (options != nullptr && options->dontDisplayAsItemSource) continue;
      // A generator that yields two tiers of one family is appended twice but listed once under
      // that family.
      for (const MergeItemConfigPtr& generated : GetUniqueGeneratedItems(*generator, subModules))
        AppendUnique(familySourceLookup_[generated->family], generator);
    }
  }
  auto found = familySourceLookup_.find(family);
  // Returned by value, so the caller's list is unaffected when the lookup is cleared later.
  return found == familySourceLookup_.end() ? std::vector<MergeItemConfigPtr>{} : found->second;
}

bool MergeItemService::IsGeneratorOverridden(const std::string& templateId) const {
  return overriddenGenerators_.count(templateId) > 0;
}

// Rebuilds the set as the union of both kinds of modifier, so a generator affected by either
// counts as overridden. The source lookup goes with it, because changed sequences can change which
// generator feeds which family.
void MergeItemService::ComputeOverriddenGenerators() {
  const IGeneratorModifiersHook& modifiers = Hook<IGeneratorModifiersHook>::Get();
  overriddenGenerators_.clear();
  for (std::string& id : modifiers.GeneratorSequenceModifierOverriddenGenerators())
    overriddenGenerators_.insert(std::move(id));
  for (std::string& id : modifiers.GeneratorBonusPropertyModifierOverriddenGenerators())
    overriddenGenerators_.insert(std::move(id));
  familySourceLookup_.clear();
}

void MergeItemService::OnGameplayModifierProcessed(const GameplayModifierProcessedSignal& signal) {
  // Other modifier types leave the caches alone and so spare the rebuild.
  if (signal.ModifierType != GENERATOR_SEQUENCE_MODIFIER_TYPE &&
      signal.ModifierType != GENERATOR_BONUS_PROPERTY_MODIFIER_TYPE)
    return;
  familyInfos_.clear();
  generatorSequenceInfos_.clear();
  ComputeOverriddenGenerators();
}

std::vector<MergeItemPtr> MergeItemService::GetUnlockingItemsInActiveGrid() const {
  std::vector<MergeItemPtr> result;
  InventoryService* inventories = InventoryService::TryGet();
  if (inventories == nullptr) return result;
  // The main inventories are the default, and the active grid's slots replace them only while an
  // event grid is active. A pointer is used so that the choice does not copy the slot list.
  const std::vector<InventorySlotPtr>* slots = &inventories->MainInventoriesSlots();
  if (inventories->IsEventGridActive() && inventories->ActiveMergeGrid())
    slots = &inventories->ActiveMergeGrid()->GetInventory().Slots();
  for (const InventorySlotPtr& slot : *slots) {
    const MergeItemPtr& item = slot->Item();
    if (!MergeItemExtensions::IsTimeLockUnlocking(item)) continue;
    // Items whose unlocking starts by itself are left out, so the result holds only the other
    // unlocking items.
    if (item->ItemConfig() != nullptr &&
        item->ItemConfig()->HasCustomProperty<AutoStartUnlockingItemProperty>())
      continue;
    result.push_back(item);
  }
  return result;
}

// The price doubles with each tier: tier 0 gives 1, tier 3 gives 8. The clamp keeps the shift
// valid, since 63 would run into the sign bit of int64_t and a negative shift is undefined.
int64_t MergeItemService::GetPrice(const MergeItem& item) {
  const int tier = std::clamp(item.Tier(), 0, 62);
  return int64_t{1} << tier;
}

std::string MergeItemService::Localized(std::string_view key, const std::vector<std::string>& values) const {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, values);
}

// The order of the checks decides the text. An explicit description key beats everything, then
// items without a consumable type are tried as booster, transformer, top tier and ordinary merge
// item, and what remains is a consumable.
std::string MergeItemService::GetItemDescription(const MergeItemConfig& config) {
  if (const auto* overrides = LocaOverride(config);
      overrides != nullptr && !overrides->descKeyOverride.empty())
    return Localized(overrides->descKeyOverride);

  if (config.consumableType.empty()) {
    if (config.boosterType == TIMESKIP_BOOSTER) {
      const char* key =
          IsItemTopTier(config) ? "booster_timeskip_max_rank_description" : "booster_timeskip_description";
      return Localized(key, {ShortDuration(ParseSeconds(config.boosterValue)), Localized(config.id)});
    }
    if (config.boosterType == ENERGY_BOOSTER) {
      const std::string& value = config.boosterValue;
      // Only the part after the last colon is read as seconds: "a:3600" gives 3600, and a value
      // without a colon is used whole. The view points into the config's string, so nothing is
      // copied.
      const std::size_t colon = value.rfind(':');
      const std::string_view seconds =
          colon == std::string::npos ? std::string_view(value) : std::string_view(value).substr(colon + 1);
      return Localized("booster_energybooster_max_rank_description",
                       {ShortDuration(ParseSeconds(seconds)), Localized(config.id)});
    }
    if (config.IsTransformer())
      return Localized(config.isLockedInventorySlot ? "inventory_locked_slot_desc"
                                                    : "transformer_generic_desc");
    // A top tier item with a cross family target can still be merged, so it goes on to
    // MergeDescription instead.
    if (IsItemTopTier(config) && config.crossFamilyMergeId.empty())
      return Localized("generic_merge_max_tier_reached");
    return MergeDescription(config);
  }

  // Here consumableValue is a duration in seconds; for the other consumables below it is the
  // amount to collect.
  if (config.consumableType == INFINITE_ENERGY) {
    const std::string duration = TimeFormatterLetters::Current()->FormattedString(
        platform::TimeSpan::FromSeconds(config.consumableValue), timeFormattingConfig_);
    return Localized("consumable_infinite_energy_description", {duration});
  }
  const char* key = IsItemTopTier(config) ? "generic_tap_collect_resources_max_tier_reached"
                                          : "generic_tap_collect_resources";
  // The type name is lowercased to form its key, so "SoftCurrency" is looked up as
  // "generic_softcurrency".
  return Localized(
      key, {std::to_string(config.consumableValue), Localized("generic_" + Lower(config.consumableType))});
}

// The first source that yields a key is used: the cross family target, the title override, then
// the config one tier up. For tier 3 of a family without the first two, that is the template id of
// tier 4. Ids double as localization keys, so the chosen one is localized before it goes into the
// sentence.
std::string MergeItemService::MergeDescription(const MergeItemConfig& config) {
  std::string result;
  if (!config.crossFamilyMergeId.empty()) {
    result = config.crossFamilyMergeId;
  } else if (const auto* overrides = LocaOverride(config);
             overrides != nullptr && !overrides->titleKeyOverride.empty()) {
    result = overrides->titleKeyOverride;
  } else if (ItemConfigPtr next = FindConfigByTypeAndTier(config.family, config.tier + 1)) {
    result = next->TemplateId();
  } else {
    // A gap in the family's tiers: nothing to merge into.
    return Localized("generic_merge_max_tier_reached");
  }
  return Localized("generic_merge_item", {Localized(result)});
}

// Updated only when availability is reported, with the threshold read afresh each time. Without a
// remote value the threshold is 0, so an available ad with a revenue of 0 already qualifies; an
// unavailable one does not, whatever its revenue.
void MergeItemService::OnRewardedVideoAvailabilityChanged(const RewardedVideoAvailability& availability) {
  const float threshold = context_.remoteFloat ? context_.remoteFloat(HIGH_REVENUE_AD_VALUE_KEY, 0.0f) : 0.0f;
  highValueRewardedAdAvailable_ = availability.IsAvailable && availability.Revenue >= threshold;
}

}  // namespace hollin
