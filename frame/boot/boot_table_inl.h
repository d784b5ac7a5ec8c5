#pragma once

#include "frame/services/register_service_command.h"

namespace hollin {

template <class T>
BootEntry ServiceEntry(std::string name) {
  return BootEntry{std::move(name), BootEntryKind::Service,
                   [] { return std::make_shared<RegisterServiceCommand<T>>(); }};
}

}  // namespace hollin
