// The welcome-back check after loading: who gets the gift, what it holds, and how it travels through the
// interruption queue to analytics.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "messaging/i_inbox_popup_hook.h"
#include "save/remote_config/remote_config_service.h"
#include "tests/ui/interruptions_fixture.h"
#include "ui/welcome_back/try_show_welcome_back_command.h"
#include "ui/welcome_back/welcome_back_gift_config.h"

namespace hollin::testing {
namespace {

constexpr int64_t MARK = 1'700'000'000;
// 30240 minutes in seconds, 1,814,400, which is 21 days of 1,440 minutes.
constexpr int64_t DAYS_21 = 30240 * 60;

// Keeps each entry and tag it is given and returns the command its maker builds. Without a maker
// it returns null, which suffices for tests that look at the entry alone.
class InboxDouble final : public IInboxPopupHook {
 public:
  explicit InboxDouble(std::function<std::shared_ptr<IGameplayInterruptCommand>()> make)
      : make_(std::move(make)) {}
  std::shared_ptr<IGameplayInterruptCommand> CreateShowInboxPopupCommand(const InboxDataEntry& entry,
                                                                         const std::string& tag) override {
    entries.push_back(entry);
    tags.push_back(tag);
    return make_ ? make_() : nullptr;
  }
  std::vector<InboxDataEntry> entries;
  std::vector<std::string> tags;

 private:
  std::function<std::shared_ptr<IGameplayInterruptCommand>()> make_;
};

class RecordingTracking final : public ITrackingHook {
 public:
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    // Flattens an event to one comparable line: its name, then key=value for each parameter in the
    // container's order.
    std::string line(name);
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    events.push_back(line);
  }
  std::vector<std::string> events;
};

// The hooks point at this fixture's own members, so TearDown resets them before those members are
// destroyed. Tests that need other gifts replace config.gifts before calling Check.
class WelcomeBackGift : public InterruptionsFixture {
 protected:
  void SetUp() override {
    InterruptionsFixture::SetUp();
    Hook<IInboxPopupHook>::Set(&inbox);
    Hook<ITrackingHook>::Set(&tracking);
    config.gifts = {{{}, CurrencyType::SoftCurrency, 200}, {{}, CurrencyType::HardCurrency, 10}};
  }
  void TearDown() override {
    Hook<IInboxPopupHook>::Reset();
    Hook<ITrackingHook>::Reset();
    InterruptionsFixture::TearDown();
  }
  // Runs the check `elapsed` seconds after the mark; the cooldown is the remote's unless given.
  void Check(int64_t mark, int64_t elapsed, std::optional<int32_t> cooldown = std::nullopt) {
    WelcomeBackInputs inputs;
    inputs.utcMarkOnLoading = [mark] { return mark; };
    // A fixed clock makes the absence exactly `elapsed` seconds; a negative value puts the clock
    // behind the mark.
    inputs.now = [mark, elapsed] { return mark + elapsed; };
    // Answers with this value for whichever key is asked and ignores the fallback. Without a
    // cooldown argument the command keeps its own default source, which the remote-config test
    // relies on.
    if (cooldown) inputs.remoteInt = [value = *cooldown](std::string_view, int32_t) { return value; };
    inputs.config = [this] { return &config; };
    // The angle brackets reveal which texts went through localisation: the entry's body does,
    // while its title stays a key.
    inputs.localize = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    TryShowWelcomeBackCommand(inputs).Execute();
  }
  std::size_t Gifts() const { return inbox.entries.size(); }

