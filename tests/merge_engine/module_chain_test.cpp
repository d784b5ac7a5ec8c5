// The loop every rule chain shares: its modules are asked in order, and the first answer decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "merge_engine/modules/module_chain.h"

namespace hollin {
namespace {

// A module's behaviour: '-' does not apply, 'd' applies but declines (null from Process), 'a' answers
// with its position; 'x' is a null module.
class FakeModule : public ChainModule<int, int> {
 public:
  FakeModule(char behaviour, int position, std::string& log)
      : behaviour_(behaviour), position_(position), log_(&log) {}
  // Logs the position when asked, and '+' when processed.
  bool IsApplicable(int) override {
    *log_ += std::to_string(position_);
    return behaviour_ != '-';
  }
  std::shared_ptr<int> Process(int) override {
    *log_ += '+';
    return behaviour_ == 'a' ? std::make_shared<int>(position_) : nullptr;
  }

 private:
  char behaviour_;
  int position_;
  std::string* log_;
};

struct ChainCase {
  const char* name;
  const char* modules;  // one behaviour per module, in order
  int answer;           // the answering module's position, or -1 for none
  const char* log;      // what was asked and processed
};

const ChainCase CASES[] = {
    {"AnEmptyChainHasNoAnswer", "", -1, ""},
    {"NoModuleApplies", "--", -1, "01"},
    {"TheFirstAnswerWinsAndLaterModulesAreNotAsked", "aa", 0, "0+"},
    {"InapplicableModulesAreNotProcessed", "-a-", 1, "01+"},
    {"ADecliningModulePassesToTheNext", "da", 1, "0+1+"},
    {"EveryModuleDeclines", "dd", -1, "0+1+"},
    {"ANullModuleIsRefusedAndTheOthersStay", "xa", 1, "1+"},
};

class ModuleChainTable : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ModuleChainTable, AsksInOrderUntilAModuleAnswers) {
  const ChainCase& c = GetParam();
  std::string log;
  ModuleChain<FakeModule> chain("test");
  const std::string modules = c.modules;
  for (std::size_t i = 0; i < modules.size(); ++i) {
    if (modules[i] != 'x') {
      chain.AddModule<FakeModule>(modules[i], static_cast<int>(i), log);
      continue;
    }
    try {
      chain.AddModule(nullptr);
      ADD_FAILURE() << "a null module was added";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "a test chain module is null");
    }
  }
  EXPECT_EQ(chain.Count(),
            static_cast<int>(modules.size() - std::count(modules.begin(), modules.end(), 'x')));

  std::shared_ptr<int> answer = chain.FirstApplicable(7);
  EXPECT_EQ(answer != nullptr ? *answer : -1, c.answer);
  EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleChainTable, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollin
