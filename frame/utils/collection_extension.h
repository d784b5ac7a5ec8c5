#pragma once
// Sequence and dictionary helpers shared by every subsystem.

#include <cstddef>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/utils/option.h"
#include "frame/utils/shuffled_sequence.h"
#include "platform/engine/random.h"

namespace hollin {

inline constexpr const char* DUPLICATE_KEY_MESSAGE = "An item with the same key has already been added.";
inline constexpr const char* EMPTY_SEQUENCE_MESSAGE = "Sequence contains no elements";

class CollectionExtension {
 public:
  template <std::ranges::input_range R, class Predicate>
  static Option<std::ranges::range_value_t<R>> FindFirst(R&& sequence, Predicate&& predicate) {
    for (auto&& element : sequence) {
      if (predicate(element)) return Option<std::ranges::range_value_t<R>>::Some(element);
    }
    return Option<std::ranges::range_value_t<R>>::None();
  }

  template <std::ranges::input_range R, class Action>
  static void ForEach(R&& sequence, Action&& action) {
    for (auto&& element : sequence) action(element);
  }

  // The index of the first match, or 0 when nothing matches (not -1): the tutorial deck relies on
  // falling back to its first page. Do not use where "not found" must be told apart.
  template <std::ranges::input_range R, class Predicate>
  static int FindIndex(R&& sequence, Predicate&& predicate) {
    int index = 0;
    for (auto&& element : sequence) {
      if (predicate(element)) return index;
      ++index;
    }
    return 0;
  }

  // One element, all equally likely, drawn with a new generator: seeded with `seed`, or from the clock
  // for -1. Throws for an empty sequence.
  template <std::ranges::input_range R>
  static std::ranges::range_value_t<R> Random(R&& sequence, int seed = -1) {
    auto elements = ToVector(sequence);
    if (elements.empty()) throw std::invalid_argument(EMPTY_SEQUENCE_MESSAGE);
    platform::Rng rng = seed == -1 ? platform::Rng() : platform::Rng(seed);
    return elements[static_cast<std::size_t>(rng.Next(0, static_cast<int>(elements.size())))];
  }

  // A lazy shuffle drawing from a new clock-seeded generator; the source is not changed.
  template <std::ranges::input_range R>
  static ShuffledSequence<std::ranges::range_value_t<R>, platform::Rng> Shuffle(R&& sequence) {
    return {ToVector(sequence), std::make_unique<platform::Rng>()};
  }

  // A lazy shuffle drawing from `generator` (see ShuffledSequence); the source is not changed.
  template <std::ranges::input_range R, class Generator>
  static ShuffledSequence<std::ranges::range_value_t<R>, Generator> Shuffle(R&& sequence,
                                                                            Generator& generator) {
    return {ToVector(sequence), generator};
  }

  // One element of a weighted draw: r uniform in [0, 1) from `generator`, then the first element whose
  // running weight total reaches sum * r. Elements of weight 0 or less are never drawn, not even when
  // r is 0; a sequence without positive weight gives none.
  template <std::ranges::input_range R, class Weight, class Generator>
  static Option<std::ranges::range_value_t<R>> RandomElementByWeight(R&& sequence, Weight&& weight,
                                                                     Generator& generator) {
    using T = std::ranges::range_value_t<R>;
    std::vector<T> elements = ToVector(sequence);
    std::vector<float> weights;
    weights.reserve(elements.size());
    float sum = 0;
    for (const auto& element : elements) {
      float w = static_cast<float>(weight(element));
      weights.push_back(w);
      if (w > 0) sum += w;
    }
    if (!(sum > 0)) return Option<T>::None();
    float threshold = sum * static_cast<float>(generator.NextDouble());
    float running = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (!(weights[i] > 0)) continue;
      running += weights[i];
      last = i;
      if (running >= threshold) return Option<T>::Some(elements[i]);
    }
    // Only reached through float rounding of sum * r; the last positive element owns the top end.
    return Option<T>::Some(elements[last]);
  }

  // With `overwriteDuplicates` false the first element of a key wins, with true the last.
  template <std::ranges::input_range R, class KeySelector>
  static auto ToDictionary(R&& source, KeySelector&& keySelector, bool overwriteDuplicates) {
    using T = std::ranges::range_value_t<R>;
    using K = std::decay_t<std::invoke_result_t<KeySelector&, const T&>>;
    std::unordered_map<K, T> result;
    for (auto&& element : source) {
      K key = keySelector(element);
      if (overwriteDuplicates) {
        result.insert_or_assign(std::move(key), element);
      } else {
        result.try_emplace(std::move(key), element);
      }
    }
    return result;
  }

  // Copies every entry of `other` into `target` in enumeration order; without `overwrite` a key that
  // is already in the target throws (entries copied before it stay).
  template <class Target, class Other>
  static void AddAll(Target& target, const Other& other, bool overwrite) {
    for (const auto& [key, value] : other) {
      if (overwrite) {
        target.insert_or_assign(key, value);
      } else if (!target.try_emplace(key, value).second) {
        throw std::invalid_argument(DUPLICATE_KEY_MESSAGE);
      }
    }
  }

  // Counting dictionaries: adds `amount` to the count of `key` (a missing key counts 0) and returns
  // the new count.
  template <class Counts, class Key>
  static typename Counts::mapped_type AddCount(Counts& counts, const Key& key,
                                               typename Counts::mapped_type amount = 1) {
    auto& count = counts[key];
    count += amount;
    return count;
  }

  // The number of elements per key.
  template <std::ranges::input_range R, class KeySelector>
  static auto CountBy(R&& source, KeySelector&& keySelector) {
    using T = std::ranges::range_value_t<R>;
    using K = std::decay_t<std::invoke_result_t<KeySelector&, const T&>>;
    std::unordered_map<K, int> counts;
    for (auto&& element : source) ++counts[keySelector(element)];
    return counts;
  }

 private:
  template <class R>
  static std::vector<std::ranges::range_value_t<R>> ToVector(R&& sequence) {
    std::vector<std::ranges::range_value_t<R>> buffer;
    if constexpr (std::ranges::sized_range<R>) buffer.reserve(std::ranges::size(sequence));
    for (auto&& element : sequence) buffer.push_back(element);
    return buffer;
  }
};

// Some callers know the weighted draw under this name; it is the same function.
class EnumerableExtensions {
 public:
  template <std::ranges::input_range R, class Weight, class Generator>
  static Option<std::ranges::range_value_t<R>> RandomElementByWeight(R&& sequence, Weight&& weight,
                                                                     Generator& generator) {
    return CollectionExtension::RandomElementByWeight(std::forward<R>(sequence), std::forward<Weight>(weight),
                                                      generator);
  }
};

}  // namespace hollin
