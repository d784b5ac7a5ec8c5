#pragma once
// Shader property ids and the values every material sees: global properties and global keywords.
// There are no shader programs; the globals are stored so that the game's settings and the window's
// stand-in look can read them back.

#include <string>
#include <string_view>

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector4.h"
#include "platform/render/material_property_block.h"

namespace platform::render {

class Texture;

struct Shader {
  // The same name gives the same id within a run; ids start at 1, so 0 is never a property.
  static int PropertyToID(std::string_view name);
  // The name an id was made from; empty for an unknown id.
  static const std::string& PropertyName(int id);

  static void SetGlobalFloat(int id, float value) { MutableGlobals().SetFloat(id, value); }
  static void SetGlobalInt(int id, int value) { MutableGlobals().SetInt(id, value); }
  static void SetGlobalColor(int id, Color value) { MutableGlobals().SetColor(id, value); }
  static void SetGlobalVector(int id, Vector4 value) { MutableGlobals().SetVector(id, value); }
  static void SetGlobalMatrix(int id, const Matrix4x4& value) { MutableGlobals().SetMatrix(id, value); }
  static void SetGlobalTexture(int id, const Texture* value) { MutableGlobals().SetTexture(id, value); }
  static void SetGlobalFloat(std::string_view name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
  }
  static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
  static void SetGlobalColor(std::string_view name, Color value) {
    SetGlobalColor(PropertyToID(name), value);
  }
  static void SetGlobalVector(std::string_view name, Vector4 value) {
    SetGlobalVector(PropertyToID(name), value);
  }
  static void SetGlobalTexture(std::string_view name, const Texture* value) {
    SetGlobalTexture(PropertyToID(name), value);
  }

  static float GetGlobalFloat(std::string_view name) { return Globals().GetFloat(PropertyToID(name)); }
  static int GetGlobalInt(std::string_view name) { return Globals().GetInt(PropertyToID(name)); }
  static Color GetGlobalColor(std::string_view name) { return Globals().GetColor(PropertyToID(name)); }
  static Vector4 GetGlobalVector(std::string_view name) { return Globals().GetVector(PropertyToID(name)); }
  static const Texture* GetGlobalTexture(std::string_view name) {
    return Globals().GetTexture(PropertyToID(name));
  }
  // Sets every value the block holds as a global.
  static void SetGlobalValues(const MaterialPropertyBlock& values);
  static const MaterialPropertyBlock& Globals() { return MutableGlobals(); }

  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

  // Drops every global value and keyword (a fresh run); ids stay.
  static void ResetGlobals();

 private:
  static MaterialPropertyBlock& MutableGlobals();
};

}  // namespace platform::render
