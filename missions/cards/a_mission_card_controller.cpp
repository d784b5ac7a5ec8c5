/*
 * Fills the parts that different kinds of mission card share, over and over as a card is reused.
 * AMissionCardController::Setup first records the mission's state in its fields, then works
 * through the MissionCardControllerCommons component on the same game object: it switches off bar,
 * frame and decorations, then turns on what the mission calls for. The clearing comes first
 * because a reused card still carries its last mission's look. Derived cards run this Setup before
 * their own steps, so their changes land on top. Despawn ends the cycle by resetting the root and
 * dropping the link name.
 */
#include "missions/cards/a_mission_card_controller.h"

#include <vector>

#include "city/missions/city_mission_properties.h"
#include "frame/hooks/frame_hooks.h"
#include "missions/cards/mission_card_container_button_controller.h"
#include "missions/cards/mission_card_controller_factory.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/model/i_mission.h"
#include "missions/service/mission_group_service.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"
#include "ui/links/game_object_link_helper.h"
#include "ui/links/game_object_linker.h"

namespace hollin {

// A mission id of "m7" in the area list gives "MissionInfoButton_AreaListWidget_m7"; a context
// other than the two named here puts "None" in the middle. Whoever finds a card by its link
// depends on this exact spelling.
std::string MissionCardControllerCommons::LinkName(const std::string& missionId, MissionCardContext context) {
  const char* name = context == MissionCardContext::MissionCardsScroller ? "MissionCardsScroller"
                     : context == MissionCardContext::AreaListWidget     ? "AreaListWidget"
                                                                         : "None";
  return std::string("MissionInfoButton_") + name + "_" + missionId;
}

void MissionCardControllerCommons::RegisterLink(const std::string& missionId, MissionCardContext context) {
  if (!controllerContainerGameObjectLinker) return;
  // A reused card leaves its earlier name first.
  UnregisterLink();
  controllerContainerGameObjectLinker->Initialize(LinkName(missionId, context));
}

void MissionCardControllerCommons::UnregisterLink() {
  // A card never set up has no name to leave; the service counts an unset name as a template error.
  GameObjectLinker* linker = controllerContainerGameObjectLinker.get();
  if (linker != nullptr && !GameObjectLinkHelper::IsUnset(linker->LinkName)) linker->UnInitialize();
}

void MissionCardControllerCommons::ClearDecoContainers() {
  for (platform::Transform* slot : {decoContainer.get(), decoOverlayContainer.get()}) {
    if (slot == nullptr) continue;
    // Runs from the last child to the first, so the indices still to visit stay valid whether or
    // not Destroy detaches a child at once.
    for (int i = slot->childCount() - 1; i >= 0; --i)
      platform::Object::Destroy(&slot->GetChild(i)->gameObject());
  }
}

void MissionCardControllerCommons::SetMissionDeco(const MissionDecoProperties& properties) {
  ClearDecoContainers();
  // An empty template means no decoration: the slots were emptied above and stay so.
  if (properties.DecoTemplate().empty()) return;
  platform::Transform* slot = properties.Overlay() ? decoOverlayContainer.get() : decoContainer.get();
  const platform::Prefab* prefab = platform::Prefab::Find(properties.DecoTemplate().name);
  // A missing slot or an unknown template name leaves the card undecorated, without a message.
  if (slot != nullptr && prefab != nullptr) platform::Object::Instantiate(*prefab, slot);
}

void MissionCardControllerCommons::DisableGroupProgress() {
  if (groupProgressContainer) groupProgressContainer->SetActive(false);
}

void MissionCardControllerCommons::SetGroupProgress(int current, int goal) {
  if (groupProgressContainer) groupProgressContainer->SetActive(true);
  // The casts come before the division to keep the fraction: 1 of 4 gives 0.25, where whole-number
  // division would give 0. A goal of zero or less shows an empty bar instead of being divided by.
  if (groupProgressFill)
    groupProgressFill->set_fillAmount(goal > 0 ? static_cast<float>(current) / static_cast<float>(goal)
                                               : 0.0f);
}

bool MissionCardControllerCommons::IsGroupProgressShowing() const {
  return groupProgressContainer && groupProgressContainer->activeSelf();
}

void MissionCardControllerCommons::ToggleButtonVisuals(bool showing) {
  if (!controllerContainerButton) return;
  if (showing) {
    controllerContainerButton->EnableButtonVisuals();
  } else {
    controllerContainerButton->DisableButtonVisuals();
  }
}

void MissionCardControllerCommons::DisableFrame() {
  if (genericMissionFrame) genericMissionFrame->gameObject().SetActive(false);
}

// Each call replaces the tint set before it, so when several mission types apply, the last call
// decides the colour.
void MissionCardControllerCommons::SetFrameWithColor(platform::Color color) {
  if (!genericMissionFrame) return;
  genericMissionFrame->gameObject().SetActive(true);
  genericMissionFrame->set_color(color);
}

void MissionCardControllerCommons::SetupControllerContainerButton(const std::shared_ptr<IMission>& mission,
                                                                  MissionCardContext context) {
  if (controllerContainerButton) controllerContainerButton->Setup(mission, context);
}

// Looked up afresh on each call and null when the object has no such component, which is why the
// callers test the result.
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
                                   bool useCardFrame) {
  mission_ = mission;
  ignoreOptions_ = ignoreOptions;
  const std::vector<IMissionObjective*> objectives =
      mission != nullptr ? mission->GetActiveObjectives() : std::vector<IMissionObjective*>{};
  // With no active objective this is null. Derived cards only feed it to dynamic_cast, which turns
  // null into null.
  firstActiveObjective_ = objectives.empty() ? nullptr : objectives.front();
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  isAreaUnlockMission_ = config != nullptr && config->HasCustomProperty<AreaUnlockMissionProperties>();
  context_ = context;
  MissionCardControllerCommons* commons = CommonCardComponentsController();
  // The fields above are filled even when this returns, so without a mission the getters report no
  // objective and no area unlock, and no visual is touched.
  if (commons == nullptr || mission == nullptr) return;

  commons->DisableGroupProgress();
  commons->DisableFrame();
  commons->ClearDecoContainers();
  commons->RegisterLink(mission->Id(), context);
  commons->SetupControllerContainerButton(mission, context);
  commons->ToggleButtonVisuals(true);

  // Landmark ignore options are 124, which contains 64 (MultiStepProgress), so a card set up with
  // them keeps its bar off even when its mission belongs to a group.
  if (config != nullptr && config->HasCustomProperty<MissionGroupProperties>() &&
      !HasFlag(ignoreOptions, MissionCardIgnoreOptions::MultiStepProgress)) {
    if (const MissionGroupService* groups = MissionGroupService::TryGet())
      commons->SetGroupProgress(groups->GetGroupIndex(config), groups->GetGroupMissionCount(config));
  }

  const LandmarkMissionProperties* landmark =
      config != nullptr ? config->GetCustomProperty<LandmarkMissionProperties>() : nullptr;
  // Order sets the precedence: landmark wins over area unlock, and the daily tint, applied last
  // and outside that choice, replaces either. With useCardFrame false the frame stays off, as
  // DisableFrame left it.
  if (useCardFrame) {
    if (landmark != nullptr) {
      commons->SetFrameWithColor(commons->LandmarkMissionFrameTint());
    } else if (isAreaUnlockMission_) {
      commons->SetFrameWithColor(commons->AreaUnlockMissionFrameTint());
    }
    if (Hook<IHudMissionsHook>::Get().IsDailyMission(*mission))
      commons->SetFrameWithColor(commons->DailyMissionFrameTint());
  }

  if (config != nullptr) {
    // The pinned decoration of a bookmarked landmark takes the place of the mission's own; a
    // landmark that is not bookmarked falls through to its own decoration, if it has one.
    if (landmark != nullptr && landmark->IsMissionBookmarked()) {
      commons->SetMissionDeco(commons->LandmarkPinnedMissionDeco());
    } else if (const auto* deco = config->GetCustomProperty<MissionDecoProperties>()) {
      commons->SetMissionDeco(*deco);
    }
  }
}

// Undoes whatever the panel did to the root, so the next use starts unrotated, at full scale and
// at its anchor. Overrides have to call this version to keep that.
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
  // Runs for pooled and unpooled cards alike, and does nothing for a card whose link name is
  // unset.
  if (MissionCardControllerCommons* commons = CommonCardComponentsController()) commons->UnregisterLink();
}

}  // namespace hollin
