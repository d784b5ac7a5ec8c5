/*
 * Turns the registry's generators into yields per energy and prices family amounts with them. The
 * constructor walks the registry once and lets Record add one GenerationInfo per usable sequence;
 * the other methods only read that table. GetGenerationInfoForFamily picks a single sequence for a
 * family, and both Analyze and GetEnergyModifierForFamily rest on its choice. The pointer it
 * returns leads into generatorsInfo_, so it must not outlive this object.
 */
#include "missions/analysis/graph_analytics.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "frame/utils/math_extra.h"
#include "merge_engine/configs/auto_generator_item_config.h"
#include "merge_engine/configs/generator_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "merge_engine/sequences/item_sequence.h"
#include "platform/engine/debug.h"
#include "platform/engine/text/format.h"
#include "platform/engine/text/strings.h"

namespace hollin {

namespace {

// Stands in for the definition of a config that lacks one of the two generator interfaces.
const std::string EMPTY;

}  // namespace

GraphAnalytics::GraphAnalytics(const MergeItemsRegistry& registry,
                               std::vector<std::string> finiteGeneratorWhiteList)
    : finiteGeneratorWhiteList_(std::move(finiteGeneratorWhiteList)) {
  for (const ItemConfigPtr& config : registry.GetItems()) {
    // An item with a RewardCustomProperty is no energy source here, whatever sequence it carries.
    if (!config || config->HasCustomProperty<RewardCustomProperty>()) continue;
    const auto* tap = dynamic_cast<const IGeneratorItemConfig*>(config.get());
    const auto* automatic = dynamic_cast<const IAutoGeneratorItemConfig*>(config.get());
    const std::string& tapDefinition = tap ? tap->SequenceDefinition() : EMPTY;
    const std::string& autoDefinition = automatic ? automatic->AutoGeneratorSequenceDefinition() : EMPTY;
    const bool whiteListed = std::find(finiteGeneratorWhiteList_.begin(), finiteGeneratorWhiteList_.end(),
                                       config->Family()) != finiteGeneratorWhiteList_.end();
    // The blank test must stay first: a config without the tap interface has EMPTY as its
    // definition, so the && stops before tap is dereferenced. A draw amount of 0 passes unlisted,
    // while 5 needs its family on the white list.
    const bool recordTap =
        !platform::IsNullOrWhiteSpace(tapDefinition) && (tap->DrawAmount() < 1 || whiteListed);
    const bool recordAuto = !platform::IsNullOrWhiteSpace(autoDefinition);
    if (!recordTap && !recordAuto) continue;
    // Checked after the skip above, so a config of a foreign class is reported only when it has a
    // sequence that would have been recorded.
    if (dynamic_cast<const ScriptableItemConfig*>(config.get()) == nullptr) {
      platform::Debug::LogError("items should be of type ScriptableItemConfig");
      continue;
    }
    std::vector<GenerationInfo> infos;
    if (recordTap) Record(registry, *config, tapDefinition, tap->DrawAmount(), false, infos);
    if (recordAuto)
      Record(registry, *config, autoDefinition, automatic->AutoGeneratorDrawAmount(), true, infos);
    // A definition that fails to parse adds no info, so a generator whose sequences all fail gets
    // no entry.
    if (!infos.empty()) generatorsInfo_.emplace_back(config, std::move(infos));
  }
}

// Adds to infos only once the definition has parsed. An unknown item id adds no worth, yet the
// divisor still counts the full sequence size, so the remaining yields are not scaled up to make
// good for it.
void GraphAnalytics::Record(const MergeItemsRegistry& registry, const IItemConfig& generator,
                            const std::string& definition, int drawAmount, bool isAuto,
                            std::vector<GenerationInfo>& infos) const {
  ItemSequence sequence;
  try {
    sequence.Initialize(definition);
  } catch (const ItemSequenceFormatError& error) {
    platform::Debug::LogError(generator.TemplateId() + ": " + error.what());
    return;
  }
  GenerationInfo& info = infos.emplace_back(isAuto);
  for (const std::string& id : sequence.GetItemConfigIds()) {
    ItemConfigPtr item = registry.GetItem(id);
    if (!item) {
      platform::Debug::LogError(generator.TemplateId() + " is generating an item that does not exist: " + id);
      continue;
    }
    // Sums because several ids can share a family. A tier 3 item of weight 2 adds 8 * 2 = 16,
    // which a sequence size of 4 turns into 4 per energy.
    info.familyGeneration[item->Family()] +=
        std::ldexp(1.0f, item->Tier()) * static_cast<float>(sequence.IdWeight(id));
  }
  const int size = sequence.SequenceSize();
  // With a sequence size of 1, a draw amount of 1 or more becomes the divisor: a worth of 8 at
  // draw amount 4 gives 2. In the other cases the sequence size divides.
  const float divisor = static_cast<float>(drawAmount >= 1 && size == 1 ? drawAmount : size);
  for (auto& [family, value] : info.familyGeneration) value /= divisor;
}

void GraphAnalytics::LogGeneratorsInfo() const {
  for (const auto& [generator, infos] : generatorsInfo_) {
    for (const GenerationInfo& info : infos) {
      std::string line = info.IsAutoGenerator ? "<color=#FF00FF>[AUTO-GENERATOR] </color>" : "";
      line += ' ';
      line += platform::Format("<color=#00FF00>{0}</color> {1}", generator->TemplateId(), info.ToString());
      platform::Debug::Log(line);
    }
  }
}

std::vector<ItemConfigPtr> GraphAnalytics::GetGeneratorsForFamily(const std::string& family,
                                                                  bool autoOnly) const {
  std::vector<ItemConfigPtr> generators;
  for (const auto& [generator, infos] : generatorsInfo_) {
    // With autoOnly the same sequence must both yield the family and be automatic; a tap sequence
    // for it beside an automatic one for another family does not count.
    const bool yields = std::any_of(infos.begin(), infos.end(), [&](const GenerationInfo& info) {
      return info.Produces(family) && (!autoOnly || info.IsAutoGenerator);
    });
    if (yields) generators.push_back(generator);
  }
  return generators;
}

const GenerationInfo* GraphAnalytics::GetGenerationInfoForFamily(const std::string& family) const {
  struct Candidate {
    int tier;
    const GenerationInfo* info;
  };
  std::vector<Candidate> candidates;
  for (const auto& [generator, infos] : generatorsInfo_) {
    for (const GenerationInfo& info : infos) {
      if (info.Produces(family)) candidates.push_back({generator->Tier(), &info});
    }
  }
  // More families win before tier is looked at: a tier 5 sequence yielding three families beats a
  // tier 1 sequence yielding two. The sort has to be stable to keep registry order on a full tie.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    const int familiesA = a.info->ProducedFamiliesCount();
    const int familiesB = b.info->ProducedFamiliesCount();
    if (familiesA != familiesB) return familiesA > familiesB;
    return a.tier < b.tier;
  });
  return candidates.empty() ? nullptr : candidates.front().info;
}

