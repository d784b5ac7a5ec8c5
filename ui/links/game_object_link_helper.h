#pragma once
// Link names with a meaning of their own, and the one rule for a name that links nothing.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace hollin {

class GameObjectLinkHelper {
 public:
  static constexpr std::string_view UNSELECTED = "(none)";
  static constexpr std::string_view DAILY_MISSION_BOX_ITEM_REWARD_NAME = "(BoxItemReward)";

  // Empty, white space only, or "(none)": registering, unregistering, creating and destroying a linker
  // all read a name this one way, so nothing is left behind under a name that was refused.
  static bool IsUnset(std::string_view linkName) {
    return linkName == UNSELECTED || std::all_of(linkName.begin(), linkName.end(), [](char c) {
             return std::isspace(static_cast<unsigned char>(c)) != 0;
           });
  }
};

}  // namespace hollin
