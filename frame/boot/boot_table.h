#pragma once
// The boot order as rows. Every folder adds the rows it owns (its services, commands and scenes)
// through one entry point of its own, and each row names the rows it must come after; the app lists
// the entry points (SetComposition). Composing orders every row after all the rows it names that are
// listed, the rows free to go in the order they were added, and checks the result once: a row added
// twice, a cycle, a right-after that cannot hold, or a boot row that names a row of the later batch
// throws, naming both rows. A name no listed row has is a neighbour not built yet and is skipped.
//
// A row whose owner is not built yet is a slot that does nothing; its owner replaces it with the real
// row in its own entry point (or fills it, Fill). Entries no row foresees go next to a named entry
// with InsertBefore / InsertAfter (tests, tools).
//
// Every entry runs guarded: an exception (a service whose Start throws) goes to the engine log, which
// opens the error screen outside development builds, and the boot goes on.

#include <cstddef>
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

  // Which queue a row runs in: the boot queue, or the batch queued once it has run.
  enum class List { Boot, LoadingComplete };

  // A row just added; its order is stated by chaining on it.
  class Row {
   public:
    // Runs after each of these rows (when listed).
    template <class... Names>
    Row& After(const Names&... names) {
      (AddAfter(std::string_view(names)), ...);
      return *this;
    }
    // Runs right after this row (when both are listed).
    Row& RightAfter(std::string_view name);
    // Runs in the loading-complete batch.
    Row& InLoadingComplete();
    // Left out of the other builds.
    Row& DevelopmentOnly();

   private:
    friend class BootTable;
    Row(BootTable& table, std::size_t index) : table_(&table), index_(index) {}
    void AddAfter(std::string_view name);

    BootTable* table_;
    std::size_t index_;
  };

  Row Add(BootEntry entry);
  Row AddSlot(std::string_view name);
  template <class T>
  Row AddService(std::string name);
  template <class T>
  Row AddCommand(std::string name);
  // Loads the controller's scene (named after it), shown or hidden.
  template <class TController>
  Row AddScene(bool shouldShow);
  // One of the boot controller's own steps, made from its steps at each boot.
  Row AddStep(std::string_view name, std::function<BootEntry(const BootSteps&)> make);

  // The composed order of one list; throws std::logic_error when the rows' constraints cannot hold.
  std::vector<BootEntry> Order(List list, const BootSteps& steps, bool developmentBuild) const;
  // Every row's name, both lists, in the order added.
  std::vector<std::string> Names() const;
  // The names rows must come after that no row has (neighbours not listed); none once every folder's
  // rows are composed.
  std::vector<std::string> UnlistedNames() const;

  // The game's rows, listed by the app; without one only the frame's own rows run.
  using Composition = std::function<void(BootTable&)>;
  static void SetComposition(Composition compose);
  // The composed table of this process.
  static BootTable Composed();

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

 private:
  struct RowData {
    BootEntry entry;
    std::function<BootEntry(const BootSteps&)> step;
    std::vector<std::string> after;
    std::string rightAfter;
    List list = List::Boot;
    bool developmentOnly = false;
  };

  std::vector<RowData> rows_;
};

// The frame's own rows: the first services, the time provider, the boot controller's steps, the
// spinner and the end of the loading-complete batch.
void AddFrameBootEntries(BootTable& table);

}  // namespace hollin

#include "frame/boot/boot_table_inl.h"
