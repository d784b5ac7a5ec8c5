/*
 * Gathers draw commands from registered sources into one process-wide list, held in a
 * function-local static. A rebuild first reruns the versioned sources whose number moved, then
 * joins their caches with the fresh output of the unversioned ones and moves the result into
 * place. The recorder hooks that rebuild into the engine's render stage for as long as it lives.
 */
#include "platform/render/frame_draw_list.h"

#include <map>
#include <optional>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace platform::render {
namespace {

struct Entry {
  FrameDrawList::Source source;
  FrameDrawList::Version version;
  std::optional<std::uint64_t> built;  // the version its cached commands were made at
  std::vector<DrawCommand> cached;
};

struct State {
  // Ids only grow while sources exist, so key order is the order of adding.
  std::map<std::size_t, Entry> sources;
  std::size_t nextId = 1;
  bool stale = true;  // sources were added or removed since the last rebuild
  std::vector<DrawCommand> commands;
};

State& state() {
  static State s;
  return s;
}

// One faulty source must not blank the whole frame.
bool RunSource(const FrameDrawList::Source& source, std::vector<DrawCommand>& out) {
  try {
    source(out);
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(e);
    // Commands added before the throw stay in `out` and are still drawn.
    return false;
  }
}

}  // namespace

std::size_t FrameDrawList::AddSource(Source source, Version version) {
  std::size_t id = state().nextId++;
  state().sources.emplace(id, Entry{std::move(source), std::move(version), std::nullopt, {}});
  state().stale = true;
  return id;
}

void FrameDrawList::RemoveSource(std::size_t id) {
  if (state().sources.erase(id) > 0) state().stale = true;
}

const std::vector<DrawCommand>& FrameDrawList::commands() {
  return state().commands;
}

void FrameDrawList::Rebuild() {
  State& s = state();
  bool changed = s.stale;
  for (auto& [id, entry] : s.sources) {
    if (!entry.version) {
      changed = true;
      continue;
    }
    std::uint64_t now = entry.version();
    // An empty `built` equals no number, so a source that is new or threw last time always runs.
    if (entry.built == now) continue;
    entry.cached.clear();
    entry.built = RunSource(entry.source, entry.cached) ? std::optional(now) : std::nullopt;
    changed = true;
  }
  if (!changed) return;
  // Built aside, so a source that reads commands() while running still sees the previous list.
  std::vector<DrawCommand> commands;
  for (auto& [id, entry] : s.sources) {
    if (entry.version) {
      commands.insert(commands.end(), entry.cached.begin(), entry.cached.end());
    } else {
      RunSource(entry.source, commands);
    }
  }
  s.commands = std::move(commands);
  s.stale = false;
}

void FrameDrawList::Reset() {
  state() = State{};
}

DrawListRecorder::DrawListRecorder(Engine& engine)
    : engine_(engine), hook_(engine.AddStageHook(FrameStage::Render, [] { FrameDrawList::Rebuild(); })) {}

DrawListRecorder::~DrawListRecorder() {
  // Only the address is compared first; engine_ is not used once another engine, or none, is
  // current.
  if (Engine::current() == &engine_) engine_.RemoveStageHook(hook_);
}

}  // namespace platform::render
