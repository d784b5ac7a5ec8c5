#pragma once
// Config assets that name sounds by text (item configs, consumable generators) read them here. An empty
// name is none; a name that is no Sound member is none as well and is logged once per name, with the
// config and field it was read from.

#include <string_view>

#include "ui/audio/sound.h"

namespace hollin {

Sound SoundFromName(std::string_view name, std::string_view config, std::string_view field);

}  // namespace hollin
