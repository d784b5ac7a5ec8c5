/*
 * Runs the item info screen: the controller keeps a history of viewed item ids, and the view owns
 * the cells and fades. Opening an item or following a cell's info button pushes an id, going back
 * pops one, and the last id is what gets displayed. Filling and showing run as commands in the
 * controller's queue, so their order is the order in which they are added. The final part builds
 * the scene and hands its objects to the view, whose colours are copied into each new cell.
 */
#include "merge_board/item_info/item_info_scene_controller.h"

#include <memory>

#include "frame/commands/action_command.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/item_info/chain_info_item_view.h"
#include "merge_board/item_info/item_info_view_config.h"
#include "merge_board/item_info/populate_item_info_command.h"
#include "merge_board/item_info/populate_transformer_item_info_command.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/tween/canvas_shortcuts.h"
#include "ui/popups/popup_button.h"

namespace hollin {

// ---- the controller ----

void ItemInfoSceneController::Init() {
  // The background and the button in the frame both sit in closeButtons and get the same handler;
  // empty entries are skipped.
  GetCommandQueue().Add(std::make_shared<ActionCommand>([this] {
    ItemInfoView* view = View();
    if (view == nullptr) return;
    for (const auto& button : view->closeButtons) {
      if (button)
        button->onClick.Add(
            platform::Delegate<void()>::From(this, &ItemInfoSceneController::OnCloseButtonClicked));
    }
  }));
  GetCommandQueue().Execute().Forget();
  if (ItemInfoView* view = View(); view != nullptr && view->backButton)
    view->backButton->onClick.Add(
        platform::Delegate<void()>::From(this, &ItemInfoSceneController::OnBackButtonClicked));
  // From here on the board's info button reaches this controller. The flag records that there is a
  // hook for Close to take back.
  Hook<IItemInfoHook>::Set(this);
  hookInstalled_ = true;
  SceneControllerBase::Init();
}

platform::async::Task<> ItemInfoSceneController::Close() {
  // The hook goes before the base class closes, so new requests no longer arrive at a controller
  // on its way out; the flag makes a second Close skip this step. The fade is stopped too, because
  // it writes to a canvas group that belongs to the view.
  if (hookInstalled_) Hook<IItemInfoHook>::ResetIf(this);
  hookInstalled_ = false;
  contentFade_.Kill();
  return SceneControllerBase::Close();
}

// Opens the screen on one item without a way back. The fill is queued ahead of Show, so the cells
// are asked for before the screen appears.
void ItemInfoSceneController::ShowItemInfo(const std::string& templateId) {
  previouslyViewedItems_.push_back(templateId);
  SetBackButtonShown(false);
  QueuePopulate(templateId);
  GetCommandQueue().Add(std::make_shared<ActionCommand>([this] { Show(); }));
  GetCommandQueue().Execute().Forget();
}

// Unlike ShowItemInfo, this adds nothing to the history, which holds template ids, while a
// transformer is shown from the item itself.
void ItemInfoSceneController::ShowTransformerItemInfo(const MergeItemPtr& item) {
  SetBackButtonShown(false);
  GetCommandQueue().Add(std::make_shared<PopulateTransformerItemInfoCommand>(item, View()));
  GetCommandQueue().Add(std::make_shared<ActionCommand>([this] { Show(); }));
  GetCommandQueue().Execute().Forget();
}

// Reached from a cell through the callback given in QueuePopulate. Starting from history [A], a
// click on B makes it [A, B] and the back button shows; going back leaves [A], displays A again
// and hides the button.
void ItemInfoSceneController::OnInfoButtonClicked(const std::string& templateId) {
  previouslyViewedItems_.push_back(templateId);
  SetBackButtonShown(true);
  RefreshDisplayedItem();
}

void ItemInfoSceneController::OnBackButtonClicked() {
  // The back button hides with one id left; a late click never empties the history.
  if (previouslyViewedItems_.size() <= 1) return;
  previouslyViewedItems_.pop_back();
  RefreshDisplayedItem();
}

void ItemInfoSceneController::OnCloseButtonClicked() {
  // Forgets this visit, so the next ShowItemInfo starts with a history of one id.
  previouslyViewedItems_.clear();
  Hide();
}

// Displays the last id of the history. It doesn't queue Show, since its callers are buttons on the
// screen itself. With an empty history the back button is hidden and the content stays as it is.
void ItemInfoSceneController::RefreshDisplayedItem() {
  SetBackButtonShown(previouslyViewedItems_.size() > 1);
  if (previouslyViewedItems_.empty()) return;
  QueuePopulate(previouslyViewedItems_.back());
  GetCommandQueue().Execute().Forget();
}

// Only adds the command; the caller has to execute the queue, which lets ShowItemInfo put Show
// behind it. The view is looked up now, not when the command runs.
void ItemInfoSceneController::QueuePopulate(const std::string& templateId) {
  GetCommandQueue().Add(std::make_shared<PopulateItemInfoCommand>(
      templateId, [this](const std::string& id) { OnInfoButtonClicked(id); }, View()));
}

void ItemInfoSceneController::SetBackButtonShown(bool shown) {
  if (ItemInfoView* view = View(); view != nullptr && view->backButton)
    view->backButton->gameObject().SetActive(shown);
}

void ItemInfoSceneController::OnShow() {
  SceneControllerBase::OnShow();
  FadeContent(1);
}

void ItemInfoSceneController::OnHide() {
  SceneControllerBase::OnHide();
  FadeContent(0);
}

void ItemInfoSceneController::FadeContent(float alpha) {
  ItemInfoView* view = View();
  if (view == nullptr || !view->contentCanvasGroup) return;
  // Stops a fade still running, or showing and hiding in quick succession would leave two tweens
  // writing the same alpha.
  contentFade_.Kill();
  contentFade_ = platform::tween::DOFade(*view->contentCanvasGroup, alpha, FADE_DURATION);
  contentFade_.SetEase(platform::tween::Ease::InOutSine);
}

// ---- the view ----

ChainInfoItemView* ItemInfoView::CreateCell(platform::Transform& container) {
  const platform::Prefab* prefab = platform::Prefab::Find(chainItemTemplate);
  if (prefab == nullptr) return nullptr;
  platform::GameObject* object = platform::Object::Instantiate(*prefab, &container);
  auto* cell = object == nullptr ? nullptr : object->GetComponent<ChainInfoItemView>();
  if (cell == nullptr) return nullptr;
  // The tile isn't repainted by these copies; the colours show from the next
  // SetTileVisualsForItemType.
  cell->regular = regular;
  cell->generator = generator;
  cell->autogenerator = autogenerator;
  cell->crossFamily = crossFamily;
  return cell;
}

void ItemInfoView::ClearCells() {
  for (const platform::Ptr<platform::Transform>* container :
       {&chainContainer, &outputContainer, &sourceContainer}) {
    if (!*container) continue;
    // The children are collected first because destroying one shifts the rest: of children 0, 1
    // and 2, removing 0 moves 1 into its place, and a loop by index would step over it. Destroying
    // at once keeps old cells from standing beside new ones added in the same frame.
    std::vector<platform::GameObject*> children;
    for (int i = 0; i < (*container)->childCount(); ++i)
      children.push_back(&(*container)->GetChild(i)->gameObject());
    for (platform::GameObject* child : children) platform::Object::DestroyImmediate(child);
  }
}

// Returns the cells in child order, leaving out children without the component. A missing
// container gives an empty list.
std::vector<ChainInfoItemView*> ItemInfoView::Cells(
    const platform::Ptr<platform::Transform>& container) const {
  std::vector<ChainInfoItemView*> cells;
  if (!container) return cells;
  for (int i = 0; i < container->childCount(); ++i) {
    if (auto* cell = container->GetChild(i)->gameObject().GetComponent<ChainInfoItemView>())
      cells.push_back(cell);
  }
  return cells;
}

void ItemInfoView::ToggleFamilyDiscoveryCompleteContainer(bool available) {
  if (completeCollectionContainer) completeCollectionContainer->SetActive(available);
  // A fade left over from an earlier claim would keep pulling the alpha to 0 after it is set here.
  availableFade_.Kill();
  if (completeCollectionAvailableCanvasGroup)
    completeCollectionAvailableCanvasGroup->alpha = available ? 1.f : 0.f;
}

// Keeps the container itself active and fades just the group inside it, so the container is still
// there when the fade ends.
void ItemInfoView::FadeOutFamilyDiscoveryCompleteContainer() {
  if (completeCollectionContainer) completeCollectionContainer->SetActive(true);
  availableFade_.Kill();
  if (completeCollectionAvailableCanvasGroup)
    availableFade_ =
        platform::tween::DOFade(*completeCollectionAvailableCanvasGroup, 0, fadeContainerDuration);
}

// ---- the scene ----

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};

