/*
 * Keeps the one registry behind the static Services calls: entries own the services, byType finds
 * them, and started lists those whose Start has completed. Add fills the first two, RunStart the
 * third, and Clear empties all three. Clear also raises generation; starts and walks compare it
 * with the value they began with, and stop once it differs.
 */
#include "frame/services/services.h"

#include <exception>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/log/log.h"
#include "platform/engine/debug.h"

namespace hollin {

using platform::async::Task;

namespace {

struct Entry {
  std::type_index type;
  std::string name;
  std::unique_ptr<IService> service;
  std::optional<Task<>> start;  // set once its start began
};

struct Registry {
  std::vector<std::unique_ptr<Entry>> entries;  // registration order
  // Points to the entries, whose addresses hold while the vector grows because each is allocated
  // on its own.
  std::unordered_map<std::type_index, Entry*> byType;
  std::vector<IService*> started;  // start order
  // Bumped by Clear: work begun before it no longer touches the registry.
  std::size_t generation = 0;
};

Registry& R() {
  static Registry registry;
  return registry;
}

Entry* FindEntry(const IService& service) {
  for (auto& entry : R().entries) {
    if (entry->service.get() == &service) return entry.get();
  }
  return nullptr;
}

Task<> RunStart(IService& service, std::size_t generation) {
  // An exception from Start leaves here, so that service never enters started and gets no frame or
  // application calls.
  co_await service.Start();
  if (R().generation != generation) co_return;
  R().started.push_back(&service);
}

std::string DisposeErrorMessage(const std::string& name, std::exception_ptr error) {
  return "Error while disposing service " + name + ": " + platform::Debug::Describe(error);
}

}  // namespace

std::string Services::NotFoundMessage(const std::string& typeName) {
  return "Service not found for type '" + typeName + "'";
}

void Services::Add(std::type_index type, std::string name, std::unique_ptr<IService> service) {
  auto& registry = R();
  if (registry.byType.contains(type)) {
    throw std::logic_error("Service of type '" + name + "' is already registered");
  }
  auto entry = std::make_unique<Entry>(Entry{type, std::move(name), std::move(service), std::nullopt});
  registry.byType.emplace(type, entry.get());
  registry.entries.push_back(std::move(entry));
}

IService* Services::Find(std::type_index type) {
  auto& registry = R();
  auto found = registry.byType.find(type);
  return found == registry.byType.end() ? nullptr : found->second->service.get();
}

Task<> Services::Start(IService& service) {
  auto& registry = R();
  Entry* entry = FindEntry(service);
  if (entry == nullptr) {
    return Task<>::FromException(
        std::make_exception_ptr(std::logic_error("Only a registered service can start")));
  }
  // A later call gets the stored task, whether running, completed or failed, instead of running
  // Start again.
  if (entry->start) return *entry->start;
  Task<> start = RunStart(service, registry.generation);
  // The start may have registered services meanwhile: look the entry up again.
  if (Entry* again = FindEntry(service)) again->start = start;
  return start;
}

Task<> Services::Start() {
  std::size_t generation = R().generation;
  // By index: services registered while one starts are started after it.
  for (std::size_t i = 0; i < R().entries.size(); ++i) {
    co_await Start(*R().entries[i]->service);
    // A Clear during the await may have been followed by new registrations, and i would then index
    // into those.
    if (R().generation != generation) co_return;
  }
}

void Services::Clear() {
  auto& registry = R();
  ++registry.generation;
  // The test comes before the decrement, so the unsigned i never wraps inside the body: three
  // entries give 2, 1, 0.
  for (std::size_t i = registry.entries.size(); i-- > 0;) {
    Entry& entry = *registry.entries[i];
    try {
      entry.service->Dispose();
    } catch (...) {
      Log::Error(DisposeErrorMessage(entry.name, std::current_exception()));
    }
  }
  // Emptied only after the Dispose calls, which can therefore still look services up; the
  // destructors run later, last registered first.
  std::vector<std::unique_ptr<Entry>> entries;
  entries.swap(registry.entries);
  registry.byType.clear();
  registry.started.clear();
  while (!entries.empty()) entries.pop_back();
}

void Services::ForEachStarted(const std::function<void(IService&)>& action) {
  auto& registry = R();
  std::size_t generation = registry.generation;
  // A copy, because an action may lead to another service being added to started; that one waits
  // for the next walk.
  std::vector<IService*> snapshot = registry.started;
  for (IService* service : snapshot) {
    // Must come before the call: after a Clear the remaining pointers of the snapshot are
    // dangling.
    if (registry.generation != generation) return;
    try {
      action(*service);
    } catch (...) {
      platform::Debug::LogException(std::current_exception());
    }
  }
}

std::size_t Services::Count() {
  return R().entries.size();
}

}  // namespace hollin
