#pragma once
// A custom mission property that can hide the mission's card.

namespace hollin {

class IMission;

class IMissionCardIgnoreProperty {
 public:
  virtual ~IMissionCardIgnoreProperty() = default;
  virtual bool IsMissionCardIgnored(const IMission& mission) const = 0;
};

}  // namespace hollin
