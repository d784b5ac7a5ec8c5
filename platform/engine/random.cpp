/*
 * Draws pseudo-random numbers with two algorithms. Random and Rng run the same four-word step,
 * Random on one shared state and Rng on a state of its own, and their integer ranges reject some
 * draws to stay unbiased. SubtractiveRng works on a table of 55 numbers that its constructor fills
 * and each draw rewrites. A result depends on the seed and on the draws made before it, so an
 * added or dropped draw shifts what follows.
 */
#include "platform/engine/random.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace platform {

namespace {

// splitmix64 spreads a seed over the whole state so that close seeds give unrelated sequences.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

// xoshiro256**.
uint64_t Step(uint64_t (&s)[4]) {
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

void Seed(uint64_t (&s)[4], uint64_t seed) {
  // The seed is a local copy that SplitMix advances for each word. The four words differ, so the
  // state is never all zero, which Step could not leave.
  for (auto& word : s) word = SplitMix(seed);
}

// Uniform in [0, range) without modulo bias.
uint64_t Below(uint64_t (&s)[4], uint64_t range) {
  // 2^64 mod range: the number of low values to reject so that each remainder is equally likely.
  // For range 10 it is 6, so an x of 0 to 5 is drawn again. A range of 0 would divide by zero;
  // RangeOf returns before that.
  uint64_t threshold = (0 - range) % range;
  for (;;) {
    uint64_t x = Step(s);
    if (x >= threshold) return x % range;
  }
}

uint64_t ClockSeed() {
  static std::atomic<uint64_t> counter{0};
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(wall) << 1) ^
         (counter.fetch_add(1) * 0xD1B54A32D192ED03ull);
}

uint64_t (&Shared())[4] {
  static uint64_t state[4];
  static bool seeded = [] {
    Seed(state, ClockSeed());
    return true;
  }();
  (void)seeded;
  return state;
}

int RangeOf(uint64_t (&s)[4], int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since INT32_MIN to INT32_MAX spans 4294967295. For -3 and 4 the range is 7 and
  // the results are -3 to 3.
  uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(s, range)));
}

}  // namespace

void Random::InitState(int seed) {
  Seed(Shared(), static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}

int Random::Range(int minInclusive, int maxExclusive) {
  return RangeOf(Shared(), minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + value() * (maxInclusive - minInclusive);
}

float Random::value() {
  // 24 bits over 2^24 - 1 reach both 0 and 1 exactly.
  return static_cast<float>(Step(Shared()) >> 40) / 16777215.0f;
}

Rng::Rng() {
  Seed(state_, ClockSeed());
}

Rng::Rng(int seed) {
  // The xor gives Rng(5) another sequence than Random::InitState(5).
  Seed(state_, static_cast<uint64_t>(static_cast<uint32_t>(seed)) ^ 0x5DEECE66Dull);
}

uint64_t Rng::NextBits() {
  return Step(state_);
}

int Rng::Next() {
  return static_cast<int>(Below(state_, 2147483647u));
}

int Rng::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive) throw std::invalid_argument("Rng::Next: min is greater than max");
  return RangeOf(state_, minInclusive, maxExclusive);
}

double Rng::NextDouble() {
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

namespace {
constexpr int32_t SUBTRACTIVE_MAX = 2147483647;
constexpr int32_t SUBTRACTIVE_SEED = 161803398;

// The generator's arithmetic wraps at 32 bits, as its reference form does.
int32_t WrapSub(int32_t a, int32_t b) {
  // Signed overflow is undefined, so the subtraction is done unsigned: INT32_MIN minus 1 gives
  // 2147483647.
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

SubtractiveRng::SubtractiveRng(int seed) {
  // INT32_MIN cannot be negated in 32 bits. Seeds 5 and -5 give the same sequence.
  const int32_t subtraction = seed == INT32_MIN ? SUBTRACTIVE_MAX : (seed < 0 ? -seed : seed);
  int32_t mj = WrapSub(SUBTRACTIVE_SEED, subtraction);
  seeds_[0] = 0;
  seeds_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once: 21, 42, 8
    // and so on. Slot 0 is never read.
    const int ii = (21 * i) % 55;
    seeds_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapSub(mk, -SUBTRACTIVE_MAX);
    mj = seeds_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      // Works in place and in order: from i = 25 on, the other slot (1 for i = 25) was already
      // changed in this round.
      seeds_[i] = WrapSub(seeds_[i], seeds_[1 + (i + 30) % 55]);
      if (seeds_[i] < 0) seeds_[i] = WrapSub(seeds_[i], -SUBTRACTIVE_MAX);
    }
  }
}

int32_t SubtractiveRng::Sample() {
  if (++next_ >= 56) next_ = 1;
  if (++nextP_ >= 56) nextP_ = 1;
  // Negative differences are raised by 2147483647, so 5 - 9 becomes 2147483643. The result goes
  // back into the table and feeds later draws.
  int32_t value = WrapSub(seeds_[next_], seeds_[nextP_]);
  if (value == SUBTRACTIVE_MAX) --value;
  if (value < 0) value = WrapSub(value, -SUBTRACTIVE_MAX);
  seeds_[next_] = value;
  return value;
}

int SubtractiveRng::Next() {
  return Sample();
}

double SubtractiveRng::NextDouble() {
  return Sample() * (1.0 / SUBTRACTIVE_MAX);
}

int SubtractiveRng::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive) throw std::invalid_argument("SubtractiveRng::Next: min is above max");
  const int64_t range = static_cast<int64_t>(maxExclusive) - minInclusive;
  // With bounds 10 and 20 a sample of 0.37 gives 10 + 3 = 13. Equal bounds still use up one draw,
  // unlike in Rng::Next.
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextDouble() * static_cast<double>(range)));
}

}  // namespace platform
