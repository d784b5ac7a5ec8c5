/*
 * Ties the database of run-time item configs to the save. Start reads the saved model, builds the
 * database from it and registers a packer that writes the model into the game data. Init, reached
 * through the before-scenes-load hook, prunes once and subscribes to app activation for later
 * prunes. Methods that need the database go through RequireDatabase, which throws until Start has
 * run.
 */
#include "merge_board/dynamic/dynamic_item_service.h"

#include <stdexcept>
#include <utility>

#include "frame/log/log.h"
#include "frame/services/application_lifecycle.h"
#include "liveops/i_merge_events_service.h"
#include "merge_board/dynamic/consumable_charged_generator_property_initializer.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/saves/saved_record_reader.h"
#include "merge_board/undo/i_undo_service.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"

namespace hollin {

namespace json = platform::json;

DynamicItemService::DynamicItemService()
    : converter_(std::make_shared<DynamicItemConverter>()),
      propertyInitializer_(std::make_shared<ConsumableChargedGeneratorPropertyInitializer>()) {}

DynamicItemService::~DynamicItemService() = default;

platform::async::Task<> DynamicItemService::Start() {
  GameDataService& save = GameDataService::Get();
  const json::Value* record = save.Data().FindRecord(SAVE_KEY);
  // Each saved config restores player items: one that does not read must not cost the others.
  model_ = std::make_unique<DynamicItemDatabaseModel>(
      record ? ReadSavedRecordWithList(*record, &DynamicItemDatabaseModel::configsData, "configsData",
                                       "DynamicItemService")
             : DynamicItemDatabaseModel{});
  database_ = std::make_shared<DynamicItemDatabase>(*model_);
  database_->Initialize(converter_);
  // The packer captures this service, so Dispose has to unregister it before the service goes
  // away.
  save.RegisterBeforeSerialize(std::string(SAVE_PACKER_NAME),
                               [this](GameData& data) { data.SetRecord(SAVE_KEY, json::ToValue(*model_)); });
  // The hook gets the address of a member of this service; its InitDynamicItems calls back into
  // Init.
  Hook<IDynamicItemsInitHook>::Set(&beforeScenesLoad_);
  return {};
}

void DynamicItemService::Init() {
  DynamicItemServiceContext context;
  // The lambdas ask for the inventory service at each refresh instead of holding on to it. When it
  // does not exist, boardItems stays unset, and that is what stops the refresh from pruning.
  if (InventoryService::Exists()) {
    context.boardItems = [] { return InventoryService::Get().GetAllItems(); };
    context.keptAsideItemIds = [] { return InventoryService::Get().GetKeptAsideItemIds(); };
  }
  Init(std::move(context));
}

void DynamicItemService::Init(DynamicItemServiceContext context) {
  // The flag is never cleared, so the activation handler is subscribed once at most. A first call
  // that could prune nothing still counts, and a context handed in later is ignored.
  if (initialized_) return;
  initialized_ = true;
  context_ = std::move(context);
  RefreshDynamicItemDatabase();
  ApplicationLifecycle::OnApplicationBecomesActive +=
      platform::Delegate<void()>::From(this, &DynamicItemService::OnApplicationBecomesActive);
}

void DynamicItemService::Dispose() {
  ApplicationLifecycle::OnApplicationBecomesActive -=
      platform::Delegate<void()>::From(this, &DynamicItemService::OnApplicationBecomesActive);
  // Cleared only while the hook still points at this service's own object; one that somebody else
  // has installed since then stays.
  if (Hook<IDynamicItemsInitHook>::IsSet() && &Hook<IDynamicItemsInitHook>::Get() == &beforeScenesLoad_) {
    Hook<IDynamicItemsInitHook>::Reset();
  }
  if (GameDataService* save = GameDataService::TryGet()) save->UnregisterBeforeSerialize(SAVE_PACKER_NAME);
  AbstractService::Dispose();
}

void DynamicItemService::OnApplicationBecomesActive() {
  RefreshDynamicItemDatabase();
}

void DynamicItemService::RefreshDynamicItemDatabase() {
  DynamicItemDatabase& database = RequireDatabase();
  // Without the board items their ids would be absent from the valid set, and configs still in use
  // would be dropped.
  if (!context_.boardItems) {
    Log::Error(
        "DynamicItemService: no inventory service, so the items in play are unknown; nothing is pruned");
    return;
  }
  std::set<std::string> validIds;
  for (const MergeItemPtr& item : context_.boardItems()) {
    if (item) validIds.insert(item->TemplateId());
  }
  // Items that left the boards but may come back keep their configs.
  if (context_.keptAsideItemIds) validIds.merge(context_.keptAsideItemIds());
  for (const MergeItemPtr& item : Hook<IUndoService>::Get().HeldItems()) {
    if (item) validIds.insert(item->TemplateId());
  }
  for (std::string& id : Hook<IMergeEventsService>::Get().ActiveEventCurrentRewards()) {
    validIds.insert(std::move(id));
  }
  // The set has to be complete by now: it decides which configs survive, and the save right after
  // makes the loss of the others permanent.
  database.ClearOutdatedIds(validIds);
  Save();
}

void DynamicItemService::AddConfig(ItemConfigPtr config) {
  DynamicItemDatabase& database = RequireDatabase();
  // A null config is ignored as well. For an id that is already known, the first config stays.
  if (!config || database.IsItemAvailable(config->TemplateId())) return;
  database.AddConfig(std::move(config));
  Save();
}

void DynamicItemService::RemoveConfig(const IItemConfig& config) {
  // Unlike AddConfig, this saves whether or not the config was in the database.
  RequireDatabase().RemoveConfig(config);
  Save();
}

const std::vector<ItemConfigPtr>& DynamicItemService::GetAllItems() const {
  return RequireDatabase().Configs();
}

bool DynamicItemService::IsItemAvailable(const std::string& templateId) const {
  return RequireDatabase().IsItemAvailable(templateId);
}

bool DynamicItemService::IsFamilyAvailable(const std::string& family) const {
  return RequireDatabase().IsFamilyAvailable(family);
}

ItemConfigPtr DynamicItemService::ConvertDataToConfig(const DynamicItemData& data) const {
  return converter_->ConvertToConfig(data);
}

std::vector<std::shared_ptr<ICustomPropertyInitializer>> DynamicItemService::PropertyInitializers() const {
  return {propertyInitializer_};
}

// The one guard for readers and writers alike. It is const yet returns a mutable reference, which
// works because constness does not pass through the shared pointer.
DynamicItemDatabase& DynamicItemService::RequireDatabase() const {
  if (!database_) throw std::logic_error("DynamicItemService used before its Start");
  return *database_;
}

void DynamicItemService::Save() {
  GameDataService::Get().Serialize(false);
}

}  // namespace hollin