  WelcomeBackGiftConfig config;
  InboxDouble inbox{nullptr};
  RecordingTracking tracking;
};

TEST_F(WelcomeBackGift, OnlyAnAbsenceLongerThanTheCooldownEarnsTheGift) {
  struct Case {
    const char* name;
    int64_t mark;
    int64_t elapsed;
    int32_t cooldown;
    bool gift;
  };
  // The comparison is strict: with 30240 minutes, 1,814,400 seconds earn nothing and 1,814,401 do.
  // It is not rounded to whole minutes, since 630 seconds pass a cooldown of 10 minutes, or 600
  // seconds. Marks of 0 or below earn nothing however long the absence.
  const std::vector<Case> cases = {
      {"exactly the cooldown", MARK, DAYS_21, 30240, false},
      {"one second more", MARK, DAYS_21 + 1, 30240, true},
      {"a short cooldown, half a minute past it", MARK, 10 * 60 + 30, 10, true},
      {"a new player (no save time)", 0, DAYS_21 * 2, 30240, false},
      {"a mark below 1", -5, DAYS_21 * 2, 30240, false},
      {"a clock behind the mark", MARK, -DAYS_21 * 2, 30240, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inbox double keeps entries across cases, so each case counts its own increase.
    const std::size_t before = Gifts();
    Check(c.mark, c.elapsed, c.cooldown);
    EXPECT_EQ(Gifts() - before, c.gift ? 1u : 0u);
  }
}

TEST_F(WelcomeBackGift, TheEntrySumsSoftAndHardGiftsOnly) {
  // Soft currency adds up to 200 + 5 = 205, hard currency to 10 + 0, and the Invalid 70 enters
  // neither sum.
  config.gifts = {{{}, CurrencyType::SoftCurrency, 200},
                  {{}, CurrencyType::HardCurrency, 10},
                  {{}, CurrencyType::SoftCurrency, 5},
                  {{}, CurrencyType::Invalid, 70},
                  {{}, CurrencyType::HardCurrency, -3}};
  Check(MARK, DAYS_21 + 60, 30240);
  ASSERT_EQ(Gifts(), 1u);
  const InboxDataEntry& entry = inbox.entries[0];
  EXPECT_EQ(entry.titleKey, "welcome_back_reward_view_title");
  EXPECT_EQ(entry.rawBody, "<welcome_back_popup_gift_description>");
  EXPECT_EQ(entry.rewards.softCurrency, 205);
  EXPECT_EQ(entry.rewards.hardCurrency, 10) << "a negative amount counts as 0";
  EXPECT_EQ(inbox.tags[0], "welcomebackreward");
  EXPECT_EQ(loggedErrors().size(), 1u) << "the negative amount";

  config.gifts = {{{}, CurrencyType::Invalid, 70}};
  Check(MARK, DAYS_21 + 60, 30240);
  ASSERT_EQ(Gifts(), 2u) << "a gift of other currencies still shows";
  EXPECT_EQ(inbox.entries[1].rewards.softCurrency, 0);
  EXPECT_EQ(inbox.entries[1].rewards.hardCurrency, 0);
}

TEST_F(WelcomeBackGift, ThePopupWaitsForTheWorldAndIsTrackedOnceItFinished) {
  std::shared_ptr<ScriptedCommand> popup;
  // Replaces the fixture's inbox with one that builds a command bound to the World state.
  // Ending::Later keeps it running until the test fires OnFinished itself.
  InboxDouble scheduling([&] {
    popup = Make("inbox", IInboxPopupHook::SHOW_INBOX_POPUP_PRIORITY, {UIState::World}, Ending::Later);
    return popup;
  });
  Hook<IInboxPopupHook>::Set(&scheduling);
  // Applies a state the popup may not run in, so it is created at once but has to wait in the
  // queue.
  Ui().ApplyUIState(UIState::Merge);
  Step(2);

  Check(MARK, DAYS_21 + 60, 30240);
  ASSERT_NE(popup, nullptr) << "the check does not wait for the popup";
  Step(5);
  EXPECT_EQ(trace, std::vector<std::string>{}) << "not over the board";

  Ui().ApplyUIState(UIState::World);
  Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"started inbox", "run inbox"}));
  EXPECT_EQ(tracking.events, std::vector<std::string>{}) << "not before the player took it";
  popup->OnFinished.Invoke();
  Step(2);
  EXPECT_EQ(tracking.events, std::vector<std::string>{"welcomebackreward hcamount=10 scamount=200"});
}

class WelcomeBackRemoteCooldown : public WelcomeBackGift,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(WelcomeBackRemoteCooldown, AValueThatIsNoIntegerGivesTheBuiltInCooldown) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // service starts.
  std::ofstream(dataDir() / "remote_config.json", std::ios::binary)
      << R"({"welcome_back_gift_cooldown_minutes": ")" << GetParam() << R"("})";
  StartService<RemoteConfigService>();
  // No cooldown is passed, so the remote value is consulted. Reading "12.5" as 12 or "21 days" as
  // 21 minutes would already earn a gift at this absence; none may come until one second past
  // 30240 minutes.
  Check(MARK, DAYS_21);
  EXPECT_EQ(Gifts(), 0u);
  Check(MARK, DAYS_21 + 1);
  EXPECT_EQ(Gifts(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Texts, WelcomeBackRemoteCooldown, ::testing::Values("12.5", "", "21 days"));

}  // namespace
}  // namespace hollin::testing
