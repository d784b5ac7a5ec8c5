/*
 * Execute resolves the config, empties the cell containers, waits for the end of the frame and
 * then runs the fill steps in one go, without a further wait. The steps share a Services bundle
 * gathered once per run and write straight into the view. FillChain also collects the cells that
 * still owe a discovery reward, so the payout can only start after the fill. That payout and the
 * claim handler are detached coroutines that take handles and copies instead of the command, and
 * they look at the view again after each delay.
 */
#include "merge_board/item_info/populate_item_info_command.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/currency/currency_service.h"
#include "economy/currency/currency_type.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "liveops/i_merge_events_service.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/item_info/chain_info_item_view.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/properties/family_info_popup_options_custom_property.h"
#include "merge_board/properties/item_info_popup_description_property.h"
#include "merge_board/tiers/discovery_rewards_availability.h"
#include "merge_board/tiers/family_discovery_rewards_config.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/sequences/generator_extensions.h"
#include "messaging/i_screen_notifications_hook.h"
#include "missions/i_mission_required_items_hook.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"
#include "platform/engine/text/strings.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/localization/loca_key_override_custom_property.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/popup_button.h"

namespace hollin {

// What one run looks up, gathered after the wait so that the fill steps work with the same
// pointers. Items is a reference because Execute has already returned when that service is
// missing; the pointers may be null. The helpers absorb this: without localization a key stands
// for its own text, without tiers nothing counts as discovered, and without the dynamic service
// nothing counts as a run-time item.
struct PopulateItemInfoCommand::Services {
  MergeItemService& items;
  MergeItemTierService* tiers;
  LocalizationService* localization;
  InventoryService* inventories;
  DynamicItemService* dynamic;
  EngineSubModules* subModules;
  std::set<std::string> lockedIds;

