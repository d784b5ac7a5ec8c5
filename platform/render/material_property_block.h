#pragma once
// Per-renderer overrides of material properties, keyed by property id (Shader::PropertyToID). A
// renderer keeps a copy: callers read it with GetPropertyBlock, change it and write it back. A value set
// again under the same id replaces the old one, whatever its type was.

#include <map>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector4.h"

namespace platform::render {

class Texture;

class MaterialPropertyBlock {
 public:
  using Value = std::variant<float, int, Color, Vector4, Matrix4x4, const Texture*, std::vector<float>,
                             std::vector<Vector4>>;

  void SetFloat(int id, float value) { values_[id] = value; }
  void SetInt(int id, int value) { values_[id] = value; }
  void SetColor(int id, Color value) { values_[id] = value; }
  void SetVector(int id, Vector4 value) { values_[id] = value; }
  void SetMatrix(int id, const Matrix4x4& value) { values_[id] = value; }
  void SetTexture(int id, const Texture* value) { values_[id] = value; }
  void Set(int id, const Value& value) { values_[id] = value; }
  void SetFloatArray(int id, std::span<const float> values);
  void SetVectorArray(int id, std::span<const Vector4> values);

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetColor(std::string_view name, Color value);
  void SetVector(std::string_view name, Vector4 value);
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  void SetTexture(std::string_view name, const Texture* value);

  // Unset or of another type: zero (an empty list, no texture).
  float GetFloat(int id) const { return Get<float>(id); }
  int GetInt(int id) const { return Get<int>(id); }
  Color GetColor(int id) const { return Get<Color>(id); }
  Vector4 GetVector(int id) const { return Get<Vector4>(id); }
  Matrix4x4 GetMatrix(int id) const { return Get<Matrix4x4>(id); }
  const Texture* GetTexture(int id) const { return Get<const Texture*>(id); }
  std::vector<float> GetFloatArray(int id) const { return Get<std::vector<float>>(id); }
  std::vector<Vector4> GetVectorArray(int id) const { return Get<std::vector<Vector4>>(id); }

  bool HasProperty(int id) const { return values_.count(id) != 0; }
  const Value* Find(int id) const;
  const std::map<int, Value>& values() const { return values_; }

  void Clear() { values_.clear(); }
  bool isEmpty() const { return values_.empty(); }

 private:
  template <class T>
  T Get(int id) const {
    const Value* value = Find(id);
    if (value == nullptr) return T{};
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T{};
  }

  std::map<int, Value> values_;
};

}  // namespace platform::render
