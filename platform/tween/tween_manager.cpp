/*
 * Keeps one list of tweens per update phase, each in serial order, and walks it when the engine
 * reaches that stage. Add binds to the current engine on first use, through hooks that share one
 * EngineBinding. Tweens that were killed, nested or moved to another phase stay in their list and
 * are passed over until Tidy removes or moves them; Update holds Tidy back during a pass, because
 * its loop relies on stable indices.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/tween/tween_core.h"

namespace platform::tween::detail {
namespace {

std::size_t IndexOf(UpdateType type) {
  return static_cast<std::size_t>(type);
}

// Shared by the stage hooks of one engine; the last hook to go (with the engine) unbinds the manager.
struct EngineBinding {
  EngineBinding() = default;
  EngineBinding(const EngineBinding&) = delete;
  EngineBinding& operator=(const EngineBinding&) = delete;
  ~EngineBinding() { TweenManager::Get().Unbind(); }
};

bool BySerial(const std::shared_ptr<TweenCore>& a, const std::shared_ptr<TweenCore>& b) {
  return a->serial < b->serial;
}

}  // namespace

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Bind() {
  Engine* engine = Engine::current();
  if (!engine) throw std::logic_error("Tweens run on the engine's frames: create the engine first");
  auto binding = std::make_shared<EngineBinding>();
  engine->AddStageHook(FrameStage::FixedUpdate, [binding] { TweenManager::Get().Update(UpdateType::Fixed); });
  engine->AddStageHook(FrameStage::Update, [binding] { TweenManager::Get().Update(UpdateType::Normal); });
  engine->AddStageHook(FrameStage::LateUpdate, [binding] { TweenManager::Get().Update(UpdateType::Late); });
  bound_ = true;
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
  if (unbinding_) throw std::logic_error("No tween can start while the engine shuts down");
  if (!bound_) Bind();
  core->serial = nextSerial_++;
  core->listedIn = core->updateType;
  lists_[IndexOf(core->updateType)].push_back(std::move(core));
}

void TweenManager::Update(UpdateType type) {
  // Tidying first puts a tween that was moved to this phase into its list in time for this pass.
  if (changed_ && updating_ == 0) Tidy();
  const bool fixed = type == UpdateType::Fixed;
  const float scaled = fixed ? Time::fixedDeltaTime : Time::deltaTime;
  const float unscaled = fixed ? Time::fixedUnscaledDeltaTime : Time::unscaledDeltaTime;
  auto& list = lists_[IndexOf(type)];
  ++updating_;
  // Tweens made during the pass wait for the next one.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Looked up by index in each round: a callback may make a new tween, and the push_back can
    // move the list's storage. The core itself stays where it is.
    TweenCore* core = list[i].get();
    if (core->killed || core->parent || core->updateType != type) continue;
    // Checked before playing, so that a paused tween whose target is gone is dropped too and its
    // task ends.
    if (core->TargetLost()) {
      core->Drop(true);
      continue;
    }
    if (!core->playing || core->complete) continue;
    core->Advance(core->ignoreTimeScale ? unscaled : scaled);
  }
  --updating_;
  if (changed_ && updating_ == 0) Tidy();
}

void TweenManager::Tidy() {
  changed_ = false;
  std::vector<std::shared_ptr<TweenCore>> moved;
  for (std::size_t index = 0; index < lists_.size(); ++index) {
    std::erase_if(lists_[index], [&](std::shared_ptr<TweenCore>& core) {
      if (core->killed || core->parent) return true;
      if (IndexOf(core->updateType) != index) {
        moved.push_back(std::move(core));
        return true;
      }
      return false;
    });
  }
  for (auto& core : moved) {
    core->listedIn = core->updateType;
    auto& list = lists_[IndexOf(core->updateType)];
    // A tween with serial 4 lands between 3 and 7, which keeps creation order after a change of
    // phase; push_back would put it last.
    list.insert(std::upper_bound(list.begin(), list.end(), core, BySerial), std::move(core));
  }
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::Collect(
    const std::function<bool(const TweenCore&)>& match) const {
  std::vector<std::shared_ptr<TweenCore>> found;
  for (const auto& list : lists_) {
    for (const auto& core : list) {
      if (!core->killed && !core->parent && match(*core)) found.push_back(core);
    }
  }
  // Each list is ordered only in itself, so tweens of different phases have to be sorted together.
  std::sort(found.begin(), found.end(), BySerial);
  return found;
}

void TweenManager::Unbind() {
  // While this is set Add throws, so nothing run by the drops, or by freeing the tweens, can add a
  // new one halfway through the teardown.
  unbinding_ = true;
  auto lists = std::move(lists_);
  lists_ = {};
  for (auto& list : lists) {
    for (auto& core : list) core->Drop(false);
  }
  lists.fill({});
  bound_ = false;
  changed_ = false;
  nextSerial_ = 1;
  SetDefaultEase(Ease::OutQuad);
  unbinding_ = false;
}

}  // namespace platform::tween::detail