  std::string Text(std::string_view key) const {
    return localization != nullptr ? localization->GetLocalizedText(key) : std::string(key);
  }
  bool IsDiscovered(const IItemConfig& config) const {
    return tiers != nullptr && tiers->IsDiscovered(config);
  }
  bool IsDynamic(const std::string& templateId) const {
    return dynamic != nullptr && dynamic->IsItemAvailable(templateId);
  }
  bool IsLockedOnBoard(const std::string& templateId) const { return lockedIds.count(templateId) > 0; }
};

namespace {

// References on the view may be unset, so this and SetText skip a missing object and let the rest
// of the fill go on.
void SetShown(const platform::Ptr<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const platform::Ptr<platform::ui::Text>& label, const std::string& text) {
  if (label) label->set_text(text);
}

bool IsBlank(const std::string& text) {
  return platform::IsNullOrWhiteSpace(text);
}

}  // namespace

PopulateItemInfoCommand::PopulateItemInfoCommand(std::string templateId,
                                                 InfoButtonCallback infoButtonCallback, ItemInfoView* view)
    : templateId_(std::move(templateId)), infoButtonCallback_(std::move(infoButtonCallback)), view_(view) {
  // The lookup happens at construction, not in Execute: a command built while no controller exists
  // keeps a null view and later returns without filling anything.
  if (view_ == nullptr) {
    if (ItemInfoSceneController* controller = ItemInfoSceneController::Get()) view_ = controller->View();
  }
}

platform::async::Task<> PopulateItemInfoCommand::Execute(platform::async::CancellationToken token) {
  MergeItemService* items = MergeItemService::TryGet();
  // Found before ClearCells runs, because a failed lookup must leave the old cells standing. The
  // member then serves the later steps as the shown item.
  config_ = items != nullptr ? items->FindMergeItemConfigForTemplate(templateId_) : nullptr;
  if (config_ == nullptr) {
    Log::Error("Could not find: " + templateId_ + "!");
    co_return;
  }
  if (view_ == nullptr) co_return;
  view_->ClearCells();
  co_await platform::async::WaitForEndOfFrame(token);
  // Nothing below waits, so past this check the fill runs to its end even if the token is
  // cancelled; only the reward payout looks at the token again.
  if (token.IsCancellationRequested()) co_return;

  InventoryService* inventories = InventoryService::TryGet();
  EngineSubModules* subModules = nullptr;
  // Stays null without an inventory service or an active grid. FillOutputs then cannot read the
  // generator sequences and adds no cells for them.
  if (inventories != nullptr && inventories->ActiveMergeGrid())
    subModules = &inventories->ActiveMergeGrid()->GetMergeEngine().SubModules();
  Services services{*items,      MergeItemTierService::TryGet(), LocalizationService::TryGet(),
                    inventories, DynamicItemService::TryGet(),   subModules,
                    {}};
  if (inventories != nullptr) services.lockedIds = inventories->GetLockedItemsIds();
  Fill(services);
  // Read after Fill, since FillChain is what gathers the candidates. They are moved into the
  // coroutine, which has to own them while it waits between toasts.
  const auto* rewards = platform::ConfigsCollection::Get().GetConfig<FamilyDiscoveryRewardsConfig>();
  if (rewards != nullptr && rewards->IsFamilyValid(config_->family) && !discoveryCandidates_.empty())
    HandleAvailableDiscoveryRewards(platform::Ptr<ItemInfoView>(view_), std::move(discoveryCandidates_),
                                    token)
        .Forget();
  platform::ui::Canvas::ForceUpdateCanvases();
}

// Each step returns early on its own, so a missing container or an item without outputs ends that
// step only and the following ones still run.
void PopulateItemInfoCommand::Fill(Services& services) {
  FillTitleAndDescription(services);
  FillChain(services);
  FillOutputs(services);
  FillSources(services);
  SetupDiscoveryCompletionReward(services);
}

// The title is the family key override or else the family name plus "_Family". The description
// takes the first match: the popup property, then locked spawns, then a consumable or booster;
// other items get none. The description override counts in the last two cases only, so the popup
// property wins over it.
void PopulateItemInfoCommand::FillTitleAndDescription(Services& services) {
  const auto* keys = config_->GetCustomProperty<LocaKeyOverrideCustomProperty>();
  const bool familyOverride = keys != nullptr && !keys->familyKeyOverride.empty();
  SetText(view_->titleLabel,
          services.Text(familyOverride ? keys->familyKeyOverride : config_->family + "_Family"));

  // Hidden before the cases are tried, because an item without a description leaves through the
  // early return below and would otherwise keep the container of the item shown before it.
  SetShown(view_->itemDescriptionContainer, false);
  const bool descOverride = keys != nullptr && !keys->descKeyOverride.empty();
  std::string description;
  if (const auto* property = config_->GetCustomProperty<ItemInfoPopupDescriptionProperty>()) {
    description = services.Text(property->descLoca);
  } else if (config_->spawnsLocked) {
    description = services.Text(descOverride ? keys->descKeyOverride
                                             : "item_info_box_contains_frozen_items_descreption");
  } else if (!IsBlank(config_->consumableType) || !IsBlank(config_->boosterType)) {
    description =
        descOverride ? services.Text(keys->descKeyOverride) : services.items.GetItemDescription(*config_);
  } else {
    return;
  }
  SetText(view_->itemDescriptionLabel, description);
  SetShown(view_->itemDescriptionContainer, true);
}

// Joins the sources into one set, so an id wanted by both a mission and an event appears once.
// Objectives are read whether or not an event is active, the current rewards only while it is.
std::set<std::string> PopulateItemInfoCommand::GetRequiredItems() {
  std::set<std::string> required;
  for (std::string& id : Hook<IMissionRequiredItemsHook>::Get().GetRequiredItemTemplateIds())
    required.insert(std::move(id));
  const IMergeEventsService& events = Hook<IMergeEventsService>::Get();
  for (const MergeEventObjective& objective : events.GetActiveEventObjectives().Objectives)
    required.insert(objective.ItemTemplateId);
  if (events.IsEventActive()) {
    for (std::string& id : events.ActiveEventCurrentRewards()) required.insert(std::move(id));
  }
  return required;
}

// Creates one cell per family item in tier order, decides how much of each item the player may
// see, and notes the cells whose discovery reward is still to be paid.
void PopulateItemInfoCommand::FillChain(Services& services) {
  std::vector<MergeItemConfigPtr> chain = services.items.GetItemsOfFamily(config_->family);
  std::stable_sort(chain.begin(), chain.end(), [](const MergeItemConfigPtr& a, const MergeItemConfigPtr& b) {
    return a->tier < b->tier;
  });
  // Only the top tier is asked for a merge into another family, which is why the sort comes first.
  // The item found becomes the last cell; an id that cannot be resolved leaves the chain at its
  // own family.
  if (!chain.empty() && !chain.back()->crossFamilyMergeId.empty()) {
    if (MergeItemConfigPtr end =
            services.items.FindMergeItemConfigForTemplate(chain.back()->crossFamilyMergeId))
      chain.push_back(std::move(end));
  }
  const std::set<std::string> required = GetRequiredItems();
  // Run-time items never fade: asked of the shown item, not of each cell.
  const bool shownIsDynamic = services.IsDynamic(templateId_);
  if (!view_->chainContainer) return;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const MergeItemConfig& item = *chain[i];
    ChainInfoItemView* cell = view_->CreateCell(*view_->chainContainer);
    if (cell == nullptr) return;
    const bool discovered = services.IsDiscovered(item);
    const bool isRequired = required.count(item.id) > 0;
    const bool selected = item.id == templateId_;
    const bool lockedOnBoard = services.IsLockedOnBoard(item.id);
    cell->Reset();
    // A link joins a cell to its right-hand neighbour, so the last cell of a row and the last of
    // the chain have none. With four columns and six items, the cells at indexes 0, 1, 2 and 4 get
    // one, while 3 ends the row and 5 ends the chain.
    cell->ShowLink(i + 1 < chain.size() && i % COLUMN_COUNT != COLUMN_COUNT - 1);
    cell->SetItemSprite(item.ItemSprite().name);
    // An undiscovered item still shows its picture when it is required, selected or locked on the
    // board. The same three reasons make it unavailable below, so the picture does not pass for a
    // discovery.
    cell->ShowItemSprite(isRequired || selected || lockedOnBoard || discovered);
    cell->SetItemSelected(selected);
    const bool unavailable = !discovered && (isRequired || selected || lockedOnBoard) && !shownIsDynamic;
    cell->SetUnavailable(unavailable);
    // Tied to unavailable, so a required item that is already discovered gets no mission mark.
    cell->SetRequiredByMission(unavailable && isRequired);
    // Asked and paid for the cell's own family and tier; the appended item of another family is paid
    // on that family's screen.
    const bool ownFamily = item.family == config_->family;
    // Candidates are collected in ascending tier order. The payout keeps that order, so the last
    // collected tier it records does not go down within a run.
    if (ownFamily && services.tiers != nullptr &&
        services.tiers->IsDiscoveryRewardAvailable(item.family, item.tier))
      discoveryCandidates_.push_back({platform::Ptr<ChainInfoItemView>(cell), chain[i]});
  }
}

