#pragma once
// Keeps the item configs made at run time (item rewards that carry their own config, configs other
// subsystems build) in the save, so their items come back after a restart, and drops the configs no
// item uses any more. The merge item service lists them beside the registry's configs, and its item
// factory looks a template id up here first (Database, PropertyInitializers).
//
// Every AddConfig, RemoveConfig and refresh saves the game at once. A refresh keeps the configs of
// every item on a board or in an item queue, kept aside on a grid (its template unknown to the
// content at this start), in the undo stack and among the running event's pending rewards; it runs
// once before the scenes load and again each time the app becomes active.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/services/abstract_service.h"
#include "merge_board/dynamic/dynamic_item_converter.h"
#include "merge_engine/factory/custom_property_initializer.h"
#include "merge_engine/factory/dynamic_item_database.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class ConsumableChargedGeneratorPropertyInitializer;

// Where the refresh finds the items still in play. Init fills it from the registry; tests hand in
// their own.
struct DynamicItemServiceContext {
  // Every item of every grid, on the boards and in the item queues.
  std::function<std::vector<MergeItemPtr>()> boardItems;
  // The template ids of the saved items the grids keep aside; none when not given.
  std::function<std::set<std::string>()> keptAsideItemIds = nullptr;
};

class DynamicItemService : public AbstractService<DynamicItemService> {
 public:
  static constexpr std::string_view SAVE_KEY = "dynamicItemDatabaseModel";
  static constexpr std::string_view SAVE_PACKER_NAME = "DynamicItemService";

  DynamicItemService();
  ~DynamicItemService() override;

  // Reads the save's record and builds the database; installs the before-scenes-load call.
  platform::async::Task<> Start() override;
  // Once, before the scenes load: refreshes, then again at every app-becomes-active. Repeated calls
  // change nothing. Without an inventory service nothing is pruned (logged): the items can't be seen.
  void Init();
  void Init(DynamicItemServiceContext context);
  void Dispose() override;

  void RefreshDynamicItemDatabase();
  // An id already in the database changes nothing (no save either).
  void AddConfig(ItemConfigPtr config);
  void RemoveConfig(const IItemConfig& config);

  // In the order they were added.
  const std::vector<ItemConfigPtr>& GetAllItems() const;
  bool IsItemAvailable(const std::string& templateId) const;
  bool IsFamilyAvailable(const std::string& family) const;
  ItemConfigPtr ConvertDataToConfig(const DynamicItemData& data) const;

  // For the item factory: DynamicItemFactory(registryConfigs, Database(), PropertyInitializers()).
  std::shared_ptr<const DynamicItemDatabase> Database() const { return database_; }
  std::vector<std::shared_ptr<ICustomPropertyInitializer>> PropertyInitializers() const;

 private:
  class BeforeScenesLoad final : public IDynamicItemsInitHook {
   public:
    explicit BeforeScenesLoad(DynamicItemService& owner) : owner_(owner) {}
    void InitDynamicItems() override { owner_.Init(); }

   private:
    DynamicItemService& owner_;
  };

  DynamicItemDatabase& RequireDatabase() const;
  void OnApplicationBecomesActive();
  void Save();

  std::unique_ptr<DynamicItemDatabaseModel> model_;
  std::shared_ptr<DynamicItemDatabase> database_;
  std::shared_ptr<DynamicItemConverter> converter_;
  std::shared_ptr<ConsumableChargedGeneratorPropertyInitializer> propertyInitializer_;
  DynamicItemServiceContext context_;
  BeforeScenesLoad beforeScenesLoad_{*this};
  bool initialized_ = false;
};

}  // namespace hollin
