#pragma once
// The game's flights: one manager and one target registry for the run, the sprite flights of merge
// items, and the `tile_eject` sound of every operation that starts. Started early at boot, before the
// item, currency and energy services that fly through it.
//
// While it exists it is the board's doobering service (Hook<IDooberingService>): it makes the trackers
// of charged generators. Those belong to item configs, which outlive a reload: the service detaches
// them when it goes and the next one attaches them to its own manager when it starts. It also gives the
// board its slot target module (Hook<IDooberingTargetsModuleHook>).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/doobering/doobering_targets_module.h"
#include "economy/doobering/i_doobering_service.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class AudioService;
class DooberingAgentFactory;
class DooberingConfig;
class DooberingManager;
class DooberTargetsManager;
class IDooberingManager;
class SignalBus;
struct DooberingOperationProgressSignal;

class DooberingService final : public AbstractService<DooberingService> {
 public:
  static constexpr const char* MERGE_ITEM_TARGET_GROUP_ID = "MergeItem";
  static constexpr const char* ITEM_QUEUE_TARGET_UID = "ItemQueue";

  DooberingService();
  ~DooberingService() override;

  platform::async::Task<> Start() override;
  // Takes the board's hook back and ends every tracker it made.
  void Dispose() override;

  IDooberingManager& Manager();
  DooberTargetsManager& TargetsManager();
  // Null while the content holds none (logged at start).
  const DooberingConfig* Config() const { return config_; }

  // A flight of the sprite to the registered target of the pair; nothing flies (or plays) without a
  // target, or while the config has no sprite agent (logged once).
  void DooberSprite(const platform::SpriteReference& sprite, int amount,
                    const platform::Ptr<platform::Transform>& dooberFrom, std::string_view targetGroup,
                    std::string_view targetUid);
  // To the item queue.
  void DooberMergeItem(const platform::SpriteReference& itemSprite, int amount,
                       const platform::Ptr<platform::Transform>& dooberFrom);

  // A tracker for the group `name` and `targetUid`, with the agent config the given
  // DooberingAgentConfigValue holds; null before Start. Disposed with the service.
  std::shared_ptr<ResourceDooberingHelper> MakeResourceDooberingHelper(
      std::string_view name, std::string_view targetUid, const platform::ScriptableObject& agentConfig);

 private:
  class BoardHook final : public IDooberingService {
   public:
    explicit BoardHook(DooberingService& service) : service_(&service) {}
    bool Exists() const override { return true; }
    std::shared_ptr<ResourceDooberingHelper> MakeResourceDooberingHelper(
        std::string_view name, std::string_view targetUid,
        const platform::ScriptableObject& agentConfig) override {
      return service_->MakeResourceDooberingHelper(name, targetUid, agentConfig);
    }

   private:
    DooberingService* service_;
  };

  void OnProgress(const DooberingOperationProgressSignal& signal);
  void PlayEject();
  // Every tracker made through the board's hook in this process, alive or not.
  static std::vector<std::weak_ptr<ResourceDooberingHelper>>& MadeHelpers();

  SignalBus* signalBus_ = nullptr;
  std::unique_ptr<DooberingAgentFactory> agentFactory_;
  std::unique_ptr<DooberingManager> manager_;
  std::unique_ptr<DooberTargetsManager> targetsManager_;
  const DooberingConfig* config_ = nullptr;
  bool reportedNoSpriteAgent_ = false;
  BoardHook boardHook_{*this};
  DooberingTargetsModuleHook targetsModuleHook_;
};

}  // namespace hollin
