/*
 * Lets tests watch a real components collection and factory at work without a board. A test gets
 * components by letter and passes them to the view's collection, whose calls land in the overrides
 * of TraceComponent and from there in Trace(). That trace is shared by every component, so it
 * gives one order across all of them, and SetUp empties it. The prefabs named in the config are
 * not registered in this header, so a test program that uses it has to register them under the
 * same names.
 */
#pragma once
// A slot view with its two UI roots, fixture components that write what happens to them into one trace,
// and a factory whose config names a prefab for each fixture component type.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/a_slot_view_component.h"
#include "merge_board/slot_views/a_slot_view_components_module.h"
#include "merge_board/slot_views/i_grid_info.h"
#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/slot_view_vfx_triggers_manager.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace hollin::slot_view_test {

// As an inline function it yields the same vector in every source file that includes this header.
// Nothing empties it between tests except SetUp.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Records every operation as "<letter>:<operation>".
class TraceComponent : public ASlotUiViewComponent {
 public:
  // Returned by both fades as the time the caller has to wait before the component counts as shown
  // or gone. A test may change it per component.
  float fadeSeconds = 0.5f;

  virtual std::string Letter() const = 0;
  void OnCreated() override { Record("Created"); }
  void OnSpawn() override { Record("Spawn"); }
  void OnDespawn() override { Record("Despawn"); }
  float OnFadeIn() override {
    Record("FadeIn");
    return fadeSeconds;
  }
  float OnFadeOut() override {
    Record("FadeOut");
    return fadeSeconds;
  }
  void OnDragStarted() override { Record("DragStarted"); }
  // Records first and then runs the real binding, so the trace and the actual parent in the
  // hierarchy can both be checked. SetSiblingIndex works the same way.
  void BindToParent(ISlotView& slotView) override {
    Record("Bind");
    ASlotUiViewComponent::BindToParent(slotView);
  }
  void SetSiblingIndex(int index) override {
    Record("Sibling" + std::to_string(index));
    ASlotUiViewComponent::SetSiblingIndex(index);
  }

 private:
  void Record(const std::string& what) const { Trace().push_back(Letter() + ":" + what); }
};

class CompA final : public TraceComponent {
  std::string Letter() const override { return "A"; }
};
class CompB final : public TraceComponent {
  std::string Letter() const override { return "B"; }
};
class CompC final : public TraceComponent {
  std::string Letter() const override { return "C"; }
};
// No template in the config.
class CompUnassigned final : public TraceComponent {
  std::string Letter() const override { return "U"; }
};

// Offers only the two UI roots; the item and slot roots outside the UI are null, so components
// that need those have no place here.
class FixtureSlotView final : public ISlotView {
 public:
  // Members are initialised in the order of their declaration. The root has to exist before its
  // two children, and the collection receives this view before the trigger queue is constructed,
  // so its constructor must not touch the queue.
  FixtureSlotView()
      : root_(platform::GameObject::CreateWithTransform<platform::ui::RectTransform>("Slot")),
        itemUi_(platform::GameObject::CreateWithTransform<platform::ui::RectTransform>("ItemUi",
                                                                                       &root_.transform())),
        slotUi_(platform::GameObject::CreateWithTransform<platform::ui::RectTransform>("SlotUi",
                                                                                       &root_.transform())),
        collection_(*this) {}

  MergeItem* Item() const override { return item; }
  platform::Transform& SlotViewRoot() const override { return root_.transform(); }
  platform::Transform* ItemComponentsRoot() const override { return nullptr; }
  platform::ui::RectTransform* ItemUiComponentsRoot() const override {
    return dynamic_cast<platform::ui::RectTransform*>(&itemUi_.transform());
  }
  platform::Transform* SlotComponentsRoot() const override { return nullptr; }
  platform::ui::RectTransform* SlotUiComponentsRoot() const override {
    return dynamic_cast<platform::ui::RectTransform*>(&slotUi_.transform());
  }
  bool AnimateComponentsTransitions() const override { return animate_; }
  void SetAnimateComponentsTransitions(bool animate) override { animate_ = animate; }
  SlotViewComponentsCollection& ComponentsCollection() override { return collection_; }
  SlotViewVfxTriggersManager& GetSlotViewVfxTriggersManager() override { return vfx_; }

