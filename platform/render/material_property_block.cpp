/*
 * Implements the array setters, the setters by name and the lookup over one map from property id
 * to a typed value. Names become ids first, so a value set by name is found by its id.
 */
#include "platform/render/material_property_block.h"

#include "platform/render/shader.h"

namespace platform::render {

void MaterialPropertyBlock::SetFloatArray(int id, std::span<const float> values) {
  // Copies the elements, so the caller may reuse its buffer; a shorter array replaces a longer one
  // entirely.
  values_[id] = std::vector<float>(values.begin(), values.end());
}

void MaterialPropertyBlock::SetVectorArray(int id, std::span<const Vector4> values) {
  values_[id] = std::vector<Vector4>(values.begin(), values.end());
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetInt(std::string_view name, int value) {
  SetInt(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
  SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetMatrix(std::string_view name, const Matrix4x4& value) {
  SetMatrix(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, const Texture* value) {
  SetTexture(Shader::PropertyToID(name), value);
}

const MaterialPropertyBlock::Value* MaterialPropertyBlock::Find(int id) const {
  auto found = values_.find(id);
  // Map nodes do not move, so the pointer survives the adding of other ids, but not Clear.
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace platform::render
