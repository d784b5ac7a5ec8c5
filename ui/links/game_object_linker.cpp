#include "ui/links/game_object_linker.h"

#include "platform/engine/game_object.h"
#include "tutorial/tutorial_button_info.h"
#include "ui/clickables/a_clickable.h"
#include "ui/links/game_object_link_helper.h"
#include "ui/links/game_object_service.h"

namespace hollin {

// The service is looked up on every use, not kept: a reload makes a new one while linkers on objects
// that survive it stay.

void GameObjectLinker::Initialize(std::string linkName) {
  LinkName = std::move(linkName);
  if (GameObjectService* service = GameObjectService::TryGet()) service->Register(*this);
}

void GameObjectLinker::UnInitialize() {
  if (GameObjectService* service = GameObjectService::TryGet()) service->Unregister(*this);
}

platform::GameObject& GameObjectLinker::LinkedGameObject() const {
  if (TutorialButtonInfo* info = ButtonInfo.get()) return info->gameObject();
  return gameObject();
}

AClickable* GameObjectLinker::GetClickable() {
  if (TutorialButtonInfo* info = ButtonInfo.get()) return info->aclickable.get();
  return Clickable();
}

AClickable* GameObjectLinker::Clickable() {
  // This object first, then its descendants.
  if (!clickable_) clickable_ = GetComponentInChildren<AClickable>();
  return clickable_.get();
}

void GameObjectLinker::Awake() {
  if (!GameObjectLinkHelper::IsUnset(LinkName)) Initialize(LinkName);
}

void GameObjectLinker::OnDestroy() {
  if (!GameObjectLinkHelper::IsUnset(LinkName)) UnInitialize();
}

}  // namespace hollin
