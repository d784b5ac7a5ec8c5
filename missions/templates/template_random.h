#pragma once
// The one generator that serves every draw of a chain tool's command, in the order the command makes
// them: seeding it again repeats the command's result.

#include <optional>

#include "platform/engine/random.h"

namespace hollin {

class ITemplateRandom {
 public:
  virtual ~ITemplateRandom() = default;

  virtual void InitState(int seed) = 0;
  // Uniform in [0, count); 0 when count is 0 or less.
  virtual int Range(int count) = 0;
  // Uniform in [0, 1], both ends included.
  virtual float Value() = 0;
  // Uniform in [0, max], both ends included; one draw, as Value.
  float Range(float max) { return Value() * max; }
};

// On platform::SubtractiveRng, so that a seed gives the same draws on every build and platform.
class SubtractiveTemplateRandom : public ITemplateRandom {
 public:
  void InitState(int seed) override;
  int Range(int count) override;
  float Value() override;
  using ITemplateRandom::Range;

 private:
  platform::SubtractiveRng& Generator();

  // Seeded by the first InitState; a draw before it starts from seed 0.
  std::optional<platform::SubtractiveRng> rng_;
};

}  // namespace hollin
