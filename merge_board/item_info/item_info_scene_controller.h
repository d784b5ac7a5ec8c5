#pragma once
// The item info screen: an item family's chain, what the item produces, what produces the family and
// its collection reward, filled by PopulateItemInfoCommand (or, for a transformer on the board, by
// PopulateTransformerItemInfoCommand) on the scene's own queue, so fills run one after another in click
// order. The history holds the template ids seen since the screen opened: a cell's info button pushes,
// back pops, close clears; the back button shows while more than one id is left.
//
// Between Init and Close the controller is the board's way to open the screen (Hook<IItemInfoHook>).

#include <string>
#include <vector>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_controller.h"
#include "merge_board/item_info/i_item_info_hook.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace hollin {

class ChainInfoItemView;
class ItemInfoView;
class PopupButton;

class ItemInfoSceneController final : public ASceneController<ItemInfoSceneController, ItemInfoView>,
                                      public IItemInfoHook {
 public:
  static constexpr float FADE_DURATION = 0.2f;
  // Over the HUD and the board, under the flying currencies.
  static constexpr int SORTING_ORDER = 20000;

  hollin::UIState UIState() const override { return hollin::UIState::PopupDefault; }
  void Init() override;
  platform::async::Task<> Close() override;

  void ShowItemInfo(const std::string& templateId) override;
  void ShowTransformerItemInfo(const MergeItemPtr& item) override;
  void OnInfoButtonClicked(const std::string& templateId);
  void OnBackButtonClicked();
  void OnCloseButtonClicked();

  const std::vector<std::string>& History() const { return previouslyViewedItems_; }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void RefreshDisplayedItem();
  void QueuePopulate(const std::string& templateId);
  void SetBackButtonShown(bool shown);
  void FadeContent(float alpha);

  std::vector<std::string> previouslyViewedItems_;
  platform::tween::Tween contentFade_;
  bool hookInstalled_ = false;
};

class ItemInfoView final : public AnimatedSceneView<ItemInfoView, ItemInfoSceneController> {
 public:
  platform::Ptr<platform::ui::Text> titleLabel;
  std::vector<platform::Ptr<platform::ui::Button>> closeButtons;
  platform::Ptr<platform::ui::Button> backButton;
  // The prefab of the cells.
  std::string chainItemTemplate = "ChainInfoItemView";
  platform::Ptr<platform::Transform> chainContainer;
  platform::Ptr<platform::GameObject> sourceParent;
  platform::Ptr<platform::Transform> sourceContainer;
  platform::Ptr<platform::GameObject> outputParent;
  platform::Ptr<platform::Transform> outputContainer;
  platform::Ptr<platform::ui::Text> outputLabel;
  platform::Ptr<platform::GameObject> itemDescriptionContainer;
  platform::Ptr<platform::ui::Text> itemDescriptionLabel;
  platform::Ptr<platform::ui::CanvasGroup> contentCanvasGroup;
  platform::Ptr<platform::GameObject> completeCollectionContainer;
  platform::Ptr<platform::ui::Text> completeCollectionRewardLabel;
  platform::Ptr<PopupButton> completeCollectionRewardButton;
  platform::Ptr<platform::ui::CanvasGroup> completeCollectionAvailableCanvasGroup;
  float fadeContainerDuration = 0.3f;
  platform::Color discoveredRewardToasterColor{1, 1, 1, 1};
  std::string discoveredRewardToasterFontMaterial;
  // Cell colours handed to every new cell.
  platform::Color regular{1, 1, 1, 1};
  platform::Color generator{1, 1, 1, 1};
  platform::Color autogenerator{1, 1, 1, 1};
  platform::Color crossFamily{1, 1, 1, 1};

  // A new cell under `container`; null when the prefab is missing.
  ChainInfoItemView* CreateCell(platform::Transform& container);
  // Destroys the cells of the chain, output and source containers at once.
  void ClearCells();
  std::vector<ChainInfoItemView*> Cells(const platform::Ptr<platform::Transform>& container) const;

  void ToggleFamilyDiscoveryCompleteContainer(bool available);
  void FadeOutFamilyDiscoveryCompleteContainer();

 private:
  platform::tween::Tween availableFade_;
};

}  // namespace hollin
