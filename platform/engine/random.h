#pragma once
// Pseudo-random numbers. Both generators are deterministic for a seed (tests and layouts that must
// look the same every time rely on it); neither is fit for secrets.

#include <cstdint>

namespace platform {

// The engine's one shared generator, used from the main thread. Seeded from the clock at start-up
// until InitState is called.
class Random {
 public:
  static void InitState(int seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends included.
  static float value();
};

// A seeded source owned by its user (one per inventory, per effect, per command).
class Rng {
 public:
  // Seeded from the clock; two made at the same instant still differ.
  Rng();
  explicit Rng(int seed);

  // Uniform in [0, 2147483647).
  int Next();
  // Uniform in [minInclusive, maxExclusive); minInclusive when they are equal. Throws
  // std::invalid_argument when min > max.
  int Next(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  double NextDouble();

 private:
  uint64_t NextBits();

  uint64_t state_[4];
};

// Knuth's subtractive generator in its common seeded form: the same seed gives the same numbers on
// every build and platform, so orders saved as a seed (a piggy bank's items) never change.
class SubtractiveRng {
 public:
  explicit SubtractiveRng(int seed);

  // Uniform in [0, 2147483647).
  int Next();
  // minInclusive + truncate(sample * (maxExclusive - minInclusive)); minInclusive when they are equal.
  // Throws std::invalid_argument when min > max.
  int Next(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  double NextDouble();

 private:
  int32_t Sample();

  int32_t seeds_[56];
  int next_ = 0;
  int nextP_ = 21;
};

}  // namespace platform