  platform::Transform& ItemUi() const { return itemUi_.transform(); }

  // The item the slot shows; none by default.
  MergeItem* item = nullptr;

 private:
  platform::GameObject& root_;
  platform::GameObject& itemUi_;
  platform::GameObject& slotUi_;
  bool animate_ = false;
  SlotViewComponentsCollection collection_;
  SlotViewVfxTriggersManager vfx_;
};

class FixtureGrid final : public IGridInfo {
 public:
  hollin::MergeEngine& GetMergeEngine() const override {
    // Throwing makes a test that reaches for the engine fail with a clear message, where a made-up
    // engine would hide the dependency.
    throw std::logic_error("no engine in this fixture");
  }
  bool IsItemSelected(const MergeItem* /*item*/) const override { return false; }
  InventorySlot* GetSelectedSlot() const override { return nullptr; }
};

// A module that runs the script it is given; N tells module types apart.
template <int N>
class ScriptModule final : public ASlotViewComponentsModule {
 public:
  using ASlotViewComponentsModule::ASlotViewComponentsModule;
  // Receives the module itself, so a script can call Add and AlreadyAdded. A module without a
  // script creates nothing.
  std::function<void(ScriptModule&)> script;

  template <class T>
  T* Add() {
    // Opens the base class's protected operation to scripts, which run from outside the class.
    return AddComponentToResults<T>();
  }
  template <class T>
  T* AlreadyAdded() const {
    return GetAlreadyAddedComponent<T>();
  }

 protected:
  void CreateComponents(MergeItem* /*item*/) override {
    if (script) script(*this);
  }
};

class SlotViewComponentsTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Trace().clear();
    // The pointers belong to the factory of the previous SetUp. Some tests restart the fixture in
    // the middle of a test, and a kept pointer would then refer to a component that no longer
    // exists.
    for (TraceComponent*& made : made_) made = nullptr;
    config_.templates = {
        {"CompA", {"SlotViewTestCompA"}}, {"CompB", {"SlotViewTestCompB"}}, {"CompC", {"SlotViewTestCompC"}}};
    poolsRoot_ = &platform::GameObject::Create("Pools").transform();
    factory_ = std::make_unique<SlotViewComponentsFactory>(config_, *poolsRoot_);
    view_ = std::make_unique<FixtureSlotView>();
  }
  void TearDown() override {
    // Comes before the base TearDown so that the pools are released while their game objects still
    // exist.
    factory_->Dispose();
    EngineFixture::TearDown();
  }

  // The component of that letter, made once per test.
  TraceComponent* Component(char letter) {
    // The letter is the index, with 'A' as 0 and 'C' as 2, so only A, B and C are allowed. The
    // first request for a letter also writes its creation to the trace.
    TraceComponent*& slot = made_[letter - 'A'];
    if (slot == nullptr) {
      if (letter == 'A') slot = factory_->Create<CompA>();
      if (letter == 'B') slot = factory_->Create<CompB>();
      if (letter == 'C') slot = factory_->Create<CompC>();
    }
    return slot;
  }
  // Builds missing components on the way. The same letters give the same pointers again within a
  // test, which is what lets lists be compared directly.
  std::vector<ASlotViewComponent*> List(const std::string& letters) {
    std::vector<ASlotViewComponent*> list;
    for (char letter : letters) list.push_back(Component(letter));
    return list;
  }
  // The fixture components under the item root, in sibling order.
  std::string ItemUiOrder() const {
    std::string order;
    for (int i = 0; i < view_->ItemUi().childCount(); ++i) {
      // Children that are not fixture components are skipped.
      if (auto* c = view_->ItemUi().GetChild(i)->gameObject().GetComponent<TraceComponent>())
        order += c->Letter();
    }
    return order;
  }

  // The factory is built from this object in SetUp, and derived fixtures add their own templates
  // to it afterwards.
  SlotViewComponentsConfig config_;
  platform::Transform* poolsRoot_ = nullptr;
  std::unique_ptr<SlotViewComponentsFactory> factory_;
  std::unique_ptr<FixtureSlotView> view_;
  TraceComponent* made_[3] = {};
};

}  // namespace hollin::slot_view_test
