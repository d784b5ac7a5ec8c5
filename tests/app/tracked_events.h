#pragma once
// A tracking double that writes the events of the names it listens for as one line each:
// "name key=value key=value", parameters in their order.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/hooks/frame_hooks.h"

namespace hollin::testing {

struct TrackedEvents final : ITrackingHook {
  explicit TrackedEvents(std::vector<std::string> listened) : names(std::move(listened)) {}
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    if (std::find(names.begin(), names.end(), name) == names.end()) return;
    std::string line(name);
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    events.push_back(line);
  }
  std::vector<std::string> names;
  std::vector<std::string> events;
};

}  // namespace hollin::testing
