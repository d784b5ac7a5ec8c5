#pragma once
// The my-city button of the mission info screen is the town's: shown for an area-unlock mission in
// progress, it takes the screen to the city popup. The screen's button row calls it through this hook;
// installed with Hook<IMissionInfoMyCityButtonHook>::Set by the town once it exists, until then no
// button shows.

#include <memory>

namespace hollin {

class IMission;

class IMissionInfoMyCityButtonHook {
 public:
  virtual ~IMissionInfoMyCityButtonHook() = default;
  virtual void Setup(const std::shared_ptr<IMission>& /*mission*/) {}
  virtual void Unregister() {}
};

}  // namespace hollin