// The result has as many entries as the counts, so a caller can pair both by index. Counts of 1, 1
// and 1 give 33.3, 33.3 and 33.4: the last entry is the remainder, not its own rounded share, so
// the order of the counts decides who absorbs the rounding error.
std::vector<double> PopulateItemInfoCommand::GetChances(const std::vector<int>& counts) {
  std::vector<double> chances;
  // A double, so that the division by it below keeps its fraction.
  double total = 0;
  for (int count : counts) total += count;
  // Guards the division: no counts give an empty list, and counts that sum to zero give a zero for
  // each entry.
  if (counts.empty() || total <= 0) return std::vector<double>(counts.size(), 0.0);
  // nearbyint rounds halves to even in the default rounding mode.
  const auto round1 = [](double value) { return std::nearbyint(value * 10) / 10; };
  double sum = 0;
  for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
    chances.push_back(round1(counts[i] / total * 100));
    sum += chances.back();
  }
  // Rounded again because the subtraction can leave binary noise. The floor matters when the
  // others round up past 100: six counts of 1 followed by a 0 give six times 16.7, or 100.2, and
  // the remainder of -0.2 becomes 0.
  chances.push_back(std::max(0.0, round1(100 - sum)));
  return chances;
}

std::string PopulateItemInfoCommand::FormatChance(double chance) {
  // Works in whole tenths, so floating-point noise cannot reach the text: 33.3 becomes 333 and
  // then "33.3", while 50 becomes 500, has no odd tenth and prints without a decimal.
  const long tenths = std::lround(chance * 10);
  const std::string number = tenths % 10 == 0
                                 ? std::to_string(tenths / 10)
                                 : std::to_string(tenths / 10) + "." + std::to_string(std::labs(tenths % 10));
  return platform::Format("{0}%", number);
}

