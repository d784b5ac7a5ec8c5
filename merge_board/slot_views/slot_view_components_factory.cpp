/*
 * Resolves a requested C++ type in three steps: its plain name, the template reference the config
 * holds under that name, and the prefab the reference names. The prefab is instantiated once under
 * a root object made for the pool, and its component of the requested type becomes the template
 * the pool copies. Pools are kept by type, so later requests go straight to SpawnItem. A failed
 * lookup logs an error, yields null and leaves pools_ untouched.
 */
#include "merge_board/slot_views/slot_view_components_factory.h"

#include "frame/log/log.h"
#include "frame/utils/type_name.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

// Create does not consult this list: a type missing here is still served when the config has a
// template for it, but Init will not report it when there is none. The names must be spelled as
// PlainTypeName gives them, because CreatePool looks templates up by that name.
const std::vector<std::string>& SlotViewComponentsFactory::ComponentTypes() {
  static const std::vector<std::string> types = {"BackgroundComponent",
                                                 "SpriteItemComponent",
                                                 "LabelComponent",
                                                 "ProgressBarComponent",
                                                 "LockedItemComponent",
                                                 "CollectibleHighlightComponent",
                                                 "InactiveSlotComponent",
                                                 "RewardHighlightComponent",
                                                 "CooldownProgressComponent",
                                                 "CooldownProgressSecondaryComponent",
                                                 "CountdownLabelComponent",
                                                 "BubbleSlotViewComponent",
                                                 "BubbleSpecialSlotViewComponent",
                                                 "BubblePriceComponent",
                                                 "RequiresEnergyComponent",
                                                 "LandmarkMissionConsumableComponent",
                                                 "CombinedConsumableComponent",
                                                 "TransformerHighlightArrowComponent",
                                                 "TransformerHighlightOverlayComponent",
                                                 "TransformerHighlightComponent",
                                                 "HauntedPumpkinFaceComponent",
                                                 "HauntedPumpkinShadowComponent",
                                                 "MergeAnimationVfxComponent",
                                                 "LightningVfxComponent",
                                                 "LightningStreaksVfxComponent",
                                                 "EnergyBoosterVfxComponent",
                                                 "ElectricityBoosterVfxComponent",
                                                 "TimeSkipVfxComponent",
                                                 "CursorComponent",
                                                 "MissionConsumableComponent",
                                                 "DooberingTargetComponent"};
  return types;
}

SlotViewComponentsFactory::SlotViewComponentsFactory(const SlotViewComponentsConfig& config,
                                                     platform::Transform& poolsRoot, const Injector* injector)
    : componentsConfig_(&config), poolsRoot_(&poolsRoot), injector_(injector) {}

// Reports gaps only: it builds no pool and does not stop a later Create from trying the type.
void SlotViewComponentsFactory::Init() {
  for (const std::string& type : componentsConfig_->MissingTemplates(ComponentTypes())) {
    Log::Error(SLOT_VIEW_COMPONENT_NOT_ASSIGNED_MESSAGE, type);
  }
}

ASlotViewComponent* SlotViewComponentsFactory::Create(const std::type_info& type) {
  SlotViewComponentPool* pool = FindPool(type);
  if (pool == nullptr) pool = CreatePool(type);
  if (pool == nullptr) return nullptr;
  return &pool->SpawnItem();
}

SlotViewComponentPool* SlotViewComponentsFactory::FindPool(const std::type_info& type) const {
  auto found = pools_.find(std::type_index(type));
  return found == pools_.end() ? nullptr : found->second.pool.get();
}

SlotViewComponentPool* SlotViewComponentsFactory::CreatePool(const std::type_info& type) {
  const std::string typeName = PlainTypeName(type);
  const platform::PrefabReference* reference = componentsConfig_->FindTemplate(typeName);
  if (reference == nullptr) {
    Log::Error(SLOT_VIEW_COMPONENT_NOT_ASSIGNED_MESSAGE, typeName);
    return nullptr;
  }
  const platform::Prefab* prefab = platform::Prefab::Find(reference->name);
  if (prefab == nullptr) {
    Log::Error("SlotView component template {0} of type {1} is not a known prefab.", reference->name,
               typeName);
    return nullptr;
  }

  // The template is built under an inactive root so that none of its components wakes up; the pool
  // copies it, and it stays parked there, inactive, until the pool goes.
  platform::GameObject& root =
      platform::GameObject::Create("SlotViewComponentPool-" + prefab->name(), poolsRoot_);
  root.SetActive(false);
  platform::GameObject* templateObject = platform::Object::Instantiate(*prefab, &root.transform());
  templateObject->SetActive(false);
  // The template has been switched off itself by now, so activating the root does not wake it. The
  // root must be active for the lent components that sit under it to be active in the hierarchy.
  root.SetActive(true);

  const ASlotViewComponent* component = nullptr;
  for (const auto& candidate : templateObject->components()) {
    const platform::Component& each = *candidate;
    // The match is on the exact dynamic type, so a class derived from the requested one does not
    // count; the static_cast in the typed Create relies on this. A match that is not an
    // ASlotViewComponent casts to null and is reported below as absent.
    if (typeid(each) == type) component = dynamic_cast<const ASlotViewComponent*>(&each);
  }
  if (component == nullptr) {
    Log::Error("SlotView component template {0} has no component of type {1}.", prefab->name(), typeName);
    // Takes the instantiated template with it; otherwise each further request for the type would
    // leave another root behind.
    platform::Object::Destroy(&root);
    return nullptr;
  }

  PoolEntry& entry = pools_[std::type_index(type)];
  entry.pool = std::make_unique<SlotViewComponentPool>(*component, root.transform(), injector_);
  entry.root = platform::Ptr<platform::GameObject>(&root);
  return entry.pool.get();
}

void SlotViewComponentsFactory::Dispose() {
  for (auto& [type, entry] : pools_) {
    // The root reads as empty once its object is gone, and then the pool is not asked to take its
    // items back. The map is cleared either way, so a Create after this would build a new pool.
    if (entry.root) entry.pool->Dispose();
  }
  pools_.clear();
}

}  // namespace hollin
