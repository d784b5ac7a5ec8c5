/*
 * Turns rows and the order they ask for into the two entry lists of a boot. Adding and chaining
 * only record names; Order resolves them, so a constraint that cannot hold shows up when a list is
 * read, not when the row is added. One process-wide state holds the composition, its cached table,
 * and the fills and insertions. Entries and LoadingCompleteEntries order the cached table with the
 * caller's steps, then apply the extensions to that fresh copy. Fill and the inserts check names
 * against the current composition, so the composition has to be set before them.
 */
#include "frame/boot/boot_table.h"

#include <algorithm>
#include <optional>
#include <queue>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/engine/text/format.h"

namespace hollin {

namespace {

enum class Placement { Before, After };

// Kept by anchor name rather than by position, because both lists are built anew on each read.
struct Insertion {
  std::string anchor;
  Placement placement;
  BootEntry entry;
};

struct Process {
  BootTable::Composition composition;
  // The composition's table, made once: its rows are fixed once the composition is set, and a boot
  // reads both lists.
  std::optional<BootTable> composed;
  std::vector<std::pair<std::string, BootEntry>> fills;
  std::vector<Insertion> insertions;
};

// Built on first use, so it is ready even when called from another file's static initialiser.
Process& TheProcess() {
  static Process process;
  return process;
}

// The returned reference holds until SetComposition drops the cached table.
const BootTable& ComposedTable() {
  Process& process = TheProcess();
  if (!process.composed) process.composed.emplace(BootTable::Composed());
  return *process.composed;
}

const char* ListName(BootTable::List list) {
  return list == BootTable::List::Boot ? "boot" : "loading-complete";
}

std::vector<BootEntry>::iterator FindEntry(std::vector<BootEntry>& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const BootEntry& entry) { return entry.name == name; });
}

// Fills first (they keep the row's place), then insertions in the order they were made.
void ApplyExtensions(std::vector<BootEntry>& entries) {
  const Process& process = TheProcess();
  for (const auto& [slot, entry] : process.fills) {
    auto found = FindEntry(entries, slot);
    // A fill meant for the other list finds nothing here and is skipped.
    if (found != entries.end() && found->kind == BootEntryKind::Slot) *found = entry;
  }
  for (const auto& insertion : process.insertions) {
    auto found = FindEntry(entries, insertion.anchor);
    if (found == entries.end()) continue;
    // Each insertion lands directly beside its anchor: after A, inserting X then Y gives A, Y, X,
    // while before A the same calls give X, Y, A.
    entries.insert(insertion.placement == Placement::Before ? found : found + 1, insertion.entry);
  }
}

// Every entry of both lists with the extensions applied, for the checks of Fill and Insert.
std::vector<BootEntry> AllEntries() {
  // Empty steps are enough, since only names and kinds are read and no command is made. Passing
  // true keeps the development rows, so an anchor that another build leaves out is accepted here
  // and skipped by ApplyExtensions there.
  std::vector<BootEntry> all = BootTable::Entries({}, true);
  for (auto& entry : BootTable::LoadingCompleteEntries({})) all.push_back(std::move(entry));
  return all;
}

void Insert(std::string_view anchor, Placement placement, BootEntry entry) {
  std::vector<BootEntry> all = AllEntries();
  if (FindEntry(all, anchor) == all.end()) {
    throw std::invalid_argument(platform::Format("No boot entry named '{0}'", anchor));
  }
  TheProcess().insertions.push_back(Insertion{std::string(anchor), placement, std::move(entry)});
}

}  // namespace

BootTable::Row& BootTable::Row::RightAfter(std::string_view name) {
  table_->rows_[index_].rightAfter = std::string(name);
  return *this;
}

BootTable::Row& BootTable::Row::InLoadingComplete() {
  table_->rows_[index_].list = List::LoadingComplete;
  return *this;
}

BootTable::Row& BootTable::Row::DevelopmentOnly() {
  table_->rows_[index_].developmentOnly = true;
  return *this;
}

void BootTable::Row::AddAfter(std::string_view name) {
  table_->rows_[index_].after.emplace_back(name);
}

BootTable::Row BootTable::Add(BootEntry entry) {
  rows_.push_back(RowData{std::move(entry), nullptr, {}, {}, List::Boot, false});
  // Row keeps an index, not a pointer to the row, because a later push_back may move the rows.
  return Row(*this, rows_.size() - 1);
}

BootTable::Row BootTable::AddSlot(std::string_view name) {
  return Add(BootEntry{std::string(name), BootEntryKind::Slot, nullptr});
}

BootTable::Row BootTable::AddStep(std::string_view name, std::function<BootEntry(const BootSteps&)> make) {
  // This entry only holds the name for ordering; Order returns what the step makes in its place.
  Row row = Add(BootEntry{std::string(name), BootEntryKind::Command, nullptr});
  rows_.back().step = std::move(make);
  return row;
}

std::vector<std::string> BootTable::Names() const {
  std::vector<std::string> names;
  for (const RowData& row : rows_) names.push_back(row.entry.name);
  return names;
}

std::vector<std::string> BootTable::UnlistedNames() const {
  std::set<std::string> listed;
  for (const RowData& row : rows_) listed.insert(row.entry.name);
  std::vector<std::string> unlisted;
  for (const RowData& row : rows_) {
    std::vector<std::string> named = row.after;
    if (!row.rightAfter.empty()) named.push_back(row.rightAfter);
    for (const std::string& name : named) {
      // The linear search keeps the names in the order they are first mentioned, without repeats.
      if (!listed.count(name) && std::find(unlisted.begin(), unlisted.end(), name) == unlisted.end())
        unlisted.push_back(name);
    }
  }
  return unlisted;
}

std::vector<BootEntry> BootTable::Order(List list, const BootSteps& steps, bool developmentBuild) const {
  std::unordered_map<std::string_view, std::size_t> byName;
  byName.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The keys are views into rows_, which this const method leaves unchanged.
    if (!byName.emplace(rows_[i].entry.name, i).second) {
      throw std::logic_error(platform::Format("The boot row '{0}' is added twice", rows_[i].entry.name));
    }
  }

  // The rows of this list, each with the rows of this list it waits for.
  std::vector<std::size_t> members;
  std::vector<std::vector<std::size_t>> waitsFor(rows_.size());
  // The row each row must come right after, when it is one of this list.
  std::vector<std::optional<std::size_t>> rightAfterRow(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const RowData& row = rows_[i];
    if (row.list != list) continue;
    members.push_back(i);
    auto waitFor = [&](std::string_view name) {
      auto found = byName.find(name);
      // An unlisted name adds no wait. For a loading-complete row, a boot row adds none either, as
      // the boot queue has run by then.
      if (found == byName.end()) return;
      const RowData& earlier = rows_[found->second];
      if (earlier.list == list) {
        waitsFor[i].push_back(found->second);
        if (name == row.rightAfter) rightAfterRow[i] = found->second;
      } else if (list == List::Boot) {
        throw std::logic_error(platform::Format(
            "The boot row '{0}' must come after '{1}', which runs in the loading-complete batch",
            row.entry.name, name));
      }
    };
    for (const std::string& name : row.after) waitFor(name);
    if (!row.rightAfter.empty()) waitFor(row.rightAfter);
  }

  // Rows free to go leave in the order added; the row right after the one just placed goes first. Each
  // row counts the rows it still waits for, so a placement looks only at the rows that wait for it.
  std::vector<std::size_t> order;
  std::vector<bool> placed(rows_.size(), false);
  std::vector<std::size_t> unplacedEarlier(rows_.size(), 0);
  std::vector<std::vector<std::size_t>> waitedForBy(rows_.size());
  std::vector<std::vector<std::size_t>> rightAfterBy(rows_.size());
  // Rows ready to go, lowest (first added) on top; a row placed since it was pushed is skipped.
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> freeRows;
  for (std::size_t i : members) {
    // A name given to both After and RightAfter is counted twice here and taken off twice below,
    // so the count still reaches zero.
    unplacedEarlier[i] = waitsFor[i].size();
    for (std::size_t earlier : waitsFor[i]) waitedForBy[earlier].push_back(i);
    if (rightAfterRow[i]) rightAfterBy[*rightAfterRow[i]].push_back(i);
    if (waitsFor[i].empty()) freeRows.push(i);
  }
  auto ready = [&](std::size_t i) { return !placed[i] && unplacedEarlier[i] == 0; };
  while (order.size() < members.size()) {
    std::optional<std::size_t> next;
    if (!order.empty()) {
      // With A, B and C added in that order and C right after A, placing A makes C ready, so C
      // passes B: A, C, B.
      for (std::size_t i : rightAfterBy[order.back()]) {
        if (ready(i)) {
          next = i;
          break;
        }
      }
    }
    if (!next) {
      while (!freeRows.empty() && placed[freeRows.top()]) freeRows.pop();
      if (!freeRows.empty()) next = freeRows.top();
    }
    // No ready row while some are still unplaced means a cycle, so this search always finds an
    // unplaced pair and throws before next is read.
    if (!next) {
      for (std::size_t i : members) {
        if (placed[i]) continue;
        for (std::size_t earlier : waitsFor[i]) {
          if (!placed[earlier]) {
            throw std::logic_error(platform::Format("The {0} rows '{1}' and '{2}' wait for each other",
                                                    ListName(list), rows_[i].entry.name,
                                                    rows_[earlier].entry.name));
          }
        }
      }
    }
    placed[*next] = true;
    order.push_back(*next);
    for (std::size_t later : waitedForBy[*next]) {
      // A row is pushed at most once, when its last wait ends, so nothing on the heap can be
      // chosen too early.
      if (--unplacedEarlier[later] == 0 && !placed[later]) freeRows.push(later);
    }
  }

  // Placement only prefers right-after rows, so the result is checked: with C and D both right
  // after A, C takes the place and D throws.
  for (std::size_t position = 0; position < order.size(); ++position) {
    const RowData& row = rows_[order[position]];
    if (row.rightAfter.empty()) continue;
    auto found = byName.find(row.rightAfter);
    if (found == byName.end() || rows_[found->second].list != list) continue;
    if (position == 0 || order[position - 1] != found->second) {
      throw std::logic_error(
          platform::Format("The boot row '{0}' must come right after '{1}'", row.entry.name, row.rightAfter));
    }
  }

  std::vector<BootEntry> entries;
  entries.reserve(order.size());
  for (std::size_t i : order) {
    const RowData& row = rows_[i];
    // Left out only after the checks, so a constraint that involves a development row is verified
    // in the other builds too.
    if (row.developmentOnly && !developmentBuild) continue;
    entries.push_back(row.step ? row.step(steps) : row.entry);
  }
  return entries;
}

