#pragma once
// Owns every board of the game, each a named MergeGrid: "main", the stash "extra_inventory", and the
// boards of merge events and live-ops activities. Grids are built lazily through the grid factory (all
// saved ones at start), one of them is the active grid the board screen shows, and the boards with
// their item queues are packed into every save.
//
// Board changes are folded: each grid fires one MergeGridUpdatedCumulativeSignal per frame, and the
// service runs the items-and-missions refresh at most once per frame for all grids and mission updates.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/abstract_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_factory.h"
#include "platform/engine/event.h"

namespace hollin {

class EnergyManager;
class InventoryQueries;
class GameDataService;
struct MergeGridUpdatedCumulativeSignal;
struct MissionUpdatedSignal;

// What the service works with. Start fills it from the registry; tests hand in their own.
struct InventoryServiceContext {
  MergeGridFactoryContext factory;
  // The remote value of a key, or none when the key is absent.
  std::function<std::optional<std::string>(std::string_view key)> remoteValue;
  // Registers the pre-save packer when given.
  GameDataService* saveService = nullptr;
};

class InventoryService : public AbstractService<InventoryService> {
 public:
  static constexpr const char* MAIN_GRID_NAME = "main";
  static constexpr const char* EXTRA_INVENTORY_GRID_NAME = "extra_inventory";
  static constexpr const char* INITIAL_EXTRA_INVENTORY_SUFFIX_KEY = "initial_extra_inventory_suffix";
  static constexpr const char* LEGACY_EXTRA_INVENTORY_KEY = "extraInventory";
  // The name the packer is registered under with the save service.
  static constexpr const char* SAVE_PACKER_NAME = "InventoryService";

  InventoryService();
  ~InventoryService() override;

  // Builds the grids from the registry's services; throws when "main" can't be built.
  platform::async::Task<> Start() override;
  // Builds the grids: "main", every saved grid, the stash, then the legacy stash migration.
  void Init(InventoryServiceContext context);
  void Dispose() override;

  // The named grid becomes active; a grid that can't be built makes "main" active (logged).
  void SetActiveGrid(const std::string& name);
  const std::shared_ptr<MergeGrid>& ActiveMergeGrid() const { return activeGrid_; }
  bool IsMainGridActive() const;
  bool IsExtraInventoryActive() const;
  // Neither "main" nor the stash: a merge event or live-ops activity grid.
  bool IsEventGridActive() const;

  // The slots of "main" followed by those of the stash; fixed at start.
  const std::vector<InventorySlotPtr>& MainInventoriesSlots() const { return mainInventoriesSlots_; }
  // Every loaded grid but "main", in load order.
  const std::vector<std::shared_ptr<MergeGrid>>& AdditionalMergeGrids() const { return additionalGrids_; }

  // "main" whatever the suffix; a loaded grid; else a new grid from the factory. Null (and the error
  // "Error creating grid: <reason>") when it can't be built; nothing is kept, so a later call retries.
  [[nodiscard]] std::shared_ptr<MergeGrid> GetMergeGrid(const std::string& name,
                                                        const std::string& suffix = {});
  const std::shared_ptr<MergeGrid>& GetMainMergeGrid() const { return mainGrid_; }
  // The stash, built with the remote layout suffix when it has no saved board.
  [[nodiscard]] std::shared_ptr<MergeGrid> GetExtraInventoryMergeGrid();
  const std::vector<std::shared_ptr<MergeGrid>>& GetAdditionalMergeGrids() const { return additionalGrids_; }
  // "main" first, then the additional grids in load order.
  std::vector<std::shared_ptr<MergeGrid>> GetAllMergeGrids() const;
  bool IsMergeGridLoaded(std::string_view name) const;

  // Disposes the grid when loaded and deletes its saved entries in every case.
  void ResetMergeGrid(const std::string& name);

  // `amount` new items of the template into the item queue of "main" or of a loaded grid.
  void AddQueueItemsToGrid(const std::string& templateId, int amount, const std::string& gridName);
  // A random (or the first) available slot of the active board, now holding the item; null when full.
  InventorySlotPtr AddItemToActiveGrid(const MergeItemPtr& item, bool randomSlot);
  bool RemoveItemFromActiveGrid(const MergeItemPtr& item);

  // Board items of "main", then of each additional grid; then the additional queues; then main's queue.
  std::vector<MergeItemPtr> GetAllItems() const;
  // The template ids of the saved items every loaded grid keeps aside, unknown to the content.
  std::set<std::string> GetKeptAsideItemIds() const;
  // Every board item (queues excluded) gets the factory's current config for its template.
  void ReloadItemConfigsForAllItems();

  // Writes the boards and queues into the document (the pre-save packer).
  void PackGrids(GameData& data) const;

  // Raised by the per-frame refresh before the items-and-missions refresh runs (the board lookups
  // drop their caches here).
  platform::Event<> OnBoardsRefreshing;

  // The template ids of the locked, bubbled and time-locked items on "main" and every additional grid;
  // cached until the next per-frame refresh.
  const std::set<std::string>& GetLockedItemsIds();

 private:
  void OnGridCumulativeUpdate(const MergeGridUpdatedCumulativeSignal& signal);
  void OnMissionUpdated(const MissionUpdatedSignal& signal);
  void Refresh();
  void MigrateLegacyExtraInventory();
  std::optional<std::string> ExtraInventorySuffix() const;
  std::shared_ptr<MergeGrid> FindAdditional(std::string_view name) const;

  InventoryServiceContext context_;
  std::unique_ptr<EnergyManager> noEnergy_;
  std::unique_ptr<MergeGridFactory> factory_;
  std::shared_ptr<MergeGrid> mainGrid_;
  std::shared_ptr<MergeGrid> activeGrid_;
  std::vector<std::shared_ptr<MergeGrid>> additionalGrids_;
  std::vector<InventorySlotPtr> mainInventoriesSlots_;
  // Engine frame of the last refresh; -1: none yet.
  int dataChangeHandledLastFrame_ = -1;
  bool subscribed_ = false;
  // Made on first use; it listens to OnBoardsRefreshing, so it goes before that event does.
  std::unique_ptr<InventoryQueries> queries_;
};

}  // namespace hollin
