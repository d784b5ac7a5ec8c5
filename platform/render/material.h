#pragma once
// A material: a shader's name, its pass count and the named property values every renderer that
// shares it draws with, plus its keywords. Changing a shared material changes every user; a renderer's
// material() is its own copy. Material assets are read from JSON; textures and matrices are set at run
// time only. An unset property reads as zero.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/scriptable_object.h"

namespace platform::render {

class Texture;

struct MaterialFloat {
  std::string name;
  float value = 0;
  PLATFORM_RECORD(MaterialFloat, name, value)
};
struct MaterialInt {
  std::string name;
  int value = 0;
  PLATFORM_RECORD(MaterialInt, name, value)
};
struct MaterialColor {
  std::string name;
  Color value{};
  PLATFORM_RECORD(MaterialColor, name, value)
};
struct MaterialVector {
  std::string name;
  Vector4 value{};
  PLATFORM_RECORD(MaterialVector, name, value)
};

class Material : public ScriptableObject {
 public:
  Material() = default;
  // A copy with its own identity: the same shader, values and keywords.
  Material(const Material& other);

  std::string shaderName;
  int passCount = 1;
  std::vector<MaterialFloat> floats;
  std::vector<MaterialInt> ints;
  std::vector<MaterialColor> colors;
  std::vector<MaterialVector> vectors;
  std::vector<std::string> shaderKeywords;
  // "_MainTex"; the default white when null.
  const Texture* mainTexture = nullptr;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  int GetInt(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  Vector4 GetVector(std::string_view name) const;
  bool HasVector(std::string_view name) const;
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  Matrix4x4 GetMatrix(std::string_view name) const;
  void SetTexture(std::string_view name, const Texture* value);
  const Texture* GetTexture(std::string_view name) const;

  // By id (Shader::PropertyToID).
  void SetFloat(int id, float value);
  float GetFloat(int id) const;
  void SetInt(int id, int value);
  int GetInt(int id) const;
  void SetColor(int id, Color value);
  Color GetColor(int id) const;
  void SetVector(int id, Vector4 value);

  // Whether any value was given under that name (there are no shader programs to ask).
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  PLATFORM_RECORD(Material, shaderName, passCount, floats, ints, colors, vectors, shaderKeywords)

 private:
  struct NamedMatrix {
    std::string name;
    Matrix4x4 value;
  };
  struct NamedTexture {
    std::string name;
    const Texture* value = nullptr;
  };
  std::vector<NamedMatrix> matrices_;
  std::vector<NamedTexture> textures_;
};

}  // namespace platform::render
