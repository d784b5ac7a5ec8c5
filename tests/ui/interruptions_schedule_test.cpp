/*
 * Small text scripts are played against the interruption service and the order in which their
 * commands ran is compared with a table. Run turns a line into an action on the service, the UI, a
 * command or the trace, and a frame passes after each line. Runs then reduces the trace to the
 * commands' runs and the marks. Commands and lock objects are kept by name, so a later line can
 * finish or unlock what an earlier one made.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/interruptions_fixture.h"

namespace hollin::testing {
namespace {

// Each case is a short script, run a step at a time:
//   "schedule A 5 World,Merge [later|throws]"  ("*" is every state)
//   "state Merge"   "lock k"   "unlock k"   "finish A" (raises A's OnFinished)   "frames 3"   "mark"
// and the expected trace of the commands' runs, with "|" where a mark was.
struct Case {
  // Also becomes the test's name, so it must be unique and free of blanks and punctuation.
  const char* name;
  std::vector<std::string> script;
  std::vector<std::string> expected;
};

class InterruptionsScheduleTest : public InterruptionsFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // The names are split at commas and must be those of UIState, as the parse result is
  // dereferenced directly. A blank would end the list early, because Run reads it as one word.
  std::vector<UIState> States(const std::string& list) {
    if (list == "*") return platform::EnumValues<UIState>();
    std::vector<UIState> states;
    std::stringstream names(list);
    for (std::string name; std::getline(names, name, ',');)
      states.push_back(*platform::EnumParse<UIState>(name));
    return states;
  }

  void Run(const std::string& line) {
    std::istringstream words(line);
    std::string op;
    std::string argument;
    words >> op >> argument;
    if (op == "schedule") {
      int priority = 0;
      std::string states;
      std::string ending;
      // The ending may be left out: the read then fails, the string stays empty and the command
      // finishes inside Execute.
      words >> priority >> states >> ending;
      auto command = Make(argument, priority, States(states),
                          ending == "later"    ? Ending::Later
                          : ending == "throws" ? Ending::Throws
                                               : Ending::InExecute);
      commands_[argument] = command;
      Service().ScheduleInterruption(command).Forget();
    } else if (op == "state") {
      Ui().ApplyUIState(*platform::EnumParse<UIState>(argument));
    } else if (op == "lock") {
      // The map creates the object on first use and keeps its elements at fixed addresses, so the
      // pointer given here still matches the one given to Unlock after other names are added.
      Service().Lock(&lockObjects_[argument]);
    } else if (op == "unlock") {
      Service().Unlock(&lockObjects_[argument]);
    } else if (op == "finish") {
      commands_.at(argument)->OnFinished.Invoke();
    } else if (op == "frames") {
      Step(std::stoi(argument));
    } else if (op == "mark") {
      trace.push_back("|");
    } else {
      FAIL() << "unknown step: " << line;
    }
  }

  std::vector<std::string> Runs() const {
    std::vector<std::string> runs;
    for (const std::string& entry : trace) {
      if (entry == "|") runs.push_back(entry);
      // Drops the four characters of "run ", so "run A" becomes "A"; the started, dispose and
      // finished entries are left out.
      if (entry.rfind("run ", 0) == 0) runs.push_back(entry.substr(4));
    }
    return runs;
  }

 private:
  std::map<std::string, std::shared_ptr<ScriptedCommand>> commands_;
  std::map<std::string, int> lockObjects_;
};

TEST_P(InterruptionsScheduleTest, RunsTheScriptedCommandsInTheExpectedOrder) {
  for (const std::string& line : GetParam().script) {
    Run(line);
    Step();
  }
  // Gives commands that could start only after the last line, such as "state World", the frames to
  // run one after another.
  Step(3);
  EXPECT_EQ(Runs(), GetParam().expected);
}

// In the first case all three commands wait for World; C goes first with priority 7, then A and B,
// both 5, in scheduling order. In the second, M runs in Merge ahead of W, although W has priority
// 8, because W waits for World. Locking k twice and unlocking it once releases it, so locks are
// not counted per object.
const Case CASES[] = {
    {"HighestPriorityFirstThenSchedulingOrder",
     {"schedule A 5 World", "schedule B 5 World", "schedule C 7 World", "state World"},
     {"C", "A", "B"}},
    {"ACommandWaitsForItsStateAndThenBeatsHigherOnesOfOtherStates",
     {"state World", "schedule M 3 Merge", "frames 3", "mark", "lock k", "schedule W 8 World", "state Merge",
      "unlock k", "frames 3", "mark", "state World"},
     {"|", "M", "|", "W"}},
    {"CommandsForEveryStateRunInNone", {"schedule W 5 World", "schedule T 1 *", "frames 3"}, {"T"}},
    {"NothingStartsWhileALockIsHeld",
     {"lock k", "lock j", "state World", "schedule A 5 World", "unlock k", "frames 3", "mark", "unlock j"},
     {"|", "A"}},
    {"LockingTwiceAndUnlockingOnceReleases",
     {"lock k", "lock k", "state World", "schedule A 5 World", "frames 3", "mark", "unlock k"},
     {"|", "A"}},
    {"ALockDoesNotStopARunningCommand",
     {"state World", "schedule L 5 World later", "lock k", "finish L", "schedule B 4 World", "frames 3",
      "mark", "unlock k"},
     {"L", "|", "B"}},
    {"ACommandFinishingLaterHoldsTheQueueUntilItDoes",
     {"state World", "schedule L 9 World later", "schedule B 5 World", "frames 3", "mark", "finish L"},
     {"L", "|", "B"}},
    {"ACommandFinishingInsideExecuteLetsTheNextOneRun",
     {"state World", "schedule A 9 World", "schedule B 5 World"},
     {"A", "B"}},
    {"AThrowingCommandStillFreesTheQueue",
     {"state World", "schedule X 9 World throws", "schedule B 5 World"},
     {"X", "B"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, InterruptionsScheduleTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollin::testing
