#pragma once
// A text resource (a .json or .txt file under content/resources), named after its file.

#include <string>
#include <utility>

#include "platform/engine/object.h"

namespace platform {

class TextAsset : public Object {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace platform