// Builds two bits: 1 for a sequence, 2 for an auto-generator sequence, 3 for both and 0 for
// neither. FillSources casts the result to TileVisualsType, so the values here and in that enum
// must stay in step.
int PopulateItemInfoCommand::TileVisualsTypeOf(const MergeItemConfig& config) {
  return (IsBlank(config.sequenceDefinition) ? 0 : 1) |
         (IsBlank(config.autoGeneratorSequenceDefinition) ? 0 : 2);
}

// Groups the items by family and sorts each group by ascending tier, while the families keep the
// order in which they first appear. Ids for B2, A3, B1 and A1 come out as B1, B2, A1, A3. Ids
// without a config are dropped, so the result can be shorter than the input and must not be paired
// with it by index.
std::vector<MergeItemConfigPtr> PopulateItemInfoCommand::OrderedConfigs(
    Services& services, const std::vector<std::string>& ids) const {
  std::vector<std::string> families;
  std::map<std::string, std::vector<MergeItemConfigPtr>> byFamily;
  for (const std::string& id : ids) {
    MergeItemConfigPtr output = services.items.FindMergeItemConfigForTemplate(id);
    if (output == nullptr) continue;
    // Has to be asked before the push below, because indexing the map creates the entry. The
    // separate list is needed as the map itself would order the families by name.
    if (byFamily.find(output->family) == byFamily.end()) families.push_back(output->family);
    byFamily[output->family].push_back(std::move(output));
  }
  std::vector<MergeItemConfigPtr> ordered;
  for (const std::string& family : families) {
    std::vector<MergeItemConfigPtr>& group = byFamily[family];
    std::stable_sort(
        group.begin(), group.end(),
        [](const MergeItemConfigPtr& a, const MergeItemConfigPtr& b) { return a->tier < b->tier; });
    ordered.insert(ordered.end(), group.begin(), group.end());
  }
  return ordered;
}

// Picks the heading of the outputs. A random generator with a draw amount gets the amount line,
// followed by the chance line unless that is hidden. With a draw amount below 1 there is no amount
// to name, so the chance line is returned even when the caller asked to hide it.
std::string PopulateItemInfoCommand::ContainsText(Services& services, bool hideChanceLine) const {
  if (!config_->spawnRandomly) return services.Text("item_info_will_contain");
  const std::string chance = services.Text("item_info_chance_of_producing");
  const int drawAmount = config_->DrawAmount();
  if (drawAmount < 1) return chance;
  const std::string amount = services.localization != nullptr
                                 ? services.localization->GetLocalizedText(
                                       "item_info_contains_amount_of_items", {std::to_string(drawAmount)})
                                 : std::string("item_info_contains_amount_of_items");
  return hideChanceLine ? amount : amount + "\n" + chance;
}

