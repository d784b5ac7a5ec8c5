#pragma once
// One cell of the item info screen: a chain tier, an output or a source. Made from the
// "ChainInfoItemView" prefab under the container it belongs to and destroyed by the next fill.

#include <functional>
#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class ClickableButton;
class IClickable;

enum class TileVisualsType { Regular = 0, Generator = 1, AutoGenerator = 2, BothGenerators = 3 };

class ChainInfoItemView : public platform::SceneComponent {
 public:
  static constexpr const char* PREFAB = "ChainInfoItemView";
  static constexpr float UNAVAILABLE_FADE = 0.4f;

  platform::Ptr<platform::GameObject> link;
  platform::Ptr<platform::GameObject> unknown;
  platform::Ptr<platform::GameObject> locked;
  platform::Ptr<platform::GameObject> requiredByMission;
  // Dims the whole cell by its alpha loss: 0.4 when unavailable.
  platform::Ptr<platform::ui::CanvasGroup> unavailableFade;
  platform::Ptr<platform::ui::Image> itemIcon;
  platform::Ptr<platform::ui::Image> selectionIcon;
  platform::Ptr<platform::ui::Image> energyIcon;
  platform::Ptr<platform::ui::Image> cellBackground;
  platform::Ptr<platform::GameObject> cellBackgroundStripes;
  platform::Ptr<platform::GameObject> cellBackgroundShine;
  platform::Ptr<platform::ui::Text> amountLabel;
  platform::Ptr<platform::ui::Text> chancesLabel;
  platform::Ptr<ClickableButton> itemInfoButton;
  platform::Color regular{1, 1, 1, 1};
  // Set on the asset, never applied.
  platform::Color crossFamily{1, 1, 1, 1};
  platform::Color generator{1, 1, 1, 1};
  platform::Color autogenerator{1, 1, 1, 1};

  void Reset();
  void SetInfoButtonActive(bool active);
  void ShowLink(bool show);
  void SetItemLocked(bool isLocked);
  void SetItemSprite(const std::string& sprite);
  // Discovered: the picture, else the unknown object.
  void ShowItemSprite(bool discovered);
  void SetItemSelected(bool selected);
  void SetUnavailable(bool unavailable);
  void SetRequiredByMission(bool required);
  // Shown as "x{0}" above 0, hidden otherwise.
  void SetAmountLabel(int amount);
  void SetChancesLabel(bool visible, const std::string& text);
  void SetTileVisualsForItemType(TileVisualsType type);
  void SetTileVisuals(platform::Color background, bool stripes, bool shine, bool energy);
  void SetEnergyIconVisible(bool visible);
  // A click on the info button reports templateId to the callback.
  void SetUpInfoButtonCallback(std::function<void(const std::string&)> callback, std::string templateId);

  // What the cell shows, for the screen's readers and tests.
  bool IsLinkShown() const;
  bool IsPictureShown() const;
  bool IsInfoButtonShown() const;
  bool IsRequiredByMissionShown() const;
  bool IsLockShown() const;
  bool IsSelected() const;
  float Fade() const { return fade_; }
  int Amount() const { return amount_; }
  const std::string& TemplateId() const { return templateId_; }
  std::string ChancesText() const;
  TileVisualsType TileVisuals() const { return tileVisuals_; }

 protected:
  void OnDestroy() override;

 private:
  void OnInfoClicked(IClickable& clickable);

  std::function<void(const std::string&)> callback_;
  std::string templateId_;
  bool subscribed_ = false;
  float fade_ = 0;
  int amount_ = 0;
  TileVisualsType tileVisuals_ = TileVisualsType::Regular;
};

}  // namespace hollin
