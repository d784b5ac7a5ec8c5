#pragma once
// Where the daily mission generator's chance comes from. Every generation asks the factory for a fresh
// source and for the id numbers of its records; the game's factory seeds each source from the clock and
// takes the id numbers from new random GUIDs, so nothing is reproducible. Tests hand in a scripted
// factory and pin each draw.

#include <cstdint>
#include <memory>

#include "platform/engine/random.h"

namespace hollin {

class IMissionRandom {
 public:
  virtual ~IMissionRandom() = default;
  // Uniform in [minInclusive, maxExclusive); minInclusive when they are equal.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // A draw of [0, 2147483647) over 2147483647, as a float.
  virtual float Range01() = 0;
};

class IMissionRandomFactory {
 public:
  virtual ~IMissionRandomFactory() = default;
  virtual std::unique_ptr<IMissionRandom> NewRandom() = 0;
  // A non-negative number for an id; each call a new one.
  virtual uint32_t NewIdNumber() = 0;
};

class ClockSeededMissionRandom final : public IMissionRandom {
 public:
  int Range(int minInclusive, int maxExclusive) override;
  float Range01() override;

 private:
  platform::Rng rng_;
};

class GameMissionRandomFactory final : public IMissionRandomFactory {
 public:
  std::unique_ptr<IMissionRandom> NewRandom() override {
    return std::make_unique<ClockSeededMissionRandom>();
  }
  uint32_t NewIdNumber() override;
};

}  // namespace hollin
