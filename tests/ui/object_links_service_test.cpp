/*
 * Checks the service that maps link names to linkers. Linkers enter the map when they awake or
 * through Initialize, and leave it through UnInitialize or when destroyed; the tests drive these
 * paths and read the result back with lookups. A counter on the change event shows which calls
 * really altered the map. A name with no live linker gives none, not an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_links_fixture.h"

namespace hollin::testing {
namespace {

class GameObjectServiceRules : public ObjectLinksFixture {
 protected:
  void SetUp() override {
    ObjectLinksFixture::SetUp();
    // The base SetUp has to run first, because it starts the service subscribed to here.
    service->OnGameObjectLinksChanged += platform::Delegate<void()>::FromLambda([this] { ++changes; });
  }

  // Nothing is added when the lookup gives none, so tests that care about that case ask IsNone
  // themselves.
  std::vector<std::string> Names(std::string_view linkName) const {
    std::vector<std::string> names;
    service->GetGameObjectLinks(linkName).ForEach([&](const std::vector<GameObjectLinker*>& linkers) {
      for (GameObjectLinker* linker : linkers) names.push_back(linker->gameObject().name());
    });
    return names;
  }

  int changes = 0;
};

TEST_F(GameObjectServiceRules, ANameThatLinksNothingIsRefusedOnEveryPath) {
  for (const std::string& name : {std::string(), std::string("   "), std::string("(none)")}) {
    SCOPED_TRACE("'" + name + "'");
    // Clears the previous round's errors, so the exact comparisons below see this name's alone.
    ClearLogs();
    GameObjectLinker& linker = MakeLinked("Button", name);  // awaking with it registers nothing, silently
    EXPECT_TRUE(loggedErrors().empty());
    service->Register(linker);
    service->Unregister(linker);
    const std::string error = "Error: Button is set up with GameObjectLink set to " + name;
    // One error comes from Register and one from Unregister, with the same text.
    EXPECT_EQ(loggedErrors(), (std::vector<std::string>{error, error}));
    EXPECT_TRUE(service->GetGameObjectLinks(name).IsNone());
    ClearLogs();
    platform::Object::Destroy(&linker.gameObject());
    Step();
    EXPECT_TRUE(loggedErrors().empty());  // destroying it does not try again
  }
  // None of the refused calls may raise the change event.
  EXPECT_EQ(changes, 0);
}

TEST_F(GameObjectServiceRules, LinkersAreFoundInRegistrationOrderAndRegisteringTwiceCountsOnce) {
  GameObjectLinker& first = MakeLinked("First", "Order.Play");
  GameObjectLinker& second = MakeLinked("Second", "Order.Play");
  EXPECT_EQ(changes, 2);
  service->Register(first);
  EXPECT_EQ(Names("Order.Play"), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(service->GetGameObjectLink("Order.Play").Value(), &first);
  EXPECT_TRUE(service->GetGameObjectLinks("order.play").IsNone());  // names are exact

  // Takes the linker out of the map but keeps its LinkName. Initialize then registers it again
  // under another name without a new awakening.
  first.UnInitialize();
  EXPECT_EQ(Names("Order.Play"), std::vector<std::string>{"Second"});
  EXPECT_EQ(first.LinkName, "Order.Play");
  first.Initialize("Order.Shop");
  EXPECT_EQ(Names("Order.Shop"), std::vector<std::string>{"First"});
  platform::Object::Destroy(&second.gameObject());
  Step();
  // Second was the last one under this name, so its removal turns the lookup back into none.
  EXPECT_TRUE(service->GetGameObjectLinks("Order.Play").IsNone());
  EXPECT_TRUE(service->GetGameObjectLinks("Order.Never").IsNone());
}

TEST_F(GameObjectServiceRules, ALinkerDestroyedWithoutUnregisteringIsSkipped) {
  // Named while inactive and destroyed before it ever awoke: it never takes itself back.
  platform::GameObject& object = platform::GameObject::Create("Template");
  object.SetActive(false);
  object.AddComponent<GameObjectLinker>().Initialize("Stale.Play");
  GameObjectLinker& live = MakeLinked("Live", "Stale.Play");
  platform::Object::Destroy(&object);
  Step();
  EXPECT_EQ(Names("Stale.Play"), std::vector<std::string>{"Live"});
  platform::Object::Destroy(&live.gameObject());
  Step();
  // Live took itself back and Template's entry points to a destroyed object, so no live linker is
  // left to return.
  EXPECT_TRUE(service->GetGameObjectLink("Stale.Play").IsNone());
}

TEST_F(GameObjectServiceRules, TheLinksOutliveTheServiceOfAReload) {
  MakeLinked("Hud", "Reload.Hud");
  Services::Clear();
  // The linker is not registered again, so the new service can find it only in the map that
  // stayed. The fixture's service pointer still belongs to the cleared one, hence the separate
  // variable.
  GameObjectService& recreated = StartService<GameObjectService>();
  ASSERT_TRUE(recreated.GetGameObjectLink("Reload.Hud").IsSome());
  EXPECT_EQ(recreated.GetGameObjectLink("Reload.Hud").Value()->gameObject().name(), "Hud");
}

TEST_F(GameObjectServiceRules, MissionRewardsAreFoundByTypeAndId) {
  MakeLinked("Gems", "MissionReward-CurrencyReward-gems");
  MakeLinked("Truck", "MissionReward-VehicleReward-VehicleReward");
  struct Case {
    const char* type;
    const char* id;
    std::vector<std::string> found;
  };
  // The type and id form the name: "CurrencyReward" with "gems" looks up
  // "MissionReward-CurrencyReward-gems". For "VehicleReward" the id is ignored and the type
  // repeated, so "truck_07" and an empty id both find Truck.
  for (const Case& c : {Case{"CurrencyReward", "gems", {"Gems"}}, Case{"CurrencyReward", "coins", {}},
                        Case{"VehicleReward", "truck_07", {"Truck"}}, Case{"VehicleReward", "", {"Truck"}}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.id);
    std::vector<std::string> names;
    service->GetRewardItemGameObjectLinks(c.type, c.id)
        .ForEach([&](const std::vector<GameObjectLinker*>& all) {
          for (GameObjectLinker* linker : all) names.push_back(linker->gameObject().name());
        });
    EXPECT_EQ(names, c.found);
  }
}

}  // namespace
}  // namespace hollin::testing
