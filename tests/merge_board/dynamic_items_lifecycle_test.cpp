/*
 * Follows the configs of dynamic items from conversion into saved records, through storage,
 * restart and pruning, to the items a factory makes from them. The fixture boots the save service
 * and then the dynamic item service. Init tells the service which items are in play and runs a
 * refresh that drops configs nobody needs; the same refresh runs again when the application
 * becomes active. Fakes set through global hooks stand for undo, the running event and doobering,
 * and TearDown has to take them out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/doobering/i_doobering_service.h"
#include "frame/configs/float_value.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/services/application_lifecycle.h"
#include "liveops/i_merge_events_service.h"
#include "merge_board/dynamic/dynamic_item_converter.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/undo/i_undo_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/factory/dynamic_item_factory.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using testing::MakeConfig;

class HeldByUndo final : public IUndoService {
 public:
  std::vector<MergeItemPtr> HeldItems() const override { return items; }
  std::vector<MergeItemPtr> items;
};

// The event is active throughout, so a test ends its effect by emptying rewards.
class RunningEvent final : public IMergeEventsService {
 public:
  bool IsEventActive() const override { return true; }
  std::vector<std::string> ActiveEventCurrentRewards() const override { return rewards; }
  std::vector<std::string> rewards;
};

class CountingDoobering final : public IDooberingService {
 public:
  bool Exists() const override { return true; }
  std::shared_ptr<ResourceDooberingHelper> MakeResourceDooberingHelper(
      std::string_view name, std::string_view targetUid, const platform::ScriptableObject&) override {
    ++made;
    // Copied into strings, since the views need not outlive the call.
    lastName = name;
    lastTarget = targetUid;
    // The helper's type belongs to the economy; any non-null pointer stands for one here.
    static char token;
    // The shared pointer owns a fresh int but points at the static byte, which must never be used
    // as a helper. The address is the same on each call, so it is the counter made, not a
    // comparison of pointers, that shows whether a second helper was built.
    return std::shared_ptr<ResourceDooberingHelper>(std::make_shared<int>(made),
                                                    reinterpret_cast<ResourceDooberingHelper*>(&token));
  }
  int made = 0;
  std::string lastName;
  std::string lastTarget;
};

class DynamicItemsTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    Boot();
  }
  void TearDown() override {
    // The hooks are global and point at fakes that live inside a test's body, so without the reset
    // the next test would find pointers to dead objects.
    Hook<IUndoService>::Reset();
    Hook<IMergeEventsService>::Reset();
    Hook<IDooberingService>::Reset();
    // This event is global too; handlers left from this test's service would run in later tests.
    ApplicationLifecycle::OnApplicationBecomesActive.Clear();
    GameServicesFixture::TearDown();
  }

  // Starts the save and the dynamic items as the boot does; a second call is a restart.
  void Boot() {
    Services::Clear();
    save = &StartService<GameDataService>();
    // Counts writes of the save. Boot makes a new save service, so the counter is registered again
    // each time, but saves itself is not reset; tests that count set it to 0 first.
    save->RegisterBeforeSerialize("test", [this](GameData&) { ++saves; });
    service = &StartService<DynamicItemService>();
  }

  // The refresh sees exactly these items on the boards and in the queues.
  void InitWithBoard(std::vector<MergeItemPtr>* items) {
    // The lambda keeps the pointer and copies the list at each refresh. A test can therefore
    // change its board later, but the vector has to live as long as refreshes can run.
    service->Init(DynamicItemServiceContext{[items] { return *items; }});
  }

  std::set<std::string> Ids() const {
    // A set, so that comparisons do not depend on the order in which the service lists its
    // configs.
    std::set<std::string> ids;
    for (const auto& config : service->GetAllItems()) ids.insert(config->TemplateId());
    return ids;
  }

  testing::FakeClockScope clock;
  GameDataService* save = nullptr;
  DynamicItemService* service = nullptr;
  int saves = 0;
};

// Sets the sequence but no draw amount, which is left for the converter to work out.
std::shared_ptr<MergeItemConfig> Generator(const std::string& id, const std::string& sequence) {
  auto config = MakeConfig(id, "gift", 2);
  config->sequenceDefinition = sequence;
  return config;
}

// Takes each config to a record and back. The draw amount is the sum of the counts in the
// sequence: 1 + 3 gives 4, and a group of 1 + 2 repeated twice gives 6. A sequence that cannot be
// parsed keeps its text, leaves the amount empty and logs an error.
TEST(DynamicItemConverterTest, RecordsBecomeConfigs) {
  testing::LogRecorder log;
  DynamicItemConverter converter;
  struct Case {
    const char* name;
    std::string sequence;
    std::string expectedDrawAmount;
    bool logsError;
  };
  const std::vector<Case> cases = {
      {"no generator", "", "", false},
      {"four draws", "coin:1,gem:3", "4", false},
      {"groups count their repetitions", "(a:1,b:2):2", "6", false},
      {"a sequence that does not parse keeps the item", "coin:", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by the cases, so it is emptied for logsError to speak of this case
    // alone.
    log.errors.clear();
    auto source = Generator("box_2", c.sequence);
    source->AddCustomProperty<RewardCustomProperty>();
    source->AddCustomProperty<TransformsIntoItemProperty>().transformsIntoId = "box_3";
    DynamicItemData data = converter.ConvertToData(*source);
    ASSERT_EQ(data.itemProperties.size(), 2u);

    auto config = std::dynamic_pointer_cast<const MergeItemConfig>(converter.ConvertToConfig(data));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->id, "box_2");
    EXPECT_EQ(config->family, "gift");
    EXPECT_EQ(config->tier, 2);
    EXPECT_EQ(config->sequenceDefinition, c.sequence);
    EXPECT_EQ(config->drawAmount, c.expectedDrawAmount);
    EXPECT_TRUE(config->HasCustomProperty<RewardCustomProperty>());
    ASSERT_TRUE(config->HasCustomProperty<TransformsIntoItemProperty>());
    EXPECT_EQ(config->GetCustomProperty<TransformsIntoItemProperty>()->transformsIntoId, "box_3");
    EXPECT_EQ(!log.errors.empty(), c.logsError);
  }
}

TEST(DynamicItemConverterTest, PropertyOfUnknownKindIsSkipped) {
  testing::LogRecorder log;
  DynamicItemData data;
  data.id = "box_1";
  DynamicItemPropertyData retired;
  retired.type = "Hollin.Gone.RetiredProperty, Hollin.Gone";
  retired.data = "{}";
  // The unknown property comes first, so the test also shows that reading goes on to the one after
  // it.
  data.itemProperties.push_back(retired);
  data.itemProperties.push_back(DynamicItemPropertyData::FromProperty(RewardCustomProperty{}));
  auto config = DynamicItemConverter{}.ConvertToConfig(data);
  ASSERT_EQ(config->CustomProperties().size(), 1u);
  EXPECT_TRUE(config->HasCustomProperty<RewardCustomProperty>());
  EXPECT_TRUE(log.Mentions("RetiredProperty"));
}

TEST_F(DynamicItemsTest, ConfigsSurviveARestart) {
  auto source = Generator("box_2", "coin:1,gem:3");
  source->AddCustomProperty<RewardCustomProperty>();
  service->AddConfig(source);
  ASSERT_TRUE(service->IsItemAvailable("box_2"));

  // No explicit save is needed before the restart, because AddConfig has written the config
  // already.
  Boot();
  ASSERT_TRUE(service->IsItemAvailable("box_2"));
  EXPECT_TRUE(service->IsFamilyAvailable("gift"));
  EXPECT_FALSE(service->IsFamilyAvailable("wood"));
  auto restored = std::dynamic_pointer_cast<const MergeItemConfig>(service->GetAllItems().at(0));
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->sequenceDefinition, "coin:1,gem:3");
  // The amount is there after the restart although the source config was given only the sequence.
  EXPECT_EQ(restored->drawAmount, "4");
  EXPECT_TRUE(restored->HasCustomProperty<RewardCustomProperty>());
}

TEST_F(DynamicItemsTest, EveryChangeSavesAtOnce) {
  std::vector<MergeItemPtr> board;
  // Leaves out whatever was saved during the boot.
  saves = 0;
  auto config = Generator("box_2", "coin:1");
  service->AddConfig(config);
  EXPECT_EQ(saves, 1);
  // A second config with a known id is ignored: the first one stays, and nothing is written.
  service->AddConfig(Generator("box_2", "gem:1"));  // the id is there already
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(
      std::dynamic_pointer_cast<const MergeItemConfig>(service->GetAllItems().at(0))->sequenceDefinition,
      "coin:1");
  service->RemoveConfig(*config);
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(service->IsItemAvailable("box_2"));
  InitWithBoard(&board);
  // The refresh in Init saves even though there was no config left to drop.
  EXPECT_EQ(saves, 3);
}

TEST_F(DynamicItemsTest, RefreshKeepsTheConfigsOfItemsStillInPlay) {
  HeldByUndo undo;
  RunningEvent event;
  Hook<IUndoService>::Set(&undo);
  Hook<IMergeEventsService>::Set(&event);
  for (const char* id : {"on_board", "in_queue", "sold", "event_reward", "merged_away"}) {
    // The id serves as the family too, so no two of these configs share one.
    service->AddConfig(MakeConfig(id, id, 0));
  }
  std::vector<MergeItemPtr> board = {std::make_shared<MergeItem>(service->Database()->Find("on_board")),
                                     std::make_shared<MergeItem>(service->Database()->Find("in_queue"))};
  auto sold = std::make_shared<MergeItem>(service->Database()->Find("sold"));
  // Neither the sold item nor the event's reward is on the board; undo and the event are what keep
  // their configs.
  undo.items = {sold};
  event.rewards = {"event_reward"};
  // An item the refresh does not see (say, on its way to a reward screen) keeps its own config alive.
  auto unseen = std::make_shared<MergeItem>(service->Database()->Find("merged_away"));

  // The first refresh drops merged_away alone. That an item of it still exists does not count,
  // since none of the sources the refresh asks names it.
  InitWithBoard(&board);
  EXPECT_EQ(Ids(), (std::set<std::string>{"on_board", "in_queue", "sold", "event_reward"}));
  EXPECT_EQ(unseen->TemplateId(), "merged_away");

  // The player confirms the sale and the event ends: the next app-active refresh drops both.
  undo.items.clear();
  event.rewards.clear();
  ApplicationLifecycle::OnApplicationBecomesActive.Invoke();
  EXPECT_EQ(Ids(), (std::set<std::string>{"on_board", "in_queue"}));

  // The pruned list was saved along with the refresh, so the dropped configs do not return.
  Boot();
  EXPECT_EQ(Ids(), (std::set<std::string>{"on_board", "in_queue"}));
}

TEST_F(DynamicItemsTest, RefreshKeepsTheConfigsOfItemsKeptAside) {
  for (const char* id : {"box_kept", "box_gone"}) service->AddConfig(MakeConfig(id, "gift", 0));
  // With nothing on the board, box_kept can survive only through the second callback, which gives
  // template ids instead of items.
  std::vector<MergeItemPtr> board;
  // A grid keeps box_kept's saved items aside: the content of that start did not know the template.
  service->Init(DynamicItemServiceContext{[&board] { return board; },
                                          [] { return std::set<std::string>{"box_kept"}; }});
  EXPECT_EQ(Ids(), (std::set<std::string>{"box_kept"}));
  Boot();
  EXPECT_EQ(Ids(), (std::set<std::string>{"box_kept"})) << "saved with the refresh";
}

TEST_F(DynamicItemsTest, InitRunsOnceFromTheBootHook) {
  std::vector<MergeItemPtr> board;
  service->AddConfig(MakeConfig("box_0", "gift", 0));
  saves = 0;
  // This call refreshes and saves once. The hook and the second Init that follow do nothing more,
  // so saves stays at 1.
  InitWithBoard(&board);
  Hook<IDynamicItemsInitHook>::Get().InitDynamicItems();
  service->Init();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(service->GetAllItems().empty());
  // One more save, not several: the repeated calls did not add further handlers for this event.
  ApplicationLifecycle::OnApplicationBecomesActive.Invoke();
  EXPECT_EQ(saves, 2);
}

// Here Init comes without a source of items. That is not the same as an empty board, which would
// prune box_0: the service logs an error and keeps what it has.
TEST_F(DynamicItemsTest, WithoutAnInventoryNothingIsPruned) {
  service->AddConfig(MakeConfig("box_0", "gift", 0));
  ClearLogs();
  Hook<IDynamicItemsInitHook>::Get().InitDynamicItems();
  EXPECT_TRUE(service->IsItemAvailable("box_0"));
  EXPECT_FALSE(loggedErrors().empty());
}

TEST_F(DynamicItemsTest, UnreadableSavedConfigIsDroppedAndTheOthersRestored) {
  service->AddConfig(MakeConfig("box_0", "gift", 0));
  service->AddConfig(MakeConfig("box_1", "gift", 1));
  // The save on disk gets a record the reader refuses.
  save->UnregisterBeforeSerialize(DynamicItemService::SAVE_PACKER_NAME);
  // Entry 0 is box_0, the first one added, and its tier should be a number. The packer is
  // unregistered beforehand because it would otherwise replace this record with the service's own
  // configs in Serialize.
  save->Data().Record(DynamicItemService::SAVE_KEY)["configsData"][0]["tier"] = "high";
  ASSERT_TRUE(save->Serialize(false));
  ClearLogs();
  Boot();
  EXPECT_EQ(Ids(), (std::set<std::string>{"box_1"}));
  EXPECT_FALSE(loggedErrors().empty());
}

TEST_F(DynamicItemsTest, DooberingHelperIsMadeOncePerProperty) {
  CountingDoobering doobering;
  Hook<IDooberingService>::Set(&doobering);
  platform::ScriptableObject* agent = new FloatValue();
  // The property holds the agent by raw pointer, so this owner has to outlive the items made
  // below.
  std::unique_ptr<platform::ScriptableObject> agentOwner(agent);

  auto charged = MakeConfig("battery_0", "battery", 0);
  auto& property = charged->AddCustomProperty<ConsumableChargedGeneratorProperty>();
  property.consumableId = "spark";
  property.dooberingAgentConfig = agent;
  // This one names a consumable but has no agent config, and so gets no helper.
  auto plain = MakeConfig("battery_1", "battery", 1);
  plain->AddCustomProperty<ConsumableChargedGeneratorProperty>().consumableId = "spark";
  service->AddConfig(charged);
  service->AddConfig(plain);

  // The factory has no configs besides the service's database. The service's property initializers
  // run when an item is created, and they are what fills in the helper.
  DynamicItemFactory factory({}, service->Database(), service->PropertyInitializers());
  ASSERT_TRUE(factory.Create("battery_0"));
  // The helper appears in the property of the very config passed to AddConfig, so the service
  // works with that object and not with a converted copy.
  auto helper = property.DooberingHelper;
  ASSERT_TRUE(helper);
  ASSERT_TRUE(factory.Create("battery_0"));
  ASSERT_TRUE(factory.Create("battery_1"));
  // Three items were created, but the second battery_0 found the helper already set and battery_1
  // had no agent, which leaves one call.
  EXPECT_EQ(doobering.made, 1);
  EXPECT_EQ(property.DooberingHelper, helper);
  EXPECT_EQ(doobering.lastName, "ConsumableChargedGeneratorProperty");
  // The consumable's id is passed on as the target, and the property's type name as the helper's
  // name.
  EXPECT_EQ(doobering.lastTarget, "spark");
  EXPECT_FALSE(plain->GetCustomProperty<ConsumableChargedGeneratorProperty>()->DooberingHelper);
}

}  // namespace
}  // namespace hollin