void BootTable::SetComposition(Composition compose) {
  Process& process = TheProcess();
  process.composition = std::move(compose);
  // The next read composes again; fills and insertions stay as they are.
  process.composed.reset();
}

BootTable BootTable::Composed() {
  BootTable table;
  // A composition takes the place of the frame's rows, so it has to add them itself through
  // AddFrameBootEntries.
  if (const Composition& compose = TheProcess().composition) {
    compose(table);
  } else {
    AddFrameBootEntries(table);
  }
  return table;
}

std::vector<BootEntry> BootTable::Entries(const BootSteps& steps, bool developmentBuild) {
  auto entries = ComposedTable().Order(List::Boot, steps, developmentBuild);
  ApplyExtensions(entries);
  return entries;
}

std::vector<BootEntry> BootTable::LoadingCompleteEntries(const BootSteps& steps) {
  auto entries = ComposedTable().Order(List::LoadingComplete, steps, true);
  ApplyExtensions(entries);
  return entries;
}

void BootTable::Fill(std::string_view slot, BootEntry entry) {
  const BootTable& table = ComposedTable();
  // The order without extensions is searched, so a slot filled before is still seen as a slot and
  // reaches the "filled already" error. It also means that a slot which was itself inserted cannot
  // be filled.
  std::vector<BootEntry> all = table.Order(List::Boot, {}, true);
  for (auto& complete : table.Order(List::LoadingComplete, {}, true)) all.push_back(std::move(complete));
  auto found = FindEntry(all, slot);
  if (found == all.end() || found->kind != BootEntryKind::Slot) {
    throw std::invalid_argument(platform::Format("No boot slot named '{0}'", slot));
  }
  auto& fills = TheProcess().fills;
  if (std::any_of(fills.begin(), fills.end(), [&](const auto& fill) { return fill.first == slot; })) {
    throw std::logic_error(platform::Format("The boot slot '{0}' is filled already", slot));
  }
  fills.emplace_back(std::string(slot), std::move(entry));
}

void BootTable::InsertBefore(std::string_view anchor, BootEntry entry) {
  Insert(anchor, Placement::Before, std::move(entry));
}

void BootTable::InsertAfter(std::string_view anchor, BootEntry entry) {
  Insert(anchor, Placement::After, std::move(entry));
}

// The composition and its cached table stay.
void BootTable::ClearExtensions() {
  TheProcess().fills.clear();
  TheProcess().insertions.clear();
}

}  // namespace hollin
