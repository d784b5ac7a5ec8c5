/*
 * Builds the item's prefab in code and fills an instance with an amount and a sprite. The builder
 * creates the label and the image and stores them in the component's two fields, which Setup later
 * writes through.
 */
#include "economy/currency/not_enough_currency_item.h"

#include <string>

#include "economy/currency/i_currency_info_provider.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {
namespace {

namespace ui = platform::ui;

constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};

platform::GameObject& BuildNotEnoughCurrencyItem(platform::Transform* parent) {
  platform::GameObject& root = ui::CreateUiObject(NotEnoughCurrencyItem::PREFAB, parent);
  // The 200 wide label and the 120 wide icon leave 80 of the 400 for the row's spacing.
  ui::RectOf(root).set_sizeDelta({400, 140});
  SceneWidgets::Row(root, 24);
  auto& item = root.AddComponent<NotEnoughCurrencyItem>();

  platform::GameObject& label = ui::CreateUiObject("Amount", &root.transform());
  ui::RectOf(label).set_sizeDelta({200, 120});
  auto& text = label.AddComponent<ui::Text>();
  text.set_fontSize(64);
  text.set_alignment(ui::TextAlignment::Right);
  text.set_color(INK);
  text.raycastTarget = false;
  item.amountLabel = &text;

  platform::GameObject& icon = ui::CreateUiObject("Currency", &root.transform());
  ui::RectOf(icon).set_sizeDelta({120, 120});
  auto& image = icon.AddComponent<ui::Image>();
  image.raycastTarget = false;
  item.currencyImage = &image;
  return root;
}

// The name must stay equal to NotEnoughCurrencyItem::PREFAB, which the purchase failure popup
// looks up when the config names no template.
PLATFORM_PREFAB("NotEnoughCurrencyItem", &BuildNotEnoughCurrencyItem);

}  // namespace

// Either field may be unset, for instance in another template that carries this component; that
// part is then skipped and the other still filled.
void NotEnoughCurrencyItem::Setup(std::string_view currencyId, int amount) {
  if (amountLabel) amountLabel->set_text(std::to_string(amount));
  if (!currencyImage) return;
  ICurrencyInfoProvider* provider = CurrencyInfoProviderStatic::Get();
  // With no provider installed the sprite name is cleared instead of keeping an earlier one.
  currencyImage->set_sprite(provider ? provider->GetRewardSprite(currencyId).name : std::string());
}

}  // namespace hollin
