// Cooldown definitions: the text form and the cooldown rules applied to a generator's saved progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/cooldowns/cooldown_config.h"

namespace hollin {
namespace {

struct DefinitionCase {
  std::string text;
  ActivationCooldownConfig activation;
  std::vector<ChargesConfig> charges;
  std::string printed;
};

void PrintTo(const DefinitionCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class CooldownConfigText : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(CooldownConfigText, ParsesTheTriplesAndPrintsTheCanonicalForm) {
  const DefinitionCase& c = GetParam();
  const CooldownConfig config(c.text);
  EXPECT_EQ(config.ActivationConfig(), c.activation);
  EXPECT_EQ(config.Charges(), c.charges);
  EXPECT_EQ(config.ToString(), c.printed);

  // The printed form reads back to the same config.
  const CooldownConfig again(config.ToString());
  EXPECT_EQ(again.ActivationConfig(), config.ActivationConfig());
  EXPECT_EQ(again.Charges(), config.Charges());
  EXPECT_EQ(again.ToString(), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CooldownConfigText,
    ::testing::Values(
        DefinitionCase{"60:1:5;[3:3600:0]", {3, 3600, 0}, {{60, 1, 5}}, "60:1:5;[3:3600:0]"},
        DefinitionCase{"[3:3600:0]", {3, 3600, 0}, {}, "[3:3600:0]"},
        DefinitionCase{"3:3600:0", {3, 3600, 0}, {}, "[3:3600:0]"},
        // Charges configs come out sorted by their charging timer; equal timers keep their order.
        DefinitionCase{"300:1:10;60:2:5;60:1:4;[5:300:2]",
                       {5, 300, 2},
                       {{60, 2, 5}, {60, 1, 4}, {300, 1, 10}},
                       "60:2:5;60:1:4;300:1:10;[5:300:2]"},
        DefinitionCase{" 3600 : 1:4 ; [ 5:300:2 ] ", {5, 300, 2}, {}, "[5:300:2]"},
        DefinitionCase{"-1:2:3;[1:-2:3]", {1, -2, 3}, {{-1, 2, 3}}, "-1:2:3;[1:-2:3]"},
        // No triple at all: no cooldown.
        DefinitionCase{"", {0, 0, 0}, {}, "[0:0:0]"}, DefinitionCase{"soon", {0, 0, 0}, {}, "[0:0:0]"}));

TEST(CooldownConfigText, SetActivationCooldownConfigReplacesOnlyTheActivation) {
  CooldownConfig config("3600:1:4;[5:300:2]");
  config.SetActivationCooldownConfig({10, 300, 4});
  EXPECT_EQ(config.ToString(), "3600:1:4;[10:300:4]");
}

constexpr int64_t T0 = 1'700'000'000;

ActionCooldown Cooldown(const std::string& definition) {
  ActionCooldown cooldown;
  cooldown.Initialize(definition);
  return cooldown;
}

TEST(ActionCooldownRules, SpentCycleWaitsForItsCooldownThenRefills) {
  const ActionCooldown cooldown = Cooldown("[2:100:0]");
  CooldownData data = cooldown.Begin(T0);
  EXPECT_EQ(cooldown.NextActivationIn(data, T0), (NextActivation{0, 100}));
  data = cooldown.Activate(data, T0);
  EXPECT_EQ(cooldown.NextActivationIn(data, T0 + 1), (NextActivation{0, 100}));
  data = cooldown.Activate(data, T0 + 10);
  EXPECT_EQ(cooldown.NextActivationIn(data, T0 + 10), (NextActivation{100, 100}));
  EXPECT_EQ(cooldown.NextActivationIn(data, T0 + 70), (NextActivation{40, 100}));
  EXPECT_EQ(cooldown.NextActivationIn(data, T0 + 110), (NextActivation{0, 100}));
  // A use after the wait starts a fresh cycle.
  data = cooldown.Activate(data, T0 + 110);
  EXPECT_EQ(cooldown.NextActivationIn(data, T0 + 111), (NextActivation{0, 100}));
}

TEST(ActionCooldownRules, StoredChargesBridgeTheCooldownAndRechargeUpToTheirCap) {
  // One use per cycle, 1000 s cooldown; one charge every 60 s up to 2; a new generator holds 1.
  const ActionCooldown cooldown = Cooldown("60:1:2;[1:1000:1]");
  CooldownData data = cooldown.Begin(T0);
  data = cooldown.Activate(data, T0);  // the cycle's use
  EXPECT_EQ(cooldown.NextActivationIn(data, T0), (NextActivation{0, 1000}));
  data = cooldown.Activate(data, T0);  // the stored charge
  EXPECT_EQ(data.charges, 0);
  // The charge due first is the wait: 60 s into a charging period that began at T0.
  EXPECT_EQ(cooldown.NextActivationIn(data, T0 + 30), (NextActivation{30, 60}));
  // Long away: charging stopped at its cap of 2.
  const CooldownData later = cooldown.Activate(data, T0 + 500);
  EXPECT_EQ(later.charges, 1);
}

TEST(ActionCooldownRules, RechargeCompletesOnlyACooldownWithASecondLeft) {
  const ActionCooldown cooldown = Cooldown("[1:100:0]");
  const CooldownData spent = cooldown.Activate(cooldown.Begin(T0), T0);
  const CooldownData recharged = cooldown.Recharge(spent, T0 + 10);
  EXPECT_EQ(cooldown.NextActivationIn(recharged, T0 + 10), (NextActivation{0, 100}));
  // Less than a second left (here none): the data come back as given.
  EXPECT_EQ(cooldown.Recharge(spent, T0 + 100), spent);
  EXPECT_EQ(cooldown.Recharge(spent, T0 + 150), spent);
}

TEST(ActionCooldownRules, NoDefinitionNeverWaits) {
  const ActionCooldown cooldown = Cooldown("");
  CooldownData data;  // never begun, as a generator placed by a layout
  for (int i = 0; i < 5; ++i) data = cooldown.Activate(data, T0 + i);
  EXPECT_EQ(cooldown.NextActivationIn(data, T0 + 5).seconds, 0);
}

}  // namespace
}  // namespace hollin