float GraphAnalytics::GetEnergyModifierForFamily(const std::string& family) const {
  const GenerationInfo* info = GetGenerationInfoForFamily(family);
  if (info == nullptr) return 1.0f;
  if (info->IsAutoGenerator) return 0.0f;
  return info->GetValue(family);
}

AnalyticsResults GraphAnalytics::Analyze(const FamilyAmounts& amountsByFamily, bool /*log*/) const {
  std::unordered_set<std::string> covered;
  std::vector<const GenerationInfo*> chosen;
  // First pass: choose the sequences. The order of the asks matters, because a family already
  // yielded by an earlier choice gets no sequence of its own.
  for (const auto& [family, amount] : amountsByFamily) {
    if (covered.contains(family)) continue;
    const GenerationInfo* info = GetGenerationInfoForFamily(family);
    if (info == nullptr) continue;
    for (const auto& [produced, value] : info->familyGeneration) {
      if (value > 0) covered.insert(produced);
    }
    chosen.push_back(info);
  }

  // Second pass: spend energy on what is still owed. Asking A 8 and B 3 of a sequence yielding A 2
  // and B 1 takes 4 uses for A, which leaves B at 3 - 4 = -1; B is then skipped, and the result is
  // energy 4 with a B surplus of 1.
  FamilyAmounts balance = amountsByFamily;
  float energy = 0;
  for (const auto& [family, amount] : amountsByFamily) {
    auto left = balance.find(family);
    if (left == balance.end() || !(left->second > 0)) continue;
    auto source = std::find_if(chosen.begin(), chosen.end(),
                               [&](const GenerationInfo* info) { return info->Produces(family); });
    if (source == chosen.end()) {
      // No sequence yields this family. Zeroing the ask keeps it from showing up as a surplus in
      // the result.
      left->second = 0;
      continue;
    }
    const GenerationInfo& info = **source;
    // Worked out before the loop below, which lowers this very balance and can insert by-product
    // families into the map. The outer loop walks the input, not balance, so those inserts do not
    // disturb it.
    const float uses = left->second / info.GetValue(family);
    // Automatic uses cost nothing but still lower the balances below.
    if (!info.IsAutoGenerator) energy += uses;
    for (const auto& [produced, value] : info.familyGeneration) {
      if (value > 0) balance[produced] -= uses * value;
    }
  }

  AnalyticsResults results;
  results.energyNeeded = MathExtra::RoundHalfToEvenInt(energy);
  // By now a balance is zero or negative apart from float error, negative meaning overproduced, so
  // the absolute value is the surplus.
  for (const auto& [family, value] : balance)
    results.familyBalance[family] = std::abs(MathExtra::RoundHalfToEvenInt(value));
  return results;
}

}  // namespace hollin
