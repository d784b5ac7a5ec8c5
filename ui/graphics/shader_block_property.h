#pragma once
// The serialised shader property of the block and global property components, and the one place its
// value types are written into a block.

#include <string_view>

#include "frame/configs/base_property.h"

namespace platform::render {
class MaterialPropertyBlock;
}

namespace hollin {

// Float, Color, Vector, Texture and Int set their value under propertyID. Any other type (a keyword)
// logs an error naming `caller` and the property, and sets nothing: false.
bool SetBlockValue(const BaseProperty& property, platform::render::MaterialPropertyBlock& block,
                   std::string_view caller);

}  // namespace hollin
