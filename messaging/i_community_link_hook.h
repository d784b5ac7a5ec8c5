#pragma once
// The community link (a reward popup or the link itself). Installed by its command's owner once it
// exists; until then a tap on a community button does nothing.

namespace hollin {

class ICommunityLinkHook {
 public:
  virtual ~ICommunityLinkHook() = default;
  virtual void HandleDiscordButtonTapped() {}
};

}  // namespace hollin
