#pragma once
// A small grid for the rule-chain tests: one engine over a seeded board, an item queue, energy and a
// fake clock, with helpers to place items and read the board back as template ids.

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine_fixtures.h"

namespace hollin::testing {

struct ChainEnergyConfig final : IEnergyConfig {
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 60; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

class ChainGrid {
 public:
  // Families wood and stone at tiers 0..2, a chest tier 0, plus whatever the test adds before Build.
  explicit ChainGrid(int size = 6, int columns = 3) : size_(size), columns_(columns) {
    for (const char* family : {"wood", "stone"}) {
      for (int tier = 0; tier < 3; ++tier)
        Add(std::string(family) + "_" + std::to_string(tier), family, tier);
    }
  }

  std::shared_ptr<MergeItemConfig> Add(const std::string& id, const std::string& family, int tier) {
    auto config = MakeConfig(id, family, tier);
    configs_.push_back(config);
    factory.SetItemConfigs(std::vector<ItemConfigPtr>(configs_.begin(), configs_.end()));
    return config;
  }
  std::shared_ptr<MergeItemConfig> Config(const std::string& id) const {
    for (const auto& config : configs_) {
      if (config->TemplateId() == id) return config;
    }
    return nullptr;
  }

  MergeItemPtr Put(int slot, const std::string& id) {
    MergeItemPtr item = factory.Create(id);
    inventory.Slots()[slot]->SetItem(item);
    return item;
  }
  const MergeItemPtr& At(int slot) const { return inventory.Slots()[slot]->Item(); }
  const InventorySlotPtr& Slot(int slot) const { return inventory.Slots()[slot]; }
  void Fill(const std::string& id) {
    for (int i = 0; i < inventory.Size(); ++i) {
      if (Slot(i)->IsEmpty()) Put(i, id);
    }
  }

  // Every slot's template id ("" when empty), then the queue length and the energy.
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> out;
    for (const auto& slot : inventory.Slots())
      out.push_back(slot->IsEmpty() ? "" : slot->Item()->TemplateId());
    out.push_back("queue " + std::to_string(queue.Count()));
    out.push_back("energy " + std::to_string(energy.currentEnergy()));
    return out;
  }

  // The slots only, joined by "|": "wood_0||stone_1|||".
  std::string Board() const {
    std::string out;
    for (int i = 0; i < inventory.Size(); ++i)
      out += (i > 0 ? "|" : "") + (Slot(i)->IsEmpty() ? "" : At(i)->TemplateId());
    return out;
  }

  FakeClockScope clock;
  ChainEnergyConfig energyConfig;
  std::vector<std::shared_ptr<MergeItemConfig>> configs_;
  MergeItemFactory factory;
  int size_, columns_;
  Inventory inventory{size_, columns_, 7};
  ItemQueue queue;
  EnergyManager energy{energyConfig, std::nullopt};
  MergeEngine engine{inventory, factory, queue, energy, "main"};
};

}  // namespace hollin::testing
