#pragma once
// The process-wide registry of linked objects: link name (compared exactly) to the linkers registered
// under it, in registration order.
//
// The map is made once per process and outlives the service, which a reload creates anew; linkers of
// destroyed objects are skipped by every query and dropped from the map when found, and when the service
// is created. OnGameObjectLinksChanged is raised after every accepted Register and Unregister, so that
// conditions on links can look again.

#include <string>
#include <string_view>
#include <vector>

#include "frame/services/abstract_service.h"
#include "frame/utils/option.h"
#include "platform/engine/event.h"

namespace hollin {

class GameObjectLinker;

class GameObjectService : public AbstractService<GameObjectService> {
 public:
  static constexpr std::string_view NONE = "(none)";

  GameObjectService();

  // A linker whose name links nothing is refused and logged. Registering a linker already in its list
  // changes nothing.
  void Register(GameObjectLinker& linker);
  // The same refusal; a name never registered is ignored without an event.
  void Unregister(GameObjectLinker& linker);

  // The live linkers under exactly that name, in registration order; none when there are none.
  Option<std::vector<GameObjectLinker*>> GetGameObjectLinks(std::string_view linkName) const;
  // The first live linker under that name.
  Option<GameObjectLinker*> GetGameObjectLink(std::string_view linkName) const;
  // The linkers of a mission reward's icon: "MissionReward-" + type + "-" + id, where a vehicle reward
  // is named "VehicleReward" whatever its id.
  Option<std::vector<GameObjectLinker*>> GetRewardItemGameObjectLinks(std::string_view rewardType,
                                                                      std::string_view rewardId) const;

  platform::Event<> OnGameObjectLinksChanged;

 private:
  // Logs and answers false for a name that links nothing.
  static bool IsUsable(const GameObjectLinker& linker);
};

}  // namespace hollin
