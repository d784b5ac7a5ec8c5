/*
 * Fills a chain's mission configs with world steps and texts drawn from its template.
 * RandomizeContainers and RandomizeText both stop with a warning when the chain has no template;
 * otherwise they seed the generator and walk the configs in order, drawing before they test
 * `overridenConfig`. For a text, a definition is first picked by its weight at the config's
 * position, then one entry of that definition's list.
 */
#include "missions/templates/mission_chain_templates.h"

#include <cstring>

#include "missions/templates/missions_template_config.h"
#include "platform/engine/debug.h"

namespace hollin {

int32_t SeedFromName(std::string_view name) {
  uint32_t bits = 0;
  for (std::size_t i = 0; i < 4 && i < name.size(); ++i) {
    // The cast to unsigned char keeps a byte above 127 from being sign-extended over the higher
    // bytes. The name "AB" gives 65 + 66 * 256 = 16961.
    bits |= static_cast<uint32_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  }
  int32_t seed = 0;
  std::memcpy(&seed, &bits, sizeof seed);
  return seed;
}

void InitializeSeed(MissionChain& chain, ITemplateRandom& random) {
  // A stored seed other than -1 is kept, so renaming the chain later does not change its draws.
  if (chain.randomSeed == -1) chain.randomSeed = SeedFromName(chain.name());
  random.InitState(chain.randomSeed);
}

void RandomizeContainers(MissionChain& chain, bool forceAll, ITemplateRandom& random) {
  if (chain.missionsTemplateConfig == nullptr) {
    platform::Debug::LogWarning(NO_TEMPLATE_WARNING);
    return;
  }
  InitializeSeed(chain, random);
  const WorldContainerList* containers = chain.missionsTemplateConfig->containers;
  for (MissionConfig& config : chain.missionConfigs) {
    TogglingStep* step = nullptr;
    if (containers == nullptr || containers->togglingSteps.empty()) {
      platform::Debug::LogError(NO_STEPS_ERROR);
    } else {
      const auto& steps = containers->togglingSteps;
      step = steps[static_cast<std::size_t>(random.Range(static_cast<int>(steps.size())))];
    }
    // A null step, from the error branch or from a null entry in the list, leaves the config's
    // present step alone.
    if (step != nullptr && (forceAll || !config.overridenConfig)) config.togglingStep = step;
  }
}

const MissionTemplateDefinition* TemplateForMissionIndex(const MissionsTemplateConfig& config, int index,
                                                         int count, ITemplateRandom& random) {
  const auto& definitions = config.templateDefinitions;
  if (definitions.empty()) {
    platform::Debug::LogError(NO_DEFINITION_ERROR);
    return nullptr;
  }
  // Index 2 of 5 sits at 2 / 4 = 0.5; a count of 1 would divide by zero, hence the fixed 0.
  const float position = count <= 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1);
  float totalWeight = 0;
  for (const MissionTemplateDefinition& definition : definitions) {
    totalWeight += definition.weightCurve.Evaluate(position);
  }
  float draw = random.Range(totalWeight);
  for (const MissionTemplateDefinition& definition : definitions) {
    const float weight = definition.weightCurve.Evaluate(position);
    // With weights 1 and 3 and a draw of 2.5, the first definition fails, 1.5 is left and the
    // second is taken. The comparison includes equality because the draw can reach the total
    // itself.
    if (draw <= weight) return &definition;
    draw -= weight;
  }
  // Rounding left the draw above the last weight.
  return &definitions.front();
}

MissionText GetRandomText(const MissionTemplateDefinition& definition, ITemplateRandom& random) {
  if (definition.textLists == nullptr || definition.textLists->missionText.empty()) {
    platform::Debug::LogWarning(NO_TEXTS_WARNING);
    return {};
  }
  const auto& texts = definition.textLists->missionText;
  // The cast to int selects the whole-number Range, which excludes its upper end, so the index
  // stays below size().
  return texts[static_cast<std::size_t>(random.Range(static_cast<int>(texts.size())))];
}

void RandomizeText(MissionChain& chain, bool forceAll, ITemplateRandom& random) {
  if (chain.missionsTemplateConfig == nullptr) {
    platform::Debug::LogWarning(NO_TEMPLATE_WARNING);
    return;
  }
  InitializeSeed(chain, random);
  for (std::size_t i = 0; i < chain.missionConfigs.size(); ++i) {
    const MissionTemplateDefinition* definition = TemplateForMissionIndex(
        *chain.missionsTemplateConfig, static_cast<int>(i), chain.missionAmountToGenerate, random);
    if (definition == nullptr) continue;
    const MissionText text = GetRandomText(*definition, random);
    MissionConfig& config = chain.missionConfigs[i];
    if (forceAll || !config.overridenConfig) {
      config.missionTitle = text.title;
      config.missionDesc = text.description;
    }
  }
}

void ResizeMissionList(MissionChain& chain, int count) {
  // Five configs 0 to 4 cut to 3 lose indexes 2 and 3, leaving 0, 1 and 4.
  ResizeKeepingLast(chain.missionConfigs, count, [] { return MissionConfig(); });
}

}  // namespace hollin
