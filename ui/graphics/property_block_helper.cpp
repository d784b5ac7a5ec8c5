/*
 * Turns a property description into values in a material property block. SetProperties runs
 * through a list of them and SetValue handles one; both SetValue overloads send array types to
 * WriteArray and differ only in how entry i gets its index. RequireList vets the value list first,
 * so a rejected property leaves the block as it was.
 */
#include "ui/graphics/property_block_helper.h"

#include <vector>

#include "frame/configs/color_value.h"
#include "frame/configs/color_values.h"
#include "frame/configs/float_value.h"
#include "frame/configs/float_values.h"
#include "frame/utils/random_utils.h"
#include "platform/engine/debug.h"
#include "platform/render/material_property_block.h"
#include "platform/render/shader.h"

namespace hollin {
namespace {

using Property = PropertyBlockHelper::Property;

void LogSkipped(std::string_view caller, const Property& property, std::string_view why) {
  platform::Debug::LogError(std::string(caller) + ": property '" + property.propertyName + "' (" +
                            std::string(platform::EnumName(property.type)) + ") " + std::string(why) +
                            "; nothing set");
}

// The list the property picks from, or null after logging why there is none.
template <class List>
const List* RequireList(const List* list, std::string_view caller, const Property& property) {
  if (list == nullptr) {
    LogSkipped(caller, property, "has no value list");
    return nullptr;
  }
  // WriteArray takes indexes modulo the list's length, so an empty list must be stopped here or it
  // would divide by zero.
  if (list->values.empty()) {
    LogSkipped(caller, property, "has an empty value list");
    return nullptr;
  }
  return list;
}

// Picks `count` entries with `index(i)` and writes them as the property's array.
template <class IndexOf>
bool WriteArray(platform::render::MaterialPropertyBlock& block, const Property& property, std::size_t count,
                IndexOf indexOf, std::string_view caller) {
  const int id = platform::render::Shader::PropertyToID(property.propertyName);
  if (property.type == Property::Types::Colors) {
    const ColorValues* list = RequireList(property.colorValues, caller, property);
    if (list == nullptr) return false;
    std::vector<platform::Vector4> values(count);
    for (std::size_t i = 0; i < count; ++i) {
      // The modulo brings any index into the list: 7 with three entries picks entry 1. Entries are
      // converted to linear here because a vector array carries plain numbers.
      const platform::Color c = list->values[indexOf(i) % list->values.size()].linear();
      values[i] = {c.r, c.g, c.b, c.a};
    }
    block.SetVectorArray(id, values);
    return true;
  }
  if (property.type == Property::Types::Floats) {
    const FloatValues* list = RequireList(property.floatValues, caller, property);
    if (list == nullptr) return false;
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = list->values[indexOf(i) % list->values.size()];
    block.SetFloatArray(id, values);
    return true;
  }
  // Color and Float get here through the overload that takes hashes; the one that takes a count
  // handles them itself.
  LogSkipped(caller, property, "is not an array property");
  return false;
}

}  // namespace

bool Property::SetValue(platform::render::MaterialPropertyBlock& block, int count, uint32_t seed,
                        std::string_view caller) const {
  const int id = platform::render::Shader::PropertyToID(propertyName);
  switch (type) {
    case Types::Colors:
    case Types::Floats: {
      // A negative count becomes zero; cast directly it would turn into a huge array size.
      const auto entries = static_cast<std::size_t>(count < 0 ? 0 : count);
      // Unsigned arithmetic wraps like the 32-bit hash input it feeds.
      const auto offset = static_cast<uint32_t>(hashOffset);
      return WriteArray(
          block, *this, entries,
          [&](std::size_t i) {
            // With seed 5 and hashOffset -1, entry 0 uses Hash(4) and entry 1 uses Hash(5). An
            // offset therefore shifts the sequence: entry i at offset 1 has the same hash as entry
            // i + 1 at offset 0.
            return static_cast<uint64_t>(RandomUtils::Hash(seed + static_cast<uint32_t>(i) + offset));
          },
          caller);
    }
    case Types::Color:
      if (colorValue == nullptr) {
        LogSkipped(caller, *this, "has no value");
        return false;
      }
      block.SetColor(id, colorValue->value);
      return true;
    case Types::Float:
      if (floatValue == nullptr) {
        LogSkipped(caller, *this, "has no value");
        return false;
      }
      block.SetFloat(id, floatValue->value);
      return true;
  }
  // Reached when `type` holds a number outside the enum's four values.
  LogSkipped(caller, *this, "has a type the block does not take");
  return false;
}

bool Property::SetValue(platform::render::MaterialPropertyBlock& block, std::span<const uint32_t> hashes,
                        std::string_view caller) const {
  // The hashes are used as given, without hashing again: 7 with offset 2 and four entries picks 9
  // mod 4 = 1. A sum of -1 becomes the largest 64-bit value, which picks the last of four entries
  // but the first of three.
  return WriteArray(
      block, *this, hashes.size(),
      [&](std::size_t i) {
        // A negative offset may take the sum below zero: it is read as unsigned like every pick.
        return static_cast<uint64_t>(static_cast<int64_t>(hashOffset) + static_cast<int64_t>(hashes[i]));
      },
      caller);
}

void PropertyBlockHelper::SetProperties(platform::render::MaterialPropertyBlock& block,
                                        std::span<const Property> properties, int count, uint32_t seed,
                                        std::string_view caller) {
  // The result is ignored, so a property that fails does not stop the ones after it. Properties
  // with the same offset and equally long lists pick the same positions, since they share the
  // seed.
  for (const Property& property : properties) property.SetValue(block, count, seed, caller);
}

}  // namespace hollin
