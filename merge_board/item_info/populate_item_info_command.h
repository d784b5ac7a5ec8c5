#pragma once
// Fills the item info screen for one template id: title, description, the family chain, the outputs of
// a generator or reward item, the families' sources and the collection reward. The old cells go at
// once; the new ones come after the end of the frame, unless the command was cancelled meanwhile (the
// containers then stay empty). An id without a config logs and leaves the screen as it was.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/commands/a_async_command.h"
#include "merge_board/items/item_family_info.h"
#include "merge_engine/configs/merge_item_config.h"
#include "platform/engine/ptr.h"

namespace hollin {

class ChainInfoItemView;
class DynamicItemService;
class EngineSubModules;
class FamilyInfoPopupOptionsCustomProperty;
class ItemInfoView;
class LocalizationService;
class MergeItemService;
class MergeItemTierService;

class PopulateItemInfoCommand final : public AAsyncCommand {
 public:
  using InfoButtonCallback = std::function<void(const std::string&)>;
  static constexpr int COLUMN_COUNT = 4;
  static constexpr float DISCOVERY_REWARD_FIRST_ITEM_TOASTER_DELAY = 0.3f;
  static constexpr float DISCOVERY_REWARD_TOASTER_DELAY = 0.8f;
  static constexpr float COMPLETION_FADE_DELAY = 0.8f;
  static constexpr float DISCOVERY_TOASTER_FONT_SIZE = 40;

  // A null view: the item info screen's, when it is loaded.
  PopulateItemInfoCommand(std::string templateId, InfoButtonCallback infoButtonCallback,
                          ItemInfoView* view = nullptr);

  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  // Percentages of one sequence pass, in the order of `counts`: one decimal, halves to even, the last
  // taking what the others leave so that they add up to 100, never below 0.
  static std::vector<double> GetChances(const std::vector<int>& counts);
  // "33.3%", "50%".
  static std::string FormatChance(double chance);
  // The ids of the active missions' and merge event's objectives, and the event's current rewards.
  static std::set<std::string> GetRequiredItems();
  static int TileVisualsTypeOf(const MergeItemConfig& config);

 private:
  struct Services;
  struct DiscoveryCandidate {
    platform::Ptr<ChainInfoItemView> cell;
    MergeItemConfigPtr config;
  };
  void SetupDiscoveryCompletionReward(Services& services);
  // Pays the candidates one toast after another; runs on after the command, unawaited.
  static platform::async::Task<> HandleAvailableDiscoveryRewards(platform::Ptr<ItemInfoView> view,
                                                                 std::vector<DiscoveryCandidate> candidates,
                                                                 platform::async::CancellationToken token);
  static platform::async::Task<> HandleCompletionReward(platform::Ptr<ItemInfoView> view, std::string family,
                                                        int reward);
  void Fill(Services& services);
  void FillTitleAndDescription(Services& services);
  void FillChain(Services& services);
  void FillOutputs(Services& services);
  void FillSources(Services& services);
  void AddTransformsIntoCell(Services& services, const FamilyInfoPopupOptionsCustomProperty* options,
                             bool bonus);
  void AddOutputCell(Services& services, const MergeItemConfig& output, bool showPicture, int amount,
                     double chance, bool isLocked, bool unavailable, bool bonus);
  std::string ContainsText(Services& services, bool hideChanceLine) const;
  std::vector<MergeItemConfigPtr> OrderedConfigs(Services& services,
                                                 const std::vector<std::string>& ids) const;

  std::string templateId_;
  InfoButtonCallback infoButtonCallback_;
  ItemInfoView* view_;
  MergeItemConfigPtr config_;
  std::vector<DiscoveryCandidate> discoveryCandidates_;
};

}  // namespace hollin
