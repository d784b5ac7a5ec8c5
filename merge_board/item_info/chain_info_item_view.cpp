/*
 * Switches the parts of one item cell on and off and answers what the cell shows now. Reset gives
 * the plain starting look, and the setters then change their own parts from there. The fade,
 * amount, tile type and template id are kept in fields, while the other answers are read from the
 * scene objects. Clicks on the info button leave through a single callback with the cell's
 * template id. The end of the code builds the prefab that cells are made from.
 */
#include "merge_board/item_info/chain_info_item_view.h"

#include <utility>

#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {

namespace {

// A part that isn't assigned is skipped, so a cell may lack some of them. For a GameObject pointer
// this plain overload wins over the template below, which goes through the component's owner.
void SetActive(const platform::Ptr<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const platform::Ptr<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

// Reads the object's own flag, not its parents', so the answer holds even while the screen around
// the cell is hidden. A missing part counts as not shown.
bool IsActive(const platform::Ptr<platform::GameObject>& object) {
  return object && object->activeSelf();
}

template <class T>
bool IsActive(const platform::Ptr<T>& component) {
  return component && component->gameObject().activeSelf();
}

}  // namespace

// Leaves the sprite, the info callback and the template id as they were, so a cell turned to
// another item needs those set again.
void ChainInfoItemView::Reset() {
  SetInfoButtonActive(false);
  ShowLink(false);
  SetItemLocked(false);
  ShowItemSprite(true);
  SetItemSelected(false);
  SetUnavailable(false);
  SetRequiredByMission(false);
  SetAmountLabel(0);
  SetChancesLabel(false, "");
  SetTileVisualsForItemType(TileVisualsType::Regular);
}

void ChainInfoItemView::SetInfoButtonActive(bool active) {
  SetActive(itemInfoButton, active);
}

void ChainInfoItemView::ShowLink(bool show) {
  SetActive(link, show);
}

void ChainInfoItemView::SetItemLocked(bool isLocked) {
  SetActive(locked, isLocked);
}

void ChainInfoItemView::SetItemSprite(const std::string& sprite) {
  if (itemIcon) itemIcon->set_sprite(sprite);
}

void ChainInfoItemView::ShowItemSprite(bool discovered) {
  SetActive(itemIcon, discovered);
  SetActive(unknown, !discovered);
}

void ChainInfoItemView::SetItemSelected(bool selected) {
  SetActive(selectionIcon, selected);
}

void ChainInfoItemView::SetUnavailable(bool unavailable) {
  // Alpha is what remains after the fade: 1 - 0.4 = 0.6 when unavailable, otherwise 1. The fade is
  // stored even without a canvas group, so Fade() still answers.
  fade_ = unavailable ? UNAVAILABLE_FADE : 0;
  if (unavailableFade) unavailableFade->alpha = 1 - fade_;
}

void ChainInfoItemView::SetRequiredByMission(bool required) {
  SetActive(requiredByMission, required);
}

void ChainInfoItemView::SetAmountLabel(int amount) {
  // Stored before the label check and without clamping, so Amount() returns what was passed: -2
  // hides the label but reads back as -2.
  amount_ = amount;
  if (!amountLabel) return;
  amountLabel->gameObject().SetActive(amount > 0);
  amountLabel->set_text(amount > 0 ? platform::Format("x{0}", amount) : "");
}

void ChainInfoItemView::SetChancesLabel(bool visible, const std::string& text) {
  if (!chancesLabel) return;
  chancesLabel->gameObject().SetActive(visible);
  chancesLabel->set_text(text);
}

// The colours are read at the time of the call, so a cell whose colours change keeps its old tile
// until this runs again. BothGenerators uses the regular colour and is told apart by its stripes.
// The energy icon goes with Generator and BothGenerators, not with AutoGenerator.
void ChainInfoItemView::SetTileVisualsForItemType(TileVisualsType type) {
  tileVisuals_ = type;
  switch (type) {
    case TileVisualsType::Regular:
      SetTileVisuals(regular, false, false, false);
      break;
    case TileVisualsType::Generator:
      SetTileVisuals(generator, false, true, true);
      break;
    case TileVisualsType::AutoGenerator:
      SetTileVisuals(autogenerator, false, true, false);
      break;
    case TileVisualsType::BothGenerators:
      SetTileVisuals(regular, true, true, true);
      break;
  }
}

void ChainInfoItemView::SetTileVisuals(platform::Color background, bool stripes, bool shine, bool energy) {
  if (cellBackground) cellBackground->set_color(background);
  SetActive(cellBackgroundStripes, stripes);
  SetActive(cellBackgroundShine, shine);
  SetEnergyIconVisible(energy);
}

void ChainInfoItemView::SetEnergyIconVisible(bool visible) {
  SetActive(energyIcon, visible);
}

void ChainInfoItemView::SetUpInfoButtonCallback(std::function<void(const std::string&)> callback,
                                                std::string templateId) {
  callback_ = std::move(callback);
  templateId_ = std::move(templateId);
  // Subscribes once: a second call swaps the callback and id above but must not add the handler
  // again, or one click would report twice. Without a button nothing is marked, so a later call
  // can still subscribe.
  if (subscribed_ || !itemInfoButton) return;
  itemInfoButton->AddOnClick(IClickable::ClickHandler::From(this, &ChainInfoItemView::OnInfoClicked));
  subscribed_ = true;
}

void ChainInfoItemView::OnInfoClicked(IClickable& /*clickable*/) {
  if (callback_) callback_(templateId_);
}

void ChainInfoItemView::OnDestroy() {
  if (subscribed_ && itemInfoButton)
    itemInfoButton->RemoveOnClick(IClickable::ClickHandler::From(this, &ChainInfoItemView::OnInfoClicked));
  subscribed_ = false;
}

bool ChainInfoItemView::IsLinkShown() const {
  return IsActive(link);
}
bool ChainInfoItemView::IsPictureShown() const {
  return IsActive(itemIcon);
}
bool ChainInfoItemView::IsInfoButtonShown() const {
  return IsActive(itemInfoButton);
}
bool ChainInfoItemView::IsRequiredByMissionShown() const {
  return IsActive(requiredByMission);
}
bool ChainInfoItemView::IsLockShown() const {
  return IsActive(locked);
}
bool ChainInfoItemView::IsSelected() const {
  return IsActive(selectionIcon);
}
std::string ChainInfoItemView::ChancesText() const {
  // A hidden label can still hold text, since SetChancesLabel writes it either way, so a hidden
  // label reads as empty here.
  return IsActive(chancesLabel) ? chancesLabel->text() : std::string();
}

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;

// Side of the square cell, the same as the cell size of the chain grid in the item info scene.
// Offsets below count from the cell's centre, so the edges lie 90 away.
constexpr float CELL = 180;

ui::Image& Picture(Transform& parent, const char* name, platform::Vector2 size, platform::Vector2 offset,
                   const char* sprite) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  auto& image = object.AddComponent<ui::Image>();
  image.set_sprite(sprite);
  // Lets pointer hits through, so a picture can't take clicks meant for the info button.
  image.raycastTarget = false;
  return image;
}

