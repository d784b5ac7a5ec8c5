#pragma once
// A lazily shuffled copy of a sequence (forward Fisher-Yates). Element i is drawn only when the caller
// reaches it: j = the generator's next integer in [i, count), yield buffer[j], then buffer[j] = buffer[i].
// A caller that stops early leaves the remaining draws untaken, so the generator's later numbers are
// the same as if the shuffle had never gone further. Single pass.

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace hollin {

template <class T, class Generator>
class ShuffledSequence {
 public:
  // Draws from `generator`, which must outlive the sequence.
  ShuffledSequence(std::vector<T> buffer, Generator& generator)
      : buffer_(std::move(buffer)), generator_(&generator) {}
  // Draws from its own generator.
  ShuffledSequence(std::vector<T> buffer, std::unique_ptr<Generator> generator)
      : buffer_(std::move(buffer)), owned_(std::move(generator)), generator_(owned_.get()) {}

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    iterator() = default;
    explicit iterator(ShuffledSequence* sequence) : sequence_(sequence) {}

    const T& operator*() const { return sequence_->Current(); }
    iterator& operator++() {
      sequence_->Advance();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

   private:
    bool AtEnd() const { return sequence_->Done(); }

    ShuffledSequence* sequence_ = nullptr;
  };

  iterator begin() { return iterator(this); }
  std::default_sentinel_t end() { return {}; }

 private:
  bool Done() const { return index_ >= buffer_.size(); }

  const T& Current() {
    if (!drawn_) {
      std::size_t j = static_cast<std::size_t>(
          generator_->Next(static_cast<int>(index_), static_cast<int>(buffer_.size())));
      current_.emplace(buffer_[j]);
      buffer_[j] = buffer_[index_];
      drawn_ = true;
    }
    return *current_;
  }

  // A skipped element still takes its draw, so the order of later elements does not depend on
  // whether the caller looked at this one.
  void Advance() {
    Current();
    ++index_;
    drawn_ = false;
  }

  std::vector<T> buffer_;
  std::unique_ptr<Generator> owned_;
  Generator* generator_;
  std::size_t index_ = 0;
  bool drawn_ = false;
  std::optional<T> current_;
};

}  // namespace hollin
