#pragma once
// The bottom panel's progress view of a generator fed with consumables (the grill): how much of the
// current recharge cycle is fed. While consumables still fly towards the generator it shows the visual
// balance of the property's doobering tracker and follows each of its changes.
//
// It follows the tracker of the configured item's property while active; a tracker replaced since
// (items made later attach a new one) is swapped on the next Configure or activation, so the view never
// listens to a stale one.

#include <memory>
#include <string>

#include "merge_board/info_panel/progress_info_panel_view.h"

namespace hollin {

class ConsumableChargedGeneratorComponent;
class ConsumableChargedGeneratorProperty;
class ResourceDooberingHelper;
class DooberingOperation;

class ConsumableChargedGeneratorInfoPanelView final : public ProgressInfoPanelView {
 public:
  static constexpr const char* NAME_KEY_PREFIX = "harvest_party_generator_title_";

  void Configure(const MergeItemPtr& item) override;
  const ResourceDooberingHelper* FollowedAnimator() const { return followed_.lock().get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FollowCurrentAnimator();
  void StopFollowing();
  void OnVisualBalanceChanged(const DooberingOperation& operation);
  void UpdateProgress();

  MergeItemPtr item_;
  const ConsumableChargedGeneratorProperty* property_ = nullptr;
  ConsumableChargedGeneratorComponent* component_ = nullptr;
  std::weak_ptr<ResourceDooberingHelper> followed_;
};

}  // namespace hollin