ui::Text& CellLabel(Transform& parent, const char* name, platform::Vector2 offset) {
  GameObject& object = SceneWidgets::Centred(parent, name, {CELL, 44}, offset);
  auto& text = object.AddComponent<ui::Text>();
  text.set_fontSize(34);
  text.set_alignment(ui::TextAlignment::Center);
  text.set_color({0.25f, 0.2f, 0.15f, 1});
  text.raycastTarget = false;
  return text;
}

GameObject& BuildChainInfoItemView(Transform* parent) {
  GameObject& root = ui::CreateUiObject("ChainInfoItemView", parent);
  ui::RectOf(root).set_sizeDelta({CELL, CELL});
  auto& view = root.AddComponent<ChainInfoItemView>();
  view.unavailableFade = &root.AddComponent<ui::CanvasGroup>();
  Transform& cell = root.transform();
  view.cellBackground = &Picture(cell, "Background", {CELL - 10, CELL - 10}, {}, "ui_slot_light");
  view.cellBackgroundStripes =
      &Picture(cell, "Stripes", {CELL - 10, CELL - 10}, {}, "ui_slot_dark").gameObject();
  view.cellBackgroundShine =
      &Picture(cell, "Shine", {CELL - 30, CELL - 30}, {}, "ui_button_pressed").gameObject();
  view.selectionIcon = &Picture(cell, "Selection", {CELL, CELL}, {}, "ui_selection");
  view.itemIcon = &Picture(cell, "Item", {CELL - 40, CELL - 40}, {}, "");
  view.unknown = &Picture(cell, "Unknown", {CELL - 60, CELL - 60}, {}, "ui_button_disabled").gameObject();
  view.locked = &Picture(cell, "Locked", {CELL - 40, CELL - 40}, {}, "ui_button_disabled").gameObject();
  view.energyIcon = &Picture(cell, "Energy", {48, 48}, {-CELL / 2 + 30, CELL / 2 - 30}, "energy_ui");
  view.requiredByMission =
      &Picture(cell, "MissionBadge", {56, 56}, {CELL / 2 - 30, CELL / 2 - 30}, "ui_button_pressed")
           .gameObject();
  // Centred at x = 100, 10 past the right edge at 90, the link reaches from 80 to 120 and so into
  // the gap before the next cell.
  view.link = &Picture(cell, "Link", {40, 40}, {CELL / 2 + 10, 0}, "ui_button").gameObject();
  view.amountLabel = &CellLabel(cell, "Amount", {0, -CELL / 2 + 24});
  view.chancesLabel = &CellLabel(cell, "Chances", {0, -CELL / 2 - 20});
  GameObject& info = SceneWidgets::Centred(cell, "InfoButton", {56, 56}, {CELL / 2 - 30, -CELL / 2 + 30});
  info.AddComponent<ui::Image>().set_sprite("ui_button");
  info.AddComponent<ui::Button>();
  view.itemInfoButton = &info.AddComponent<ClickableButton>();
  // Must come last: the setters skip parts that aren't assigned yet, and those would stay switched
  // on.
  view.Reset();
  return root;
}

PLATFORM_PREFAB(ChainInfoItemView::PREFAB, &BuildChainInfoItemView);

}  // namespace

}  // namespace hollin
