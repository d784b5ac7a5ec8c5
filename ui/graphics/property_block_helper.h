#pragma once
// Fills property blocks from designer value lists without duplicating materials. An array property
// picks its entries by hash, so instanced tiles, props and paths vary the same way on every run
// without keeping random state: entry i is the list's entry at Hash(seed + i + hashOffset) mod its
// length. A property whose list is missing or empty, or whose type the block does not take, logs an
// error naming the caller and the property and sets nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frame/configs/color_value.h"
#include "frame/configs/color_values.h"
#include "frame/configs/float_value.h"
#include "frame/configs/float_values.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json_record.h"

namespace platform::render {
class MaterialPropertyBlock;
}

namespace hollin {

PLATFORM_ENUM(PropertyBlockPropertyType, int32_t, Colors = 0, Color = 1, Floats = 2, Float = 3)

class PropertyBlockHelper {
 public:
  struct Property {
    using Types = PropertyBlockPropertyType;

    Types type = Types::Colors;
    const ColorValues* colorValues = nullptr;
    const ColorValue* colorValue = nullptr;
    const FloatValues* floatValues = nullptr;
    const FloatValue* floatValue = nullptr;
    std::string propertyName;
    int32_t hashOffset = 0;

    bool IsArrayProperty() const { return type == Types::Colors || type == Types::Floats; }

    // `count` entries picked from the seed (a single value for Color and Float). Colours are written
    // in linear space. `caller` names the component in errors. False when it set nothing.
    bool SetValue(platform::render::MaterialPropertyBlock& block, int count, uint32_t seed,
                  std::string_view caller = "PropertyBlockHelper") const;
    // One entry per hash, at (hashOffset + hash) mod the list's length, summed in 64 bits; array
    // types only.
    bool SetValue(platform::render::MaterialPropertyBlock& block, std::span<const uint32_t> hashes,
                  std::string_view caller = "PropertyBlockHelper") const;

    PLATFORM_RECORD(Property, type, colorValues, colorValue, floatValues, floatValue, propertyName,
                    hashOffset)
  };

  static void SetProperties(platform::render::MaterialPropertyBlock& block,
                            std::span<const Property> properties, int count, uint32_t seed,
                            std::string_view caller = "PropertyBlockHelper");
};

}  // namespace hollin
