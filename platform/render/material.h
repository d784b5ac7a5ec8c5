#pragma once
// The named shader properties a drawing carries: vectors and floats, looked up by name. An unset
// property reads as zero.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/math/vector4.h"

namespace platform::render {

class Material {
 public:
  void SetVector(std::string_view name, Vector4 value);
  Vector4 GetVector(std::string_view name) const;
  bool HasVector(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, Vector4, Hash, std::equal_to<>> vectors_;
  std::unordered_map<std::string, float, Hash, std::equal_to<>> floats_;
};

}  // namespace platform::render
