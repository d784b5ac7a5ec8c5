#pragma once
// The boot order as data: the services, commands and scenes the boot queue runs, in order, and the
// loading-complete batch that follows. Every entry of the designed order is listed by name; an entry
// whose owner is not built yet is a slot that does nothing. Its owner fills it (Fill, usually from a
// static initialiser) and the next boot runs it there. Entries no slot foresees go next to a named
// entry with InsertBefore / InsertAfter.
//
// Every entry runs guarded: an exception (a service whose Start throws) goes to the engine log, which
// opens the error screen outside development builds, and the boot goes on.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/commands/i_command.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

enum class BootEntryKind { Service, Command, Scene, Slot };

struct BootEntry {
  std::string name;
  BootEntryKind kind = BootEntryKind::Command;
  // Null for a slot.
  std::function<std::shared_ptr<ICommand>()> make;
};

// `before` runs before `after`; with `adjacent`, right before it (when both are listed).
struct BootConstraint {
  std::string before;
  std::string after;
  bool adjacent = false;
};

// A boot entry that registers and starts service T.
template <class T>
BootEntry ServiceEntry(std::string name);

// What the boot controller does in its own steps.
struct BootSteps {
  std::function<void()> registerEventSystem;
  std::function<void()> onBeforeScenesLoad;
  std::function<platform::async::Task<>(platform::async::CancellationToken)> hideLoader;
  std::function<void()> gameplayActivation;
  std::function<void()> gameLoaded;
};

class BootTable {
 public:
  // Names of the frame's own steps.
  static constexpr std::string_view TIME_PROVIDER = "TimeProvider";
  static constexpr std::string_view ACTIVATE_BOOTSTRAP_TRACKING = "ActivateBootstrapTracking";
  static constexpr std::string_view REGISTER_EVENT_SYSTEM = "RegisterEventSystem";
  static constexpr std::string_view ON_BEFORE_SCENES_LOAD = "OnBeforeScenesLoad";
  static constexpr std::string_view INITIALIZE_SCENE_CONTROLLERS = "InitializeSceneControllersCommand";
  static constexpr std::string_view HIDE_LOADER = "HideLoaderCommand";
  static constexpr std::string_view GAMEPLAY_ACTIVATION = "GameplayActivation";
  static constexpr std::string_view GAME_LOADED = "GameLoaded";
  // Scenes shown only in development builds.
  static constexpr std::string_view DEBUG_SCENE = "Debug";

  // The boot queue's entries, slots included, with fills and insertions applied.
  static std::vector<BootEntry> Entries(const BootSteps& steps, bool developmentBuild);
  // The batch queued once the boot queue has run.
  static std::vector<BootEntry> LoadingCompleteEntries(const BootSteps& steps);

  // Puts the entry in the place of the slot called `slot`. Throws for a name that is no slot, or one
  // filled already.
  static void Fill(std::string_view slot, BootEntry entry);
  // Throws when the anchor names no entry of either list.
  static void InsertBefore(std::string_view anchor, BootEntry entry);
  static void InsertAfter(std::string_view anchor, BootEntry entry);
  // Drops every fill and insertion (tests).
  static void ClearExtensions();

  // The pairwise order constraints of the boot, by entry name, over both lists in run order.
  static const std::vector<BootConstraint>& Constraints();
};

}  // namespace hollin

#include "frame/boot/boot_table_inl.h"
