#pragma once

#include <memory>
#include <string>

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

}  // namespace hollin