// Shows outputs for generators and reward items and hides the section for others. Options that ask
// for amounts or chances lead to cells with numbers and an early return; otherwise the outputs of
// both sequences are listed without numbers. A cell for the item this one transforms into is
// created before the rest.
void PopulateItemInfoCommand::FillOutputs(Services& services) {
  const bool isReward = config_->HasCustomProperty<RewardCustomProperty>();
  if (!config_->IsGenerator() && !isReward) {
    SetShown(view_->outputParent, false);
    return;
  }
  SetShown(view_->outputParent, true);
  EngineSubModules* subModules = services.subModules;
  const auto* options = config_->GetCustomProperty<FamilyInfoPopupOptionsCustomProperty>();
  // The options may overrule what the player has really discovered, so output cells go through
  // this and not through IsDiscovered directly.
  const auto outputDiscovered = [&](const MergeItemConfig& output) {
    const bool discovered = services.IsDiscovered(output);
    return options != nullptr ? options->OutputShowsAsDiscovered(discovered) : discovered;
  };
  const auto addOutput = [&](const MergeItemConfig& output, int amount, double chance) {
    const bool discovered = outputDiscovered(output);
    const bool unavailable = !discovered && services.IsLockedOnBoard(output.id);
    AddOutputCell(services, output, discovered || unavailable, amount, chance, config_->spawnsLocked,
                  unavailable, false);
  };

  if (options != nullptr) {
    if (!options->hideTransformsIntoItem)
      AddTransformsIntoCell(services, options, options->displayOutputItemsAmountsOrChances);
    if (options->displayOutputItemsAmountsOrChances) {
      if (subModules == nullptr) return;
      const std::map<std::string, int> amounts =
          GeneratorExtensions::GetGeneratorSequenceItemsAmounts(*config_, *subModules);
      // The designer's sequence order, not the map's: it decides the entry that takes the rest.
      std::vector<std::string> ids;
      // Keeps an id only if it has an amount, and only at its first place, since the sequence may
      // name an item repeatedly.
      for (const std::string& id :
           GeneratorExtensions::GetGeneratorOutputItemConfigIds(*config_, *subModules))
        if (amounts.count(id) > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      // Adds counted ids that the list above did not name. Without them their counts would be
      // missing from the total and the other chances would come out too high.
      for (const auto& [id, count] : amounts)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      // Chances are matched to ids by index, so this branch keeps the order of ids and does not
      // regroup them. An id without a config loses its cell but not its share: with 50, 30 and 20
      // percent and the second unknown, the cells still read 50% and 20%.
      if (config_->spawnRandomly) {
        SetText(view_->outputLabel, ContainsText(services, false));
        std::vector<int> counts;
        for (const std::string& id : ids) counts.push_back(amounts.at(id));
        const std::vector<double> chances = GetChances(counts);
        for (std::size_t i = 0; i < ids.size(); ++i) {
          if (MergeItemConfigPtr output = services.items.FindMergeItemConfigForTemplate(ids[i]))
            addOutput(*output, 0, chances[i]);
        }
      } else {
        SetText(view_->outputLabel, services.Text("item_info_will_contain"));
        // The regrouped order no longer matches ids, so the amount is looked up by item id. This
        // relies on a config carrying the same id it was found under, because at throws on an
        // unknown key.
        for (const MergeItemConfigPtr& output : OrderedConfigs(services, ids))
          addOutput(*output, amounts.at(output->id), 0);
      }
      return;
    }
  } else {
    AddTransformsIntoCell(services, nullptr, false);
  }

  std::vector<std::string> ids;
  // Merges the two sequences, so an item produced by both gets a single cell.
  const auto append = [&ids](const std::vector<std::string>& more) {
    for (const std::string& id : more)
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  if (subModules != nullptr) {
    if (!IsBlank(config_->sequenceDefinition))
      append(GeneratorExtensions::GetGeneratorOutputItemConfigIds(*config_, *subModules));
    if (!IsBlank(config_->autoGeneratorSequenceDefinition))
      append(GeneratorExtensions::GetAutoGeneratorOutputItemConfigIds(*config_, *subModules));
  }
  // Passes true because the cells of this plain list carry no percentages for a chance line to
  // refer to.
  SetText(view_->outputLabel, ContainsText(services, true));
  for (const MergeItemConfigPtr& output : OrderedConfigs(services, ids)) addOutput(*output, 0, 0);
}

// Adds no cell when the property, its target id or the target's config is missing. The options can
// present the target as discovered regardless of progress; the bonus flag only chooses the label.
void PopulateItemInfoCommand::AddTransformsIntoCell(Services& services,
                                                    const FamilyInfoPopupOptionsCustomProperty* options,
                                                    bool bonus) {
  const auto* transforms = config_->GetCustomProperty<TransformsIntoItemProperty>();
  if (transforms == nullptr || IsBlank(transforms->transformsIntoId)) return;
  MergeItemConfigPtr target = services.items.FindMergeItemConfigForTemplate(transforms->transformsIntoId);
  if (target == nullptr) return;
  const bool discovered = (options != nullptr && options->alwaysDisplayTransformsIntoItemAsDiscovered) ||
                          services.IsDiscovered(*target);
  const bool unavailable = !discovered && services.IsLockedOnBoard(target->id);
  AddOutputCell(services, *target, discovered || unavailable, 0, 0, false, unavailable, bonus);
}

// Common end of the output paths. Without a picture the info button is off and gets no callback,
// so an unknown output cannot be opened from here.
void PopulateItemInfoCommand::AddOutputCell(Services& services, const MergeItemConfig& output,
                                            bool showPicture, int amount, double chance, bool isLocked,
                                            bool unavailable, bool bonus) {
  if (!view_->outputContainer) return;
  ChainInfoItemView* cell = view_->CreateCell(*view_->outputContainer);
  if (cell == nullptr) return;
  cell->Reset();
  cell->SetItemLocked(isLocked);
  cell->SetItemSprite(output.ItemSprite().name);
  cell->ShowItemSprite(showPicture);
  cell->SetInfoButtonActive(showPicture);
  if (showPicture) cell->SetUpInfoButtonCallback(infoButtonCallback_, output.id);
  // Run-time items are exempt here too, but the question is put to the output itself, whereas
  // FillChain asks it once for the shown item.
  cell->SetUnavailable(unavailable && !services.IsDynamic(output.id));
  cell->SetAmountLabel(amount);
  // A chance wins over the bonus label. Zero means no label, which covers callers without chances
  // as well as shares that round to nothing: 1 in 5000 is 0.02 percent and becomes 0.0.
  if (chance > 0) {
    cell->SetChancesLabel(true, FormatChance(chance));
  } else if (bonus) {
    cell->SetChancesLabel(true, services.Text("bonus"));
  } else {
    cell->SetChancesLabel(false, "");
  }
}

void PopulateItemInfoCommand::SetupDiscoveryCompletionReward(Services& services) {
  const auto* rewards = platform::ConfigsCollection::Get().GetConfig<FamilyDiscoveryRewardsConfig>();
  const std::string& family = config_->family;
  const int reward = rewards != nullptr ? rewards->GetCompletionReward(family) : 0;
  const bool offered =
      reward >= 1 && services.tiers != nullptr && !services.tiers->IsCompletionRewardCollected(family);
  view_->ToggleFamilyDiscoveryCompleteContainer(offered);
  // Past this line both rewards and services.tiers are known to be non-null, since offered cannot
  // be true otherwise; the dereferences below depend on it.
  if (!offered) return;
  const std::string amount =
      UiViewHelper::FormatCurrency(CurrencyType::HardCurrency, std::to_string(reward), false, false);
  SetText(view_->completeCollectionRewardLabel,
          services.localization != nullptr
              ? services.localization->GetLocalizedText("family_collection_complete_reward", {amount})
              : amount);
  PopupButton* claim = view_->completeCollectionRewardButton.get();
  if (claim == nullptr) return;
  claim->SetType(PopupButton::Type::Regular);
  claim->SetLabel(services.Text("generic_claim"));
  // The same rule as the glow of the board's item-info button.
  claim->SetInteractable(
      IsFamilyCompletionRewardAvailable(family, services.items, *services.tiers, *rewards));
  // The button belongs to the view and stays across fills, unlike the cells, so the listener for
  // the family shown before has to go.
  claim->ClearListeners();
  // The listener holds a handle and copies and does not capture this, because the click can come
  // long after the command has finished.
  platform::Ptr<ItemInfoView> view(view_);
  claim->SetListener([view, family, reward] { HandleCompletionReward(view, family, reward).Forget(); });
}

// The parameters are taken by value so that they live in the coroutine's own frame across the
// delay, independent of the listener that started it.
platform::async::Task<> PopulateItemInfoCommand::HandleCompletionReward(platform::Ptr<ItemInfoView> view,
                                                                        std::string family, int reward) {
  if (!view || !view->completeCollectionRewardButton) co_return;
  PopupButton& claim = *view->completeCollectionRewardButton;
  // Switched off before the payment, so a second click during the delay cannot claim again. The
  // claim is also recorded before the wait, so closing the screen early costs only the fade.
  claim.SetInteractable(false);
  if (CurrencyService* currencies = CurrencyService::TryGet())
    currencies->Add("HardCurrency", reward, "itemfamilycompletion",
                    platform::Ptr<platform::Transform>(&claim.transform()));
  if (MergeItemTierService* tiers = MergeItemTierService::TryGet())
    tiers->SetCompletionRewardCollected(family);
  co_await platform::async::DelaySeconds(COMPLETION_FADE_DELAY);
  if (view) view->FadeOutFamilyDiscoveryCompleteContainer();
}

// Pays in sequence, the first after 0.3 seconds and each further one 0.8 seconds after the one
// before, so three rewards arrive at about 0.3, 1.1 and 1.9 seconds. The candidates are held by
// value because the loop keeps references into them across the waits.
platform::async::Task<> PopulateItemInfoCommand::HandleAvailableDiscoveryRewards(
    platform::Ptr<ItemInfoView> view, std::vector<DiscoveryCandidate> candidates,
    platform::async::CancellationToken token) {
  const auto* rewards = platform::ConfigsCollection::Get().GetConfig<FamilyDiscoveryRewardsConfig>();
  if (rewards == nullptr) co_return;
  float delay = DISCOVERY_REWARD_FIRST_ITEM_TOASTER_DELAY;
  for (const DiscoveryCandidate& candidate : candidates) {
    const MergeItemConfig& config = *candidate.config;
    const int reward = rewards->GetDiscoveryReward(config.family, config.tier);
    // Skipped before the wait, so a tier without a reward adds no pause to the sequence.
    if (reward <= 0) continue;
    co_await platform::async::DelaySeconds(delay, platform::async::DelayType::DeltaTime,
                                           platform::Timing::Update, token);
    // The screen may have been closed, hidden or refilled during the delay. Stopping here leaves
    // this candidate and those after it both unpaid and unrecorded.
    if (token.IsCancellationRequested() || !view || !view->isActiveAndEnabled() || !candidate.cell) co_return;
    NotificationConfig toast;
    toast.message = LocalizationService::TryGet() != nullptr
                        ? LocalizationService::Get().GetLocalizedText("family_discovery_toaster")
                        : std::string("family_discovery_toaster");
    toast.displayOverUIElement = &candidate.cell->transform();
    toast.showBackGround = false;
    toast.overrideFontSize = DISCOVERY_TOASTER_FONT_SIZE;
    toast.textColor = view->discoveredRewardToasterColor;
    toast.fontMaterialOverride = view->discoveredRewardToasterFontMaterial;
    Hook<IScreenNotificationsHook>::Get().DisplayNotification(toast);
    // No wait lies between the payment and the record of the tier, so the sequence cannot be
    // stopped between the two.
    if (CurrencyService* currencies = CurrencyService::TryGet())
      currencies->Add("SoftCurrency", reward, "itemdiscovery",
                      platform::Ptr<platform::Transform>(&candidate.cell->transform()));
    if (MergeItemTierService* tiers = MergeItemTierService::TryGet())
      tiers->SetLastCollectedDiscoveryRewardTier(config.family, config.tier);
    delay = DISCOVERY_REWARD_TOASTER_DELAY;
  }
}

// Shows one cell per family that produces this one, not one per source item, in the order in which
// the families first appear. The section is hidden when there are no sources.
void PopulateItemInfoCommand::FillSources(Services& services) {
  const std::vector<MergeItemConfigPtr> sources = services.items.GetSourcesForFamily(config_->family);
  if (sources.empty()) {
    SetShown(view_->sourceParent, false);
    return;
  }
  SetShown(view_->sourceParent, true);
  std::vector<std::string> families;
  std::map<std::string, std::vector<MergeItemConfigPtr>> byFamily;
  for (const MergeItemConfigPtr& source : sources) {
    if (byFamily.find(source->family) == byFamily.end()) families.push_back(source->family);
    byFamily[source->family].push_back(source);
  }
  if (!view_->sourceContainer) return;
  for (const std::string& family : families) {
    std::vector<MergeItemConfigPtr>& group = byFamily[family];
    // Sorted from the highest tier down, so that the first match below is the best one the player
    // has discovered and the last entry is the lowest tier.
    std::stable_sort(
        group.begin(), group.end(),
        [](const MergeItemConfigPtr& a, const MergeItemConfigPtr& b) { return a->tier > b->tier; });
    const int highest = services.tiers != nullptr ? services.tiers->GetHighestDiscoveredTier(family) : -1;
    auto best = std::find_if(group.begin(), group.end(),
                             [highest](const MergeItemConfigPtr& each) { return each->tier <= highest; });
    // With sources of tiers 5, 4 and 3 and a highest discovered tier of 4, the tier 4 item is
    // shown; if only tier 2 is discovered nothing matches and the lowest, tier 3, stands in. The
    // group is not empty, since a family is listed only together with a source.
    const MergeItemConfig& shown = best != group.end() ? **best : *group.back();
    ChainInfoItemView* cell = view_->CreateCell(*view_->sourceContainer);
    if (cell == nullptr) return;
    cell->Reset();
    cell->SetItemSprite(shown.ItemSprite().name);
    cell->SetTileVisualsForItemType(static_cast<TileVisualsType>(TileVisualsTypeOf(shown)));
    cell->SetInfoButtonActive(true);
    cell->SetUpInfoButtonCallback(infoButtonCallback_, shown.id);
  }
}

}  // namespace hollin
