#pragma once
// A mission card of the HUD's missions panel. Cards are pooled per kind (MissionCardControllerPool):
// the factory's Create spawns one, Setup fills it (again at every change of its mission), Despawn
// hands it back. The common part of every card, MissionCardControllerCommons, holds the root the
// panel moves, the card's alpha, the container button through which the mission opens, the frame
// tinted by mission type, the group-progress bar and the decoration slots. While set up, a card is
// registered under the link name "MissionInfoButton_<context>_<mission id>" for tutorials and hints.

#include <cstdint>
#include <memory>
#include <string>

#include "missions/properties/mission_custom_properties.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class GameObjectLinker;
class IMission;
class IMissionObjective;
class MissionCardContainerButtonController;
class MissionCardControllerPool;

enum class MissionCardContext : int32_t { None = 0, MissionCardsScroller = 1, AreaListWidget = 2 };

// A set flag hides the matching part of a card.
enum class MissionCardIgnoreOptions : int32_t {
  None = 0,
  ItemObjective = 1,
  TimeObjective = 2,
  CurrencyObjective = 4,
  StoryObjective = 8,
  LevelObjective = 16,
  CityPointObjective = 32,
  MultiStepProgress = 64,
};

constexpr bool HasFlag(MissionCardIgnoreOptions options, MissionCardIgnoreOptions flag) {
  return (static_cast<int32_t>(options) & static_cast<int32_t>(flag)) != 0;
}

struct MissionCardIgnoreOptionsHelper {
  // Landmark missions show neither currency entries nor group progress.
  static constexpr MissionCardIgnoreOptions GetLandmarkMissionIgnoreOptions() {
    return static_cast<MissionCardIgnoreOptions>(124);
  }
};

class MissionCardControllerCommons final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::RectTransform> rootTransform;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::Ptr<MissionCardContainerButtonController> controllerContainerButton;
  platform::Ptr<GameObjectLinker> controllerContainerGameObjectLinker;
  platform::Ptr<platform::GameObject> groupProgressContainer;
  platform::Ptr<platform::ui::Image> groupProgressFill;
  platform::Ptr<platform::ui::Image> genericMissionFrame;
  platform::Color landmarkMissionFrameTint{1, 1, 1, 1};
  platform::Color areaUnlockMissionFrameTint{1, 1, 1, 1};
  platform::Ptr<platform::Transform> decoContainer;
  platform::Ptr<platform::Transform> decoOverlayContainer;
  MissionDecoProperties landmarkPinnedMissionDeco;
  platform::Color dailyMissionFrameTint{1, 1, 1, 1};

  static std::string LinkName(const std::string& missionId, MissionCardContext context);
  void RegisterLink(const std::string& missionId, MissionCardContext context);
  void UnregisterLink();
  void ClearDecoContainers();
  // Empties both slots, then builds the decoration in the overlay slot or the plain one.
  void SetMissionDeco(const MissionDecoProperties& properties);
  void DisableGroupProgress();
  // A fraction: the first mission of a group shows an empty bar.
  void SetGroupProgress(int current, int goal);
  void ToggleButtonVisuals(bool showing);
  void SetupControllerContainerButton(const std::shared_ptr<IMission>& mission, MissionCardContext context);
  void DisableFrame();
  void SetFrameWithColor(platform::Color color);

  platform::ui::RectTransform* RootTransform() const { return rootTransform.get(); }
  platform::ui::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
  const MissionDecoProperties& LandmarkPinnedMissionDeco() const { return landmarkPinnedMissionDeco; }
  platform::Color LandmarkMissionFrameTint() const { return landmarkMissionFrameTint; }
  platform::Color AreaUnlockMissionFrameTint() const { return areaUnlockMissionFrameTint; }
  platform::Color DailyMissionFrameTint() const { return dailyMissionFrameTint; }
  bool IsGroupProgressShowing() const;
};

class AMissionCardController : public platform::SceneComponent {
 public:
  MissionCardControllerCommons* CommonCardComponentsController() const;
  MissionCardIgnoreOptions IgnoreOptions() const { return ignoreOptions_; }
  IMissionObjective* FirstActiveObjective() const { return firstActiveObjective_; }
  bool IsAreaUnlockMission() const { return isAreaUnlockMission_; }
  MissionCardContext GetMissionCardContext() const { return context_; }
  const std::shared_ptr<IMission>& Mission() const { return mission_; }
  platform::ui::RectTransform* RootTransform() const;
  platform::ui::CanvasGroup* CanvasGroup() const;

  virtual void Setup(const std::shared_ptr<IMission>& mission, MissionCardIgnoreOptions ignoreOptions,
                     MissionCardContext context, bool useCardFrame);
  virtual void OnCreated() {}
  virtual void OnSpawn() {}
  // Resets the root the panel moves.
  virtual void OnDespawn();

  void BindPool(MissionCardControllerPool* pool) { pool_ = pool; }
  // Back to its pool (without one only OnDespawn runs); its link name goes.
  void Despawn();

 private:
  std::shared_ptr<IMission> mission_;
  MissionCardIgnoreOptions ignoreOptions_ = MissionCardIgnoreOptions::None;
  IMissionObjective* firstActiveObjective_ = nullptr;
  MissionCardContext context_ = MissionCardContext::None;
  bool isAreaUnlockMission_ = false;
  MissionCardControllerPool* pool_ = nullptr;
};

}  // namespace hollin
