#pragma once
// A sequence the graph computes when the caller walks it, against the player state of that moment:
// each begin() computes it anew. Callers that keep the answer copy it (ToVector).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hollin {

template <class T>
class LazySequence {
 public:
  explicit LazySequence(std::function<std::vector<T>()> compute) : compute_(std::move(compute)) {}

  typename std::vector<T>::const_iterator begin() const {
    walked_ = std::make_shared<std::vector<T>>(compute_());
    return walked_->cbegin();
  }
  // The end of the walk begin() started.
  typename std::vector<T>::const_iterator end() const {
    if (!walked_) begin();
    return walked_->cend();
  }

  std::vector<T> ToVector() const { return compute_(); }

 private:
  std::function<std::vector<T>()> compute_;
  mutable std::shared_ptr<std::vector<T>> walked_;
};

}  // namespace hollin
