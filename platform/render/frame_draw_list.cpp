#include "platform/render/frame_draw_list.h"

#include <map>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace platform::render {
namespace {

struct State {
  std::map<std::size_t, FrameDrawList::Source> sources;
  std::size_t nextId = 1;
  std::vector<DrawCommand> commands;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

std::size_t FrameDrawList::AddSource(Source source) {
  std::size_t id = state().nextId++;
  state().sources.emplace(id, std::move(source));
  return id;
}

void FrameDrawList::RemoveSource(std::size_t id) {
  state().sources.erase(id);
}

const std::vector<DrawCommand>& FrameDrawList::commands() {
  return state().commands;
}

void FrameDrawList::Rebuild() {
  std::vector<DrawCommand> commands;
  for (auto& [id, source] : state().sources) {
    // One faulty source must not blank the whole frame.
    try {
      source(commands);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  state().commands = std::move(commands);
}

void FrameDrawList::Reset() {
  state() = State{};
}

DrawListRecorder::DrawListRecorder(Engine& engine)
    : engine_(engine), hook_(engine.AddStageHook(FrameStage::Render, [] { FrameDrawList::Rebuild(); })) {}

DrawListRecorder::~DrawListRecorder() {
  if (Engine::current() == &engine_) engine_.RemoveStageHook(hook_);
}

}  // namespace platform::render
