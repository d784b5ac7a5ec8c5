/*
 * Keeps material properties in small lists of name and value, one list per value type, all
 * searched by the same templates. Setters go through Put, which overwrites or appends, and getters
 * through Read, which falls back to an empty value. Overloads that take an id turn it into a name
 * and call the named version, so both routes reach the same entry. As the lists are separate, one
 * name can hold a float and a colour at once.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/render/shader.h"

namespace platform::render {
namespace {

// Materials hold a handful of properties: a scan is cheaper than a map.
template <class Entries>
auto* Find(Entries& entries, std::string_view name) {
  auto found = std::find_if(entries.begin(), entries.end(), [name](const auto& e) { return e.name == name; });
  // Points into the list itself, so Put can write through it; null when the name is absent.
  return found == entries.end() ? nullptr : &*found;
}

template <class Entries, class V>
void Put(Entries& entries, std::string_view name, V value) {
  if (auto* entry = Find(entries, name)) {
    entry->value = value;
  } else {
    // Appending may move the whole list, which invalidates entry pointers found earlier.
    auto& added = entries.emplace_back();
    added.name = std::string(name);
    added.value = value;
  }
}

template <class Entries>
auto Read(const Entries& entries, std::string_view name) {
  const auto* entry = Find(entries, name);
  // The decltype names the member's declared type, so a missing float gives 0 and a missing
  // texture gives null.
  return entry ? entry->value : decltype(entry->value){};
}

}  // namespace

// The base is default-constructed instead of copied, which gives the copy its own identity; the
// name therefore has to be carried over by hand. A new field must be added to this list too, or
// copies will lose it. Textures are copied as pointers, so both materials refer to the same ones.
Material::Material(const Material& other)
    : ScriptableObject(),
      shaderName(other.shaderName),
      passCount(other.passCount),
      floats(other.floats),
      ints(other.ints),
      colors(other.colors),
      vectors(other.vectors),
      shaderKeywords(other.shaderKeywords),
      mainTexture(other.mainTexture),
      matrices_(other.matrices_),
      textures_(other.textures_) {
  set_name(other.name());
}

void Material::SetFloat(std::string_view name, float value) {
  Put(floats, name, value);
}
float Material::GetFloat(std::string_view name) const {
  return Read(floats, name);
}
void Material::SetInt(std::string_view name, int value) {
  Put(ints, name, value);
}
int Material::GetInt(std::string_view name) const {
  return Read(ints, name);
}
void Material::SetColor(std::string_view name, Color value) {
  Put(colors, name, value);
}
Color Material::GetColor(std::string_view name) const {
  return Read(colors, name);
}
void Material::SetVector(std::string_view name, Vector4 value) {
  Put(vectors, name, value);
}
Vector4 Material::GetVector(std::string_view name) const {
  return Read(vectors, name);
}
bool Material::HasVector(std::string_view name) const {
  // Tells a vector set to zero from one never set, which GetVector cannot.
  return Find(vectors, name) != nullptr;
}
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
  Put(matrices_, name, value);
}
Matrix4x4 Material::GetMatrix(std::string_view name) const {
  return Read(matrices_, name);
}
void Material::SetTexture(std::string_view name, const Texture* value) {
  // Only the pointer is stored, so the texture must outlive its use through this material.
  Put(textures_, name, value);
}
const Texture* Material::GetTexture(std::string_view name) const {
  return Read(textures_, name);
}

void Material::SetFloat(int id, float value) {
  SetFloat(Shader::PropertyName(id), value);
}
float Material::GetFloat(int id) const {
  return GetFloat(Shader::PropertyName(id));
}
void Material::SetInt(int id, int value) {
  SetInt(Shader::PropertyName(id), value);
}
int Material::GetInt(int id) const {
  return GetInt(Shader::PropertyName(id));
}
void Material::SetColor(int id, Color value) {
  SetColor(Shader::PropertyName(id), value);
}
Color Material::GetColor(int id) const {
  return GetColor(Shader::PropertyName(id));
}
void Material::SetVector(int id, Vector4 value) {
  SetVector(Shader::PropertyName(id), value);
}

bool Material::HasProperty(std::string_view name) const {
  // Presence counts, not the value: a float set to 0 still makes this true.
  return Find(floats, name) || Find(ints, name) || Find(colors, name) || Find(vectors, name) ||
         Find(matrices_, name) || Find(textures_, name);
}

void Material::EnableKeyword(std::string_view keyword) {
  // Enabling a keyword twice keeps one entry.
  if (!IsKeywordEnabled(keyword)) shaderKeywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  // Removes every equal entry, so a list that was filled directly with duplicates ends up without
  // the keyword too; an absent one changes nothing.
  std::erase(shaderKeywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(shaderKeywords.begin(), shaderKeywords.end(), keyword) != shaderKeywords.end();
}

}  // namespace platform::render
