#pragma once
// Put beside a clickable on other screens' info buttons. A click opens the item info screen on itemId
// (loading it first when needed) when isItemInfo is set, else a text popup of popupDescriptionLoca; a
// button with neither, and no action set from code, does nothing. Wired when the object starts.

#include <functional>
#include <string>

#include "platform/engine/scene_component.h"

namespace hollin {

class IClickable;

class InfoButtonView : public platform::SceneComponent {
 public:
  bool isItemInfo = false;
  std::string popupDescriptionLoca;
  std::string itemId;

  // Replaces the click action.
  void SetupInfoButtonAction(std::function<void()> action) { action_ = std::move(action); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClicked(IClickable& clickable);

  std::function<void()> action_;
  IClickable* clickable_ = nullptr;
};

}  // namespace hollin
