#pragma once
// A generator's output sequence, parsed from its definition text.
//
// Grammar (white space is allowed between tokens):
//   sequence := element (',' element)*
//   element  := id ':' count | '(' sequence ')' ':' count
//   id       := one or more characters other than white space and ( ) , :
//   count    := a whole number ≥ 0
// One pass yields the elements in order, each `count` times; a group repeats its whole inner pass, so
// "(a:1,b:2):2" yields a b b a b b. A blank text is the empty sequence. The generator's draw index walks
// the pass (IdAt), wrapping at its end.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "merge_engine/sequences/engine_sub_module.h"

namespace hollin {

class ItemSequenceFormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class ItemSequence : public IEngineSubModule {
 public:
  // Parses the definition (throws ItemSequenceFormatError naming the text and the position).
  void Initialize(const std::string& definition) override;
  ItemSequence& Init(const std::string& definition) {
    Initialize(definition);
    return *this;
  }

  // The distinct ids the sequence can yield, in order of first appearance.
  const std::vector<std::string>& GetItemConfigIds() const { return ids_; }
  // How often the id comes up in one pass, nested repetitions multiplied; 0 for an unknown id.
  int IdWeight(std::string_view id) const;
  // Draws per pass, at least 1.
  int SequenceSize() const { return total_ > 0 ? static_cast<int>(total_) : 1; }
  // The id drawn at `index` of the pass (taken modulo the pass); empty for the empty sequence.
  const std::string& IdAt(int64_t index) const;

 private:
  struct Element {
    std::string id;                 // set for a single id
    std::vector<Element> children;  // set for a group
    int64_t count = 0;
    int64_t innerSize = 1;  // draws of one repetition
    int64_t Size() const { return innerSize * count; }
  };
  class Parser;

  std::vector<Element> elements_;
  std::vector<std::string> ids_;
  std::vector<int64_t> weights_;
  int64_t total_ = 0;
};

}  // namespace hollin
