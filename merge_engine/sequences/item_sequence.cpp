/*
 * Turns a definition text into a tree of counted elements and answers which id is drawn at a given
 * index. Initialize parses the text, checks the length of the pass and flattens the tree into
 * distinct ids with their weights. IdWeight reads those flat lists, while IdAt descends the tree,
 * so a long pass is never expanded in memory. Initialize has to run before the queries give
 * anything but the empty sequence's answers.
 */
#include "merge_engine/sequences/item_sequence.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace hollin {

namespace {

// A pass longer than this cannot be walked by an int draw index.
constexpr int64_t MAX_PASS = INT_MAX;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Anything that is not white space or grammar punctuation belongs to an id, digits and dashes
// included.
bool IsIdChar(char c) {
  return !IsSpace(c) && c != '(' && c != ')' && c != ',' && c != ':';
}

}  // namespace

// A recursive descent parser with one method per grammar rule, all advancing the shared pos_. It
// keeps only a reference to the text, which must outlive it.
class ItemSequence::Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  std::vector<Element> ParseAll() {
    SkipSpace();
    // Blank text is accepted only at the top level; an empty group "()" fails because a sequence
    // needs at least one element.
    if (pos_ == text_.size()) return {};
    std::vector<Element> elements = ParseSequence();
    SkipSpace();
    if (pos_ != text_.size()) Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
    return elements;
  }

 private:
  std::vector<Element> ParseSequence() {
    std::vector<Element> elements;
    elements.push_back(ParseElement());
    while (Accept(',')) elements.push_back(ParseElement());
    return elements;
  }

  Element ParseElement() {
    Element element;
    SkipSpace();
    if (Accept('(')) {
      element.children = ParseSequence();
      if (!Accept(')')) Fail("expected ')'");
      // The default of 1 suits a single id, so a group starts again from 0 and sums its children:
      // "(a:1,b:2)" has an inner size of 3.
      element.innerSize = 0;
      for (const auto& child : element.children) element.innerSize += child.Size();
      if (element.innerSize > MAX_PASS) Fail("the pass is too long");
    } else {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && IsIdChar(text_[pos_])) ++pos_;
      if (pos_ == start) Fail("expected an item id or '('");
      element.id = text_.substr(start, pos_ - start);
    }
    if (!Accept(':')) Fail("expected ':' and a count");
    element.count = ParseCount();
    // Dividing the limit avoids overflowing the product. A group whose children all have count 0
    // has inner size 0 and skips the test, which also prevents a division by zero.
    if (element.innerSize > 0 && element.count > MAX_PASS / element.innerSize) Fail("the pass is too long");
    return element;
  }

  int64_t ParseCount() {
    SkipSpace();
    int64_t value = 0;
    const char* begin = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    auto [next, error] = std::from_chars(begin, end, value);
    // std::from_chars accepts a minus sign, hence the test for negative values. It stops at the
    // first non-digit, so in "a:12x" the count is 12 and the caller rejects the x.
    if (error != std::errc() || next == begin || value < 0 || value > MAX_PASS)
      Fail("expected a count from 0");
    pos_ += static_cast<std::size_t>(next - begin);
    return value;
  }

  // White space is skipped even when the character does not match, so a following Fail reports the
  // position of the next token.
  bool Accept(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw ItemSequenceFormatError("Invalid item sequence '" + text_ + "' at position " +
                                  std::to_string(pos_) + ": " + what);
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

// Everything is built in locals and stored at the end, so a definition that throws leaves the
// previous sequence unchanged.
void ItemSequence::Initialize(const std::string& definition) {
  std::vector<Element> elements = Parser(definition).ParseAll();
  int64_t total = 0;
  for (const auto& element : elements) {
    total += element.Size();
    if (total > MAX_PASS) {
      throw ItemSequenceFormatError("Invalid item sequence '" + definition + "': the pass is too long");
    }
  }

  std::vector<std::string> ids;
  std::vector<int64_t> weights;
  // Depth first, multiplying the repetitions on the way down.
  auto collect = [&](auto& self, const std::vector<Element>& list, int64_t factor) -> void {
    for (const auto& element : list) {
      const int64_t times = factor * element.count;
      // An element repeated 0 times is never drawn, so neither it nor its children are listed as
      // possible ids.
      if (times == 0) continue;
      if (!element.children.empty()) {
        self(self, element.children, times);
        continue;
      }
      auto found = std::find(ids.begin(), ids.end(), element.id);
      if (found == ids.end()) {
        ids.push_back(element.id);
        weights.push_back(times);
      } else {
        // An id that appears again adds to its first entry: "a:1,b:2,a:3" gives a the weight 4 and
        // keeps it ahead of b.
        weights[static_cast<std::size_t>(found - ids.begin())] += times;
      }
    }
  };
  collect(collect, elements, 1);

  elements_ = std::move(elements);
  ids_ = std::move(ids);
  weights_ = std::move(weights);
  total_ = total;
}

int ItemSequence::IdWeight(std::string_view id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    if (ids_[i] == id) return static_cast<int>(weights_[i]);
  }
  return 0;
}

// Takes the index modulo the pass, then at each level subtracts the sizes of the elements before
// the chosen one. For "(a:1,b:2):2" and index 4, the group of size 6 is chosen, 4 % 3 leaves 1, a
// takes 1 off, and b is returned.
const std::string& ItemSequence::IdAt(int64_t index) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string NONE;
  if (total_ == 0) return NONE;
  // Adding the total makes a negative remainder positive: with 6 draws, index -1 becomes 5, the
  // last draw.
  int64_t rest = ((index % total_) + total_) % total_;
  const std::vector<Element>* list = &elements_;
  while (true) {
    const Element* chosen = nullptr;
    for (const auto& element : *list) {
      // An element with count 0 has size 0 and can never be chosen here.
      if (rest < element.Size()) {
        chosen = &element;
        break;
      }
      rest -= element.Size();
    }
    if (chosen == nullptr) return NONE;  // unreachable: rest < the list's size
    if (chosen->children.empty()) return chosen->id;
    rest %= chosen->innerSize;
    list = &chosen->children;
  }
}

}  // namespace hollin
