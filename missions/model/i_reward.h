#pragma once
// A reward granted by the reward service. Setting an amount of a reward that counts whole units
// truncates it.

#include <string>

#include "platform/engine/asset_refs.h"

namespace hollin {

class IReward {
 public:
  virtual ~IReward() = default;
  virtual double Amount() const = 0;
  virtual void SetAmount(double amount) = 0;
  // The icon shown for it; empty when there is none.
  virtual platform::SpriteReference Sprite() const = 0;
  virtual std::string Label() const = 0;
  virtual std::string Id() const = 0;
};

// A reward whose granting code names where it came from; the name becomes the action tag of the
// currency change it causes.
class IRewardSourceProvider {
 public:
  virtual ~IRewardSourceProvider() = default;
  virtual const std::string& RewardSource() const = 0;
  virtual void SetRewardSource(std::string source) = 0;
};

}  // namespace hollin
