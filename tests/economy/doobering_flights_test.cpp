// Flights and the visual balances of the resources that follow them: the operation's steps, the
// target registry, the invisible count (its step counts at 30 and 60 fps and a stopped game clock) and
// the tracker's rules.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economy/doobering/fake_doobering_agent.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "tests/economy/doobering_fixture.h"

namespace hollin {
namespace {

using testing::CountingTarget;
using testing::FlyingStepAgents;
using testing::StepAgentConfig;

// Launches flights through a manager, a target registry and one helper per resource that share a
// signal bus, then reads back what the player would see. Sprite-like flights move only when a test
// calls Arrive, so the balance can be checked between two arrivals; invisible counts move with the
// stepped frames instead. A helper is given the real balance and returns it without the part that
// is still under way. Targets have to be announced on the bus before a gain can fly to them.
class DooberingFlights : public testing::DooberingFixture {
 protected:
  // Frame rate and time scale are global to the engine, not part of the fixture. Left at 30 fps or
  // at a stopped clock, they would change the step counts of whichever test runs next.
  void TearDown() override {
    platform::Application::targetFrameRate = -1;
    platform::Time::timeScale = 1;
    DooberingFixture::TearDown();
  }
};

TEST_F(DooberingFlights, ASpriteFlightOfFiveAddsOnePerArrivalAndHitsItsLastTargetOnceAtTheEnd) {
  auto& object = platform::GameObject::Create("Counter");
  auto& target = object.AddComponent<SimpleDooberingTarget>();
  int hits = 0;
  int lastHits = 0;
  auto onHit = platform::Event<>::Handler::FromLambda([&] { ++hits; });
  auto onLast = platform::Event<>::Handler::FromLambda([&] { ++lastHits; });
  target.onEntityHit.Add(onHit);
  target.onLastEntityHit.Add(onLast);
  std::vector<float> completed;
  auto record = SignalBus::Handler<DooberingOperationProgressSignal>::FromLambda(
      [&](const DooberingOperationProgressSignal& signal) {
        completed.push_back(signal.dooberingOperation->completedValue);
      });
  // The handler is in place before the launch because the first expected value, 0, is signalled
  // while Doober starts the operation.
  bus->Subscribe(record, InvokeTime::Immediate);

  StepAgentConfig config;
  auto operation = manager->Doober(&Source(), &target, 5, config);
  ASSERT_EQ(FlyingStepAgents().size(), 1u);
  // The config leaves `entities` at 0, so the count falls back to the amount: 5 units, 5 entities.
  EXPECT_EQ(FlyingStepAgents()[0]->entities, 5);
  EXPECT_EQ(operation->Uid, 1);
  EXPECT_TRUE(operation->IsStarted());
  while (!FlyingStepAgents().empty()) FlyingStepAgents()[0]->Arrive();

  // Start, five arrivals, the end.
  EXPECT_EQ(completed, (std::vector<float>{0, 1, 2, 3, 4, 5, 5}));
  // The loop above ends only because finishing the flight resets or destroys its agent, which
  // takes itself off the list. An operation that never released its agent would keep the loop
  // running.
  EXPECT_TRUE(operation->IsCompleted());
  EXPECT_EQ(hits, 6);  // five arrivals and the end
  EXPECT_EQ(lastHits, 2) << "the fifth arrival completes the value, and so does the end";
  EXPECT_EQ(manager->ActiveOperationsCount(), 0u);
  // Uids go on counting after an operation has ended: the first was 1, and 2 follows although
  // nothing is active any more.
  EXPECT_EQ(manager->Doober(&Source(), &target, 1, config)->Uid, 2);
}

TEST_F(DooberingFlights, FlightsGoToTheNewestTargetOfTheirPairAndBackToTheEarlierWhenItGoes) {
  CountingTarget earlier("CurrencyUi", "SoftCurrency");
  CountingTarget later("CurrencyUi", "SoftCurrency");
  CountingTarget other("CurrencyUi", "HardCurrency");
  EXPECT_EQ(targets->GetDooberTarget("CurrencyUi", "SoftCurrency"), nullptr);
  Announce(earlier, true);
  Announce(later, true);
  Announce(other, true);
  // `other` was announced last but has a different uid, so it does not displace `later`: newest is
  // judged within one pair of group and uid.
  EXPECT_EQ(targets->GetDooberTarget("CurrencyUi", "SoftCurrency"), &later);
  Announce(later, false);
  EXPECT_EQ(targets->GetDooberTarget("CurrencyUi", "SoftCurrency"), &earlier);
  // Enabled again, it is the newest once more.
  Announce(later, true);
  // `earlier` was never disabled, so this is a repeated announcement. It must move the target to
  // the front, not be dropped as a duplicate.
  Announce(earlier, true);
  EXPECT_EQ(targets->GetDooberTarget("CurrencyUi", "SoftCurrency"), &earlier);
  // One disable has to be enough for a target announced twice. If the repeat had left a second
  // entry for `earlier`, the pair would still find it here and not give null.
  Announce(earlier, false);
  Announce(later, false);
  EXPECT_EQ(targets->GetDooberTarget("CurrencyUi", "SoftCurrency"), nullptr);
  EXPECT_EQ(targets->GetDooberTarget("CurrencyUi", "HardCurrency"), &other);
}

TEST_F(DooberingFlights, TheTrackerFliesGainsWithSourceTargetAndAgentElseCountsAndLetsOnesJump) {
  auto config = std::make_shared<StepAgentConfig>();
  ResourceDooberingHelper helper("CurrencyUi", "SoftCurrency", config, *bus, *manager, *targets);
  CountingTarget target("CurrencyUi", "SoftCurrency");
  Announce(target, true);
  platform::Ptr<platform::Transform> from(&Source());

  struct Case {
    const char* name;
    int diff;
    bool withSource;
    int flights;  // StepAgent flights started
    int counts;   // invisible counts started
  };
  // A flight needs a gain, a live source, a target and an agent config. Whatever cannot fly is
  // counted invisibly if it is larger than one unit; a single unit changes the balance at once,
  // with no operation.
  const Case cases[] = {
      {"a gain with everything flies", 4, true, 1, 0},
      {"a gain without a source counts", 4, false, 0, 1},
      {"a spend counts down", -2, true, 0, 1},
      {"minus one jumps", -1, false, 0, 0},
      {"plus one without a source jumps", 1, false, 0, 0},
      {"plus one with a source flies", 1, true, 1, 0},
      {"zero does nothing", 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    FlyingStepAgents().clear();
    // Clearing the list only makes the test forget the agents; the operations of earlier cases
    // stay active in the manager. The cases therefore compare the growth of the count, not its
    // total.
    const std::size_t before = manager->ActiveOperationsCount();
    helper.ModifyBalance(c.diff, c.withSource ? from : platform::Ptr<platform::Transform>());
    EXPECT_EQ(static_cast<int>(FlyingStepAgents().size()), c.flights) << c.name;
    EXPECT_EQ(static_cast<int>(manager->ActiveOperationsCount() - before), c.flights + c.counts) << c.name;
  }

  // A destroyed source counts as absent.
  platform::Transform& gone = Source();
  // The handle is taken while the object lives, so it is not a null one but one whose object has
  // gone.
  platform::Ptr<platform::Transform> destroyed(&gone);
  platform::Object::DestroyImmediate(&gone.gameObject());
  FlyingStepAgents().clear();
  helper.ModifyBalance(5, destroyed);
  EXPECT_TRUE(FlyingStepAgents().empty());
}

// The real balance already includes the gain, so the shown one is the real one less what still
// flies: 103 − 3 = 100 at the start and 103 − 2 = 101 after one arrival. With 2 coins in the air a
// real balance of 1 would give −1, and 0 is shown.
TEST_F(DooberingFlights, VisualBalancesFollowOnlyTheirOwnOperationsAndNeverGoBelowZero) {
  auto config = std::make_shared<StepAgentConfig>();
  ResourceDooberingHelper coins("CurrencyUi", "SoftCurrency", config, *bus, *manager, *targets);
  ResourceDooberingHelper gems("CurrencyUi", "HardCurrency", config, *bus, *manager, *targets);
  CountingTarget coinCounter("CurrencyUi", "SoftCurrency");
  CountingTarget gemCounter("CurrencyUi", "HardCurrency");
  Announce(coinCounter, true);
  Announce(gemCounter, true);
  int coinSteps = 0;
  auto onCoins = ResourceDooberingVisualUpdateHandler::Handler::FromLambda(
      [&](const DooberingOperation&) { ++coinSteps; });
  coins.OnVisualBalanceChanged.Add(onCoins);
  platform::Ptr<platform::Transform> from(&Source());

  coins.ModifyBalance(3, from);
  gems.ModifyBalance(2, from);
  ASSERT_EQ(FlyingStepAgents().size(), 2u);
  EXPECT_EQ(coins.GetVisualBalance(103), 100);
  EXPECT_EQ(gems.GetVisualBalance(22), 20);
  // Agents are listed in launch order, so index 0 is the coin flight and index 1 the gem flight.
  testing::StepAgent* gemFlight = FlyingStepAgents()[1];
  gemFlight->Arrive();
  EXPECT_EQ(coinSteps, 0) << "another resource's progress is not this one's";
  EXPECT_EQ(coins.GetVisualBalance(103), 100);
  EXPECT_EQ(gems.GetVisualBalance(22), 21);
  FlyingStepAgents()[0]->Arrive();
  EXPECT_EQ(coins.GetVisualBalance(103), 101);
  EXPECT_EQ(coinSteps, 1);
  // A real balance below what still flies shows 0, not less.
  EXPECT_EQ(coins.GetVisualBalance(1), 0);
  while (!FlyingStepAgents().empty()) FlyingStepAgents()[0]->Arrive();
  EXPECT_EQ(coins.GetVisualBalance(103), 103);
  EXPECT_EQ(coinSteps, 3) << "two arrivals and the end";
}

TEST_F(DooberingFlights, ThirtyCoinsRiseWithTheParticlesAndCountDownFrameByFrame) {
  auto agent = std::make_shared<StepAgentConfig>();
  // Fewer entities than coins makes each one worth a fraction, so the test covers rounding: the
  // running total is rounded, not each share, or 26 arrivals of 1 would end at 126.
  agent->entities = 26;
  ResourceDooberingHelper coins("CurrencyUi", "SoftCurrency", agent, *bus, *manager, *targets);
  CountingTarget counter("CurrencyUi", "SoftCurrency");
  Announce(counter, true);
  coins.ModifyBalance(30, platform::Ptr<platform::Transform>(&Source()));
  ASSERT_EQ(FlyingStepAgents().size(), 1u);
  EXPECT_EQ(coins.GetVisualBalance(130), 100);
  std::vector<int> shown;
  while (!FlyingStepAgents().empty()) {
    FlyingStepAgents()[0]->Arrive();
    shown.push_back(coins.GetVisualBalance(130));
  }
  ASSERT_EQ(shown.size(), 26u);
  EXPECT_EQ(shown[0], 101);   // 30/26 ≈ 1.15 per particle, rounded
  EXPECT_EQ(shown[12], 115);  // 13 of 26 arrived: half of 30
  EXPECT_EQ(shown.back(), 130);

  for (int fps : {30, 60}) {
    // The rate is set before the spend because the number of steps is derived from it.
    platform::Application::targetFrameRate = fps;
    coins.ModifyBalance(-30, {});
    // The real balance is already 70; the 30 still to be counted down are added back, so the
    // display starts from 100.
    EXPECT_EQ(coins.GetVisualBalance(70), 100) << fps;
    int frames = 0;
    int previous = 100;
    // The limit of 100 frames turns a count that never finishes into a failed expectation instead
    // of a hang.
    while (coins.GetVisualBalance(70) != 70 && frames < 100) {
      Step(1, 1.0 / fps);
      ++frames;
      EXPECT_LE(coins.GetVisualBalance(70), previous);
      previous = coins.GetVisualBalance(70);
    }
    // Three quarters of a second is 22.5 steps at 30 fps, taken as 22, so each removes about 1.36
    // coins. At 60 fps it would be 45, but 30 coins need no more than 30 steps of one.
    EXPECT_EQ(frames, fps == 30 ? 22 : 30) << "steps at " << fps << " fps";
  }
}

TEST_F(DooberingFlights,
       InvisibleCountsHaveAtMostThreeQuartersOfASecondOfStepsAndEndWithTheGameClockStopped) {
  FakeDooberingAgentConfig invisible;
  platform::Application::targetFrameRate = 60;
  EXPECT_EQ(invisible.GetEntitiesCountForAmount(100), 45);
  // The magnitude counts, so a spend of 7 gets 7 steps, below the limit of 45.
  EXPECT_EQ(invisible.GetEntitiesCountForAmount(-7), 7);
  platform::Application::targetFrameRate = 30;
  EXPECT_EQ(invisible.GetEntitiesCountForAmount(100), 22);
  platform::Application::targetFrameRate = -1;
  EXPECT_EQ(invisible.GetEntitiesCountForAmount(100), 45) << "60 fps while no target is set";

  // Without an agent config a gain has nothing to fly with, so it becomes an invisible count.
  ResourceDooberingHelper energy("Energy", "Hud", nullptr, *bus, *manager, *targets);
  platform::Time::timeScale = 0;
  energy.ModifyBalance(10, {});
  EXPECT_EQ(energy.GetVisualBalance(50), 40);
  EXPECT_TRUE(RunUntil([&] { return energy.GetVisualBalance(50) == 50; }, 60))
      << "a stopped clock still ends the count";
  EXPECT_EQ(manager->ActiveOperationsCount(), 0u);
}

}  // namespace
}  // namespace hollin