ui::Text& Label(Transform& parent, const char* name, Vector2 size, Vector2 offset, float fontSize) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  auto& text = object.AddComponent<ui::Text>();
  text.set_fontSize(fontSize);
  text.set_alignment(ui::TextAlignment::Center);
  text.set_wordWrapping(true);
  text.set_color(INK);
  // Lets pointer hits through, so a tap on a button's label reaches the button under it.
  text.raycastTarget = false;
  return text;
}

Transform& Row(Transform& parent, const char* name, Vector2 size, Vector2 offset) {
  return SceneWidgets::CentredRow(parent, name, size, offset, 24).transform();
}

ui::Button& SpriteButton(Transform& parent, const char* name, Vector2 size, Vector2 offset,
                         const char* sprite) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  object.AddComponent<ui::Image>().set_sprite(sprite);
  return object.AddComponent<ui::Button>();
}

// Without a config the view keeps its own defaults. It has to run before cells are created, as
// CreateCell copies the colours at that moment.
void ApplyConfig(ItemInfoView& view) {
  const auto* config = platform::ConfigsCollection::Get().GetConfig<ItemInfoViewConfig>();
  if (config == nullptr) return;
  view.regular = config->regular;
  view.generator = config->generator;
  view.autogenerator = config->autogenerator;
  view.crossFamily = config->crossFamily;
  view.fadeContainerDuration = config->fadeContainerDuration;
  view.discoveredRewardToasterColor = config->discoveredRewardToasterColor;
  view.discoveredRewardToasterFontMaterial = config->discoveredRewardToasterFontMaterial;
}

void BuildItemInfoScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("ItemInfo", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<ItemInfoView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;
  view.sortOrderOverride = ItemInfoSceneController::SORTING_ORDER;
  ApplyConfig(view);

  // A full-screen button behind the frame, so a tap outside the frame closes the screen.
  GameObject& dim = SceneWidgets::FullScreenPanel(root.transform(), "Background", {0, 0, 0, 0.6f});
  view.closeButtons.emplace_back(&dim.AddComponent<ui::Button>());

  GameObject& frame = SceneWidgets::Centred(root.transform(), "Frame", {980, 1600});
  frame.AddComponent<ui::Image>().set_sprite("ui_panel");
  view.moveRoot = &frame.transform();
  // A group of its own on the frame, apart from the one on the root: FadeContent fades the panel
  // with its content and leaves the dimmed background alone.
  view.contentCanvasGroup = &frame.AddComponent<ui::CanvasGroup>();
  Transform& content = frame.transform();

  view.titleLabel = &Label(content, "Title", {760, 110}, {0, 720}, 72);
  view.closeButtons.emplace_back(
      &SpriteButton(content, "CloseButton", {110, 110}, {430, 720}, "ui_button_pressed"));
  view.backButton = &SpriteButton(content, "BackButton", {110, 110}, {-430, 720}, "ui_button");
  view.backButton->gameObject().SetActive(false);

  GameObject& description = SceneWidgets::Centred(content, "Description", {880, 100}, {0, 620});
  view.itemDescriptionContainer = &description;
  view.itemDescriptionLabel = &Label(description.transform(), "Label", {880, 100}, {}, 40);
  description.SetActive(false);

  GameObject& chain = SceneWidgets::Centred(content, "Chain", {880, 600}, {0, 280});
  auto& grid = chain.AddComponent<ui::GridLayoutGroup>();
  // Four cells with three gaps take 4 * 180 + 3 * 40 = 840 of the 880 width, while five would need
  // 1060, so check the width before raising COLUMN_COUNT. In height, three rows take 3 * 180 + 2 *
  // 20 = 580 of 600.
  grid.cellSize = {180, 180};
  grid.spacing = {40, 20};
  grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = PopulateItemInfoCommand::COLUMN_COUNT;
  grid.childAlignment = ui::TextAnchor::UpperCenter;
  view.chainContainer = &chain.transform();

  GameObject& outputs = SceneWidgets::Centred(content, "Outputs", {880, 300}, {0, -160});
  view.outputParent = &outputs;
  view.outputLabel = &Label(outputs.transform(), "Label", {880, 100}, {0, 100}, 40);
  view.outputContainer = &Row(outputs.transform(), "Container", {880, 200}, {0, -40});
  // Starts hidden, like the description, sources and collection, so a section that has not been
  // filled doesn't take up the panel.
  outputs.SetActive(false);

  GameObject& sources = SceneWidgets::Centred(content, "Sources", {880, 260}, {0, -450});
  view.sourceParent = &sources;
  Label(sources.transform(), "Label", {880, 60}, {0, 100}, 40).set_text("");
  view.sourceContainer = &Row(sources.transform(), "Container", {880, 200}, {0, -20});
  sources.SetActive(false);

  GameObject& collection = SceneWidgets::Centred(content, "Collection", {880, 160}, {0, -680});
  view.completeCollectionContainer = &collection;
  GameObject& available = SceneWidgets::UiStretched(collection.transform(), "Available");
  // Covers the reward label and the claim button together, so one alpha shows or fades both while
  // the collection container around them stays.
  view.completeCollectionAvailableCanvasGroup = &available.AddComponent<ui::CanvasGroup>();
  view.completeCollectionRewardLabel = &Label(available.transform(), "Label", {520, 140}, {-180, 0}, 38);
  GameObject& claim = SceneWidgets::Centred(available.transform(), "ClaimButton", {300, 120}, {280, 0});
  ui::Text& claimLabel = Label(claim.transform(), "Label", {300, 120}, {}, 44);
  claimLabel.set_color({1, 1, 1, 1});
  PopupButton& popupButton = AddStandardPopupButton(claim, claimLabel);
  view.completeCollectionRewardButton = &popupButton;
  collection.SetActive(false);
}

// Registers the builder under the scene's name, so loading "ItemInfo" builds these objects in
// code.
PLATFORM_SCENE("ItemInfo", &BuildItemInfoScene);

}  // namespace

}  // namespace hollin
