#pragma once
// The chain's authoring commands over its template (no editor runs them: hollin-missions does). Each
// command seeds the generator first, so repeating it on the same chain gives the same result; every
// config takes its draws, marked `overridenConfig` or not, so the marks never shift the sequence.
// Missing pieces of the template are logged and the command goes on with the other configs.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "missions/configs/mission_chain.h"
#include "missions/templates/mission_template_definition.h"
#include "missions/templates/template_random.h"

namespace hollin {

inline constexpr const char* NO_TEMPLATE_WARNING =
    "Please assign a mission template to be able to randomize containers";
inline constexpr const char* NO_STEPS_ERROR = "togglingStep should not be null or empty";
inline constexpr const char* NO_DEFINITION_ERROR =
    "Cannot generate mission without at least one template definition, Please add a template definition "
    "inside the Mission Template Config";
inline constexpr const char* NO_TEXTS_WARNING =
    "TextLists field is empty, title and description for generated mission will be empty";

// The first four bytes of the name's UTF-8 text as a little-endian signed integer; a shorter name is
// padded with zero bytes.
int32_t SeedFromName(std::string_view name);
// Stores the seed derived from the chain's asset name when `randomSeed` is -1, then seeds `random`.
void InitializeSeed(MissionChain& chain, ITemplateRandom& random);

// Gives each config a world step of the template's container list; `forceAll` includes the configs
// marked `overridenConfig`.
void RandomizeContainers(MissionChain& chain, bool forceAll, ITemplateRandom& random);
// Gives each config a title and description drawn from the definition for its position.
void RandomizeText(MissionChain& chain, bool forceAll, ITemplateRandom& random);

// The definition drawn by weight for position `index` of a chain of `count` configs (the only config
// of a chain of one sits at position 0); null with the error above when there is none.
const MissionTemplateDefinition* TemplateForMissionIndex(const MissionsTemplateConfig& config, int index,
                                                         int count, ITemplateRandom& random);
// A text of the definition's list; empty with the warning above when the list is missing or empty.
MissionText GetRandomText(const MissionTemplateDefinition& definition, ITemplateRandom& random);

// Makes the config list hold `count` configs: surplus configs go from index count - 1 on, so the last
// one stays last; new default configs are appended. Throws std::invalid_argument below 1.
void ResizeMissionList(MissionChain& chain, int count);

// The same resize on any list, for whoever mirrors the chain's list (the tool's file).
template <class T, class MakeDefault>
void ResizeKeepingLast(std::vector<T>& list, int count, MakeDefault makeDefault) {
  if (count < 1) {
    throw std::invalid_argument("a mission chain holds at least 1 config, not " + std::to_string(count));
  }
  const auto size = static_cast<std::ptrdiff_t>(list.size());
  if (size > count) {
    const auto surplus = size - count;
    list.erase(list.begin() + (count - 1), list.begin() + (count - 1) + surplus);
  }
  while (static_cast<std::ptrdiff_t>(list.size()) < count) list.push_back(makeDefault());
}

}  // namespace hollin
