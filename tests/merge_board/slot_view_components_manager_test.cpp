/*
 * Runs a components manager with two scripted modules over one fixture slot and checks what ends
 * up in the slot's collection, the trace and the log. A test writes its script into `first` or
 * `second`, then calls UpdateComponents, which runs the modules in the order Init received them.
 * Scripts stay in place between calls, so a second update makes the same requests again. The last
 * tests leave the scripts alone and look at the factory's pools, its start-up errors and the
 * timing report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/utils/list_pool.h"
#include "merge_board/slot_views/slot_view_components_manager.h"
#include "platform/engine/ptr.h"
#include "slot_view_components_fixture.h"

namespace hollin::slot_view_test {
namespace {

class SlotViewComponentsManagerTest : public SlotViewComponentsTest {
 protected:
  void SetUp() override {
    SlotViewComponentsTest::SetUp();
    first = std::make_unique<ScriptModule<1>>(*factory_);
    second = std::make_unique<ScriptModule<2>>(*factory_);
    manager_.Init({first.get(), second.get()});
  }

  FixtureGrid grid_;
  std::unique_ptr<ScriptModule<1>> first;
  std::unique_ptr<ScriptModule<2>> second;
  // Declared after the two modules because Init hands it their bare pointers: members are
  // destroyed in reverse order, so the manager goes first.
  SlotViewComponentsManager manager_;
};

TEST_F(SlotViewComponentsManagerTest,
       ModulesContributeInOrderAndALaterOneGetsAnEarlierOnesInstanceListedOnce) {
  CompA* fromSecond = nullptr;
  CompA* seenAsAdded = nullptr;
  first->script = [](auto& module) {
    module.template Add<CompA>();
    module.template Add<CompB>();
  };
  second->script = [&](auto& module) {
    // Read before this module's own Add, so a non-null result can only be the instance the first
    // module added.
    seenAsAdded = module.template AlreadyAdded<CompA>();
    fromSecond = module.template Add<CompA>();
    module.template Add<CompC>();
  };
  manager_.UpdateComponents(grid_, *view_);
  const auto& components = view_->ComponentsCollection().Components();
  ASSERT_EQ(components.size(), 3u);
  EXPECT_NE(dynamic_cast<CompA*>(components[0]), nullptr);
  EXPECT_NE(dynamic_cast<CompB*>(components[1]), nullptr);
  EXPECT_NE(dynamic_cast<CompC*>(components[2]), nullptr);
  EXPECT_EQ(fromSecond, components[0]);
  EXPECT_EQ(seenAsAdded, components[0]);
  EXPECT_EQ(ItemUiOrder(), "ABC");

  // Drops what the first update traced. The scripts then ask again for A, B, A and C, and the slot
  // already holds exactly those.
  Trace().clear();
  manager_.UpdateComponents(grid_, *view_);
  EXPECT_TRUE(Trace().empty()) << "unchanged components with nothing queued: a no-op";
  EXPECT_EQ(ListPool<ASlotViewComponent*>::LentCount(), 0);
}

TEST_F(SlotViewComponentsManagerTest, AnEleventhComponentOfOneModuleEndsTheUpdateAndLeavesTheSlotAsItWas) {
  first->script = [](auto& module) { module.template Add<CompA>(); };
  manager_.UpdateComponents(grid_, *view_);
  // A copy of the pointers, so the later comparison notices a replaced instance as well as a
  // changed order or count.
  const std::vector<ASlotViewComponent*> before = view_->ComponentsCollection().Components();

  // Asking for a kept type writes it again each time, so one type is enough to fill the array.
  second->script = [](auto& module) {
    // Ten writes fit in one module's output array; the eleventh throws.
    for (int i = 0; i < 11; ++i) module.template Add<CompB>();
  };
  try {
    manager_.UpdateComponents(grid_, *view_);
    FAIL() << "the overflow must end the update";
  } catch (const std::length_error& error) {
    EXPECT_STREQ(error.what(), "Output array length is not enough to add more components by one module.");
  }
  EXPECT_EQ(view_->ComponentsCollection().Components(), before);
  EXPECT_EQ(ListPool<ASlotViewComponent*>::LentCount(), 0) << "the borrowed list goes back";
}

TEST_F(SlotViewComponentsManagerTest, AModuleTypeListedTwiceIsRefused) {
  // A separate manager, since SetUp has already initialised `manager_`. The repeated module is not
  // next to its twin, so the refusal cannot rest on comparing neighbours only.
  SlotViewComponentsManager manager;
  EXPECT_THROW(manager.Init({first.get(), second.get(), first.get()}), std::invalid_argument);
}

TEST_F(SlotViewComponentsManagerTest, ATypeWithoutATemplateIsLoggedOnEveryRequestAndNeverReachesTheSlot) {
  // A non-null marker that is never dereferenced: finding null later proves that the script ran
  // and Add returned null.
  CompUnassigned* got = reinterpret_cast<CompUnassigned*>(1);
  first->script = [&](auto& module) {
    got = module.template Add<CompUnassigned>();
    module.template Add<CompA>();
  };
  const std::vector<std::string> error = {
      "SlotView component of type CompUnassigned is not assigned to configuration."};
  // The second round shows that the error is logged again and not just on the first request.
  for (int request = 0; request < 2; ++request) {
    ClearLogs();
    view_->GetSlotViewVfxTriggersManager().Add<ISlotViewVfxTrigger>();  // forces a full update
    manager_.UpdateComponents(grid_, *view_);
    EXPECT_EQ(loggedErrors(), error);
    EXPECT_EQ(got, nullptr);
    ASSERT_EQ(view_->ComponentsCollection().Components().size(), 1u);
    EXPECT_NE(dynamic_cast<CompA*>(view_->ComponentsCollection().Components()[0]), nullptr);
  }
  EXPECT_EQ(factory_->FindPool(typeid(CompUnassigned)), nullptr);
}

TEST_F(SlotViewComponentsManagerTest, InitLogsEveryBoardComponentTypeTheConfigLacks) {
  ClearLogs();
  factory_->Init();
  const auto errors = loggedErrors();
  EXPECT_EQ(errors.size(), SlotViewComponentsFactory::ComponentTypes().size());
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "SlotView component of type CursorComponent is not assigned to configuration."),
            errors.end());
}

TEST_F(SlotViewComponentsManagerTest, PoolsAreNamedAfterTheTemplateAndTheirItemsStayUnderThemUntilBound) {
  Trace().clear();
  CompA* a = factory_->Create<CompA>();
  ASSERT_NE(a, nullptr);
  SlotViewComponentPool* pool = factory_->FindPool(typeid(CompA));
  EXPECT_EQ(pool->Parent().gameObject().name(), "SlotViewComponentPool-SlotViewTestCompA");
  EXPECT_EQ(pool->Parent().parent(), poolsRoot_);
  EXPECT_EQ(a->gameObject().name(), "PooledItem-SlotViewTestCompA");
  EXPECT_EQ(a->pool, pool);
  // Creating the component despawns it once on its way through the pool, yet it is handed out
  // active, as the next check shows.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A:Created", "A:Despawn"}));
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(a->transform().parent(), &pool->Parent()) << "lent, but not bound to a slot yet";

  // This handle tests false once its object is destroyed, which a plain pointer could not show.
  platform::Ptr<platform::GameObject> root(&pool->Parent().gameObject());
  factory_->Dispose();
  Step();
  EXPECT_FALSE(root);
}

TEST_F(SlotViewComponentsManagerTest, TheDiagnosticReportListsEveryModuleAndTheCollections) {
  manager_.StartModulesProcessingTimesCollection();
  manager_.UpdateComponents(grid_, *view_);
  ClearLogs();
  manager_.FinishModulesProcessingTimesCollection();
  ASSERT_FALSE(logs().empty());
  const std::string& report = logs().back().message;
  // A search limited to position 0 is a "starts with" test. The measured times differ from run to
  // run, so only the fixed text around them is compared.
  EXPECT_EQ(report.rfind("Slot view modules processing times:\n- ScriptModule<1>: ", 0), 0u) << report;
  EXPECT_NE(report.find("\n- ScriptModule<2>: "), std::string::npos);
  EXPECT_NE(report.find("\nTotal modules: "), std::string::npos);
  EXPECT_NE(report.find("\nComponent collections update: "), std::string::npos);
}

}  // namespace
}  // namespace hollin::slot_view_test
