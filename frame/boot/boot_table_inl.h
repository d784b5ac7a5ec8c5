#pragma once
// Template members of the boot table: the entries that register a service, make a command or load a
// scene, each made anew for every boot.

#include <memory>
#include <string>

#include "frame/scenes/scene_commands.h"
#include "frame/services/register_service_command.h"

namespace hollin {

template <class T>
BootEntry ServiceEntry(std::string name) {
  return BootEntry{std::move(name), BootEntryKind::Service,
                   [] { return std::make_shared<RegisterServiceCommand<T>>(); }};
}

// A command made anew for each boot.
template <class T>
BootEntry CommandEntry(std::string name) {
  return BootEntry{std::move(name), BootEntryKind::Command, [] { return std::make_shared<T>(); }};
}

template <class T>
BootTable::Row BootTable::AddService(std::string name) {
  return Add(ServiceEntry<T>(std::move(name)));
}

template <class T>
BootTable::Row BootTable::AddCommand(std::string name) {
  return Add(CommandEntry<T>(std::move(name)));
}

template <class TController>
BootTable::Row BootTable::AddScene(bool shouldShow) {
  return Add(BootEntry{TController::Ref().sceneName, BootEntryKind::Scene,
                       [shouldShow] { return MakeLoadSceneCommand<TController>(shouldShow); }});
}

}  // namespace hollin
