#include "platform/async/destroy_token.h"

#include <unordered_map>
#include <utility>

#include "platform/engine/game_object.h"

namespace platform::async {
namespace {

// One source per live object that was asked for, dropped when the object goes.
std::unordered_map<int, CancellationTokenSource>& Sources() {
  static std::unordered_map<int, CancellationTokenSource> sources;
  return sources;
}

}  // namespace

CancellationToken GetCancellationTokenOnDestroy(const GameObject& object) {
  if (!object.life()->alive) {
    CancellationTokenSource destroyed;
    destroyed.Cancel();
    return destroyed.Token();
  }
  auto& sources = Sources();
  int id = object.GetInstanceID();
  if (auto found = sources.find(id); found != sources.end()) return found->second.Token();
  CancellationToken token = sources[id].Token();
  // Listening does not change the object as its users see it, hence the const reference.
  const_cast<GameObject&>(object).AddDestroyListener([id] {
    auto& live = Sources();
    auto found = live.find(id);
    if (found == live.end()) return;
    CancellationTokenSource source = std::move(found->second);
    live.erase(found);
    source.Cancel();
  });
  return token;
}

}  // namespace platform::async
