#include "missions/cards/a_mission_card_controller.h"

#include <vector>

#include "missions/cards/mission_card_container_button_controller.h"
#include "missions/cards/mission_card_controller_factory.h"
#include "missions/model/i_mission.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"

namespace hollin {

void MissionCardControllerCommons::SetupControllerContainerButton(const std::shared_ptr<IMission>& mission,
                                                                  MissionCardContext context) {
  if (controllerContainerButton) controllerContainerButton->Setup(mission, context);
}

MissionCardControllerCommons* AMissionCardController::CommonCardComponentsController() const {
  return gameObject().GetComponent<MissionCardControllerCommons>();
}

platform::ui::RectTransform* AMissionCardController::RootTransform() const {
  MissionCardControllerCommons* commons = CommonCardComponentsController();
  return commons != nullptr ? commons->RootTransform() : nullptr;
}

platform::ui::CanvasGroup* AMissionCardController::CanvasGroup() const {
  MissionCardControllerCommons* commons = CommonCardComponentsController();
  return commons != nullptr ? commons->CanvasGroup() : nullptr;
}

void AMissionCardController::Setup(const std::shared_ptr<IMission>& mission,
                                   MissionCardIgnoreOptions ignoreOptions, MissionCardContext context,
                                   bool /*useCardFrame*/) {
  mission_ = mission;
  ignoreOptions_ = ignoreOptions;
  const std::vector<IMissionObjective*> objectives =
      mission != nullptr ? mission->GetActiveObjectives() : std::vector<IMissionObjective*>{};
  firstActiveObjective_ = objectives.empty() ? nullptr : objectives.front();
  context_ = context;
  if (MissionCardControllerCommons* commons = CommonCardComponentsController())
    commons->SetupControllerContainerButton(mission, context);
}

void AMissionCardController::OnDespawn() {
  platform::ui::RectTransform* root = RootTransform();
  if (root == nullptr) return;
  root->set_localRotation(platform::Quaternion::identity());
  root->set_localScale({1, 1, 1});
  root->set_anchoredPosition({0, 0});
}

void AMissionCardController::Despawn() {
  if (pool_ != nullptr) {
    pool_->Despawn(*this);
  } else {
    OnDespawn();
  }
}

}  // namespace hollin
