#include "merge_engine/items/merge_item.h"

#include <atomic>
#include <stdexcept>

#include "frame/utils/random_utils.h"
#include "platform/engine/guid.h"

namespace hollin {

namespace {

// One per creation in a run. The counter goes through a bijective hash so that consecutive items
// still differ in every digit (views derive animation delays from it).
std::size_t NextHash() {
  static std::atomic<uint32_t> next{1};
  return RandomUtils::Hash(next.fetch_add(1, std::memory_order_relaxed));
}

}  // namespace

MergeItem::MergeItem(ItemConfigPtr config)
    : uid_(platform::Guid::NewGuid().ToString()), hash_(NextHash()), config_(std::move(config)) {
  if (!config_) throw std::invalid_argument("A merge item needs a config");
}

const std::string& MergeItem::TemplateId() const {
  return config_->TemplateId();
}
const std::string& MergeItem::Family() const {
  return config_->Family();
}
int MergeItem::Tier() const {
  return config_->Tier();
}

void MergeItem::SetItemConfig(ItemConfigPtr config) {
  if (!config) throw std::invalid_argument("A merge item needs a config");
  config_ = std::move(config);
}

void MergeItem::AddComponent(std::shared_ptr<IMergeItemComponent> component) {
  if (!component) return;
  components_.push_back(component);
  component->Initialize(*this);
}

void MergeItem::AddComponents(const MergeItemComponents& components) {
  for (const auto& component : components) AddComponent(component);
}

}  // namespace hollin
