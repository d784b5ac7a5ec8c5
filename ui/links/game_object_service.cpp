/*
 * Holds the map from link name to linkers as a static, so it is shared by successive service
 * instances. Register and Unregister edit a list and raise the event; the single-link and reward
 * queries both end in GetGameObjectLinks, which prunes dead entries before it answers. Callers
 * receive raw pointers, good only while the linkers live, so they should be used at once and not
 * stored.
 */
#include "ui/links/game_object_service.h"

#include <algorithm>
#include <functional>
#include <map>

#include "frame/log/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "ui/links/game_object_link.h"
#include "ui/links/game_object_link_helper.h"
#include "ui/links/game_object_linker.h"

namespace hollin {
namespace {

using LinkerList = std::vector<platform::Ptr<GameObjectLinker>>;
using LinkMap = std::map<std::string, LinkerList, std::less<>>;

// Built on first use. The map's std::less<> lets queries search with a string_view without making
// a string.
LinkMap& GameObjectLinks() {
  static LinkMap links;
  return links;
}

// Relies on a Ptr testing false once its object is gone. The survivors keep their order, so the
// front entry stays the earliest registered.
void DropDead(LinkerList& linkers) {
  std::erase_if(linkers, [](const platform::Ptr<GameObjectLinker>& linker) { return !linker; });
}

}  // namespace

GameObjectService::GameObjectService() {
  for (auto& [name, linkers] : GameObjectLinks()) DropDead(linkers);
}

bool GameObjectService::IsUsable(const GameObjectLinker& linker) {
  if (!GameObjectLinkHelper::IsUnset(linker.LinkName)) return true;
  Log::Error("Error: " + linker.gameObject().name() + " is set up with GameObjectLink set to " +
             linker.LinkName);
  return false;
}

void GameObjectService::Register(GameObjectLinker& linker) {
  if (!IsUsable(linker)) return;
  LinkerList& linkers = GameObjectLinks()[linker.LinkName];
  // Returns before the event, so initialising a linker twice under one name does not wake the
  // listeners again.
  if (std::find(linkers.begin(), linkers.end(), &linker) != linkers.end()) return;
  linkers.emplace_back(&linker);
  OnGameObjectLinksChanged.Invoke();
}

// The list is found by the linker's present LinkName, so the name must not change between Register
// and Unregister, or the entry stays in the old list.
void GameObjectService::Unregister(GameObjectLinker& linker) {
  if (!IsUsable(linker)) return;
  auto found = GameObjectLinks().find(linker.LinkName);
  if (found == GameObjectLinks().end()) return;
  LinkerList& linkers = found->second;
  auto entry = std::find(linkers.begin(), linkers.end(), &linker);
  if (entry != linkers.end()) linkers.erase(entry);
  OnGameObjectLinksChanged.Invoke();
}

Option<std::vector<GameObjectLinker*>> GameObjectService::GetGameObjectLinks(
    std::string_view linkName) const {
  auto found = GameObjectLinks().find(linkName);
  if (found == GameObjectLinks().end()) return {};
  // Pruning is possible in a const query because the map is a static and not a member.
  DropDead(found->second);
  // A name keeps its entry after its last linker has gone. Answering none here means a returned
  // vector is never empty, which front() in GetGameObjectLink depends on.
  if (found->second.empty()) return {};
  std::vector<GameObjectLinker*> live;
  live.reserve(found->second.size());
  for (const auto& linker : found->second) live.push_back(linker.get());
  return Some(std::move(live));
}

Option<GameObjectLinker*> GameObjectService::GetGameObjectLink(std::string_view linkName) const {
  return GetGameObjectLinks(linkName).Select(
      [](const std::vector<GameObjectLinker*>& linkers) { return linkers.front(); });
}

Option<std::vector<GameObjectLinker*>> GameObjectService::GetRewardItemGameObjectLinks(
    std::string_view rewardType, std::string_view rewardId) const {
  std::string_view id = rewardType == GameObjectLink::VEHICLE_REWARD_LINK_NAME
                            ? GameObjectLink::VEHICLE_REWARD_LINK_NAME
                            : rewardId;
  // Type "Coins" with id "7" gives "MissionReward-Coins-7"; type "VehicleReward" gives
  // "MissionReward-VehicleReward-VehicleReward" for any id.
  std::string name = std::string(GameObjectLink::MISSION_REWARD_GAME_OBJECT_LINK_PREFIX) + "-" +
                     std::string(rewardType) + "-" + std::string(id);
  return GetGameObjectLinks(name);
}

}  // namespace hollin
