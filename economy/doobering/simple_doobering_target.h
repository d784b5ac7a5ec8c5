#pragma once
// A scene target: entities fly to `target`; every hit raises onEntityHit, and the hit that completes
// the flight raises onLastEntityHit as well. It is announced to the registry by whoever owns it (the
// screens' registerers); once destroyed it withdraws itself, so neither the registry nor a flight under
// way holds on to it.

#include <string>

#include "economy/doobering/i_doobering_target.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class SimpleDooberingTarget final : public platform::SceneComponent, public IDooberingTarget {
 public:
  platform::Ptr<platform::Transform> target;
  platform::Event<> onEntityHit;
  platform::Event<> onLastEntityHit;

  void Configure(std::string groupId, std::string targetUid);
  void SetDooberingGroupId(std::string groupId) { groupId_ = std::move(groupId); }
  void SetDooberingTargetUid(std::string targetUid) { targetUid_ = std::move(targetUid); }

  platform::Transform* Transform() override { return target.get(); }
  const std::string& DooberingGroupId() const override { return groupId_; }
  const std::string& DooberingTargetUid() const override { return targetUid_; }
  void OnEntityHit(const DooberingOperation& operation) override;

 protected:
  void OnDestroy() override;

 private:
  std::string groupId_;
  std::string targetUid_;
};

}  // namespace hollin
