#include "platform/render/material.h"

namespace platform::render {

void Material::SetVector(std::string_view name, Vector4 value) {
  auto found = vectors_.find(name);
  if (found == vectors_.end()) {
    vectors_.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

Vector4 Material::GetVector(std::string_view name) const {
  auto found = vectors_.find(name);
  return found == vectors_.end() ? Vector4() : found->second;
}

bool Material::HasVector(std::string_view name) const {
  return vectors_.find(name) != vectors_.end();
}

void Material::SetFloat(std::string_view name, float value) {
  auto found = floats_.find(name);
  if (found == floats_.end()) {
    floats_.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

float Material::GetFloat(std::string_view name) const {
  auto found = floats_.find(name);
  return found == floats_.end() ? 0.0f : found->second;
}

}  // namespace platform::render
