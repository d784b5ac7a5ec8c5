// The chain tools' template commands: weighted picks, the draw order, the seed, the marks that protect
// hand-edited configs, and resizing.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "missions/configs/mission_chain.h"
#include "missions/templates/mission_chain_templates.h"
#include "missions/templates/missions_template_config.h"
#include "missions/templates/select_weighted_item_helper.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/read_file.h"
#include "platform/testing/engine_fixture.h"
#include "tests/missions/missions_test_support.h"
#include "tests/missions/real_content_fixture.h"

namespace hollin {
namespace {

// Gives the draws a test scripts and records which kind each call asked for.
class ScriptedRandom : public ITemplateRandom {
 public:
  // The draws are used up front to back by both kinds of call, so a script must list them in the
  // order in which the code asks.
  explicit ScriptedRandom(std::deque<double> draws) : draws_(std::move(draws)) {}

  // The seed is recorded and otherwise ignored; the scripted draws stay the same whatever it is.
  void InitState(int seed) override { trace.push_back("seed " + std::to_string(seed)); }
  int Range(int count) override {
    // Recorded before the count is checked, so a call with nothing to draw from still shows in the
    // trace, as "int 0".
    trace.push_back("int " + std::to_string(count));
    // As the real generator: nothing to draw from, no draw.
    if (count <= 0) return 0;
    // A scripted value is the result itself, not a fraction of the range: 3 with a count of 4
    // picks 3. The check below catches a script that doesn't fit the count asked for.
    const int draw = static_cast<int>(Next());
    EXPECT_LT(draw, count);
    return draw;
  }
  float Value() override {
    trace.push_back("float");
    return static_cast<float>(Next());
  }
  using ITemplateRandom::Range;

  std::vector<std::string> trace;

 private:
  double Next() {
    EXPECT_FALSE(draws_.empty()) << "more draws than scripted";
    // Calling front() on an empty deque is undefined, so after reporting the failure a 0 lets the
    // test run to its end.
    if (draws_.empty()) return 0;
    const double draw = draws_.front();
    draws_.pop_front();
    return draw;
  }
  std::deque<double> draws_;
};

class MissionTemplates : public platform::testing::EngineFixture {
 protected:
  std::vector<std::pair<std::string, int>> Requirement(const ItemMissionObjective& objective) {
    std::vector<std::pair<std::string, int>> result;
    // Keeps the order in which the objective gives its items, so the expected lists are compared
    // in that order too.
    for (const auto& [id, amount] : objective.GetMissionObjectivesIds()) result.emplace_back(id, amount);
    return result;
  }
  int ErrorsLogged(const std::string& message) const {
    int count = 0;
    // Counts exact matches of the whole message, so other errors don't disturb the result.
    for (const auto& error : loggedErrors()) count += error == message ? 1 : 0;
    return count;
  }
  int WarningsLogged(const std::string& message) const {
    int count = 0;
    for (const auto& entry : logs()) {
      // The conditional operator binds more loosely than &&, so an entry counts when it is a
      // warning and has this message.
      count += entry.type == platform::LogType::Warning && entry.message == message ? 1 : 0;
    }
    return count;
  }

  testing::ItemConfigs items_;
};

TEST_F(MissionTemplates, APoolWeighedThreeAndOneGivesTheFirstForDrawsZeroToTwo) {
  const WeightedTemplateItem first{items_.Get("wood_2"), 3, false};
  const WeightedTemplateItem second{items_.Get("wood_3"), 1, false};
  for (int draw = 0; draw < 4; ++draw) {
    SCOPED_TRACE(draw);
    ScriptedRandom random({static_cast<double>(draw)});
    // The weights sum to 4, hence one integer draw below 4. Draws 0, 1 and 2 fall within the first
    // weight of 3, and draw 3 goes to the second item.
    EXPECT_EQ(SelectWeightedItemHelper::SelectFromPool({&first, &second}, random),
              draw < 3 ? first.item : second.item);
    EXPECT_EQ(random.trace, std::vector<std::string>{"int 4"});
  }
  ScriptedRandom random({0});
  // An empty pool is answered with null and one error, so callers must be ready for a missing
  // item.
  EXPECT_EQ(SelectWeightedItemHelper::SelectFromPool({}, random), nullptr);
  EXPECT_EQ(ErrorsLogged(SelectWeightedItemHelper::EMPTY_POOL_ERROR), 1);
}

TEST_F(MissionTemplates, SelectItemsDrawsInOrderAndAsksForOneOrTwoItems) {
  MissionTemplateDefinition definition;
  // Two pools come from this list: the easy one, branch 3 and log 1, drawn with "int 4", and the
  // difficult one, plank alone, drawn with "int 1". The trace therefore shows which pool was used.
  definition.templateItems = {
      {items_.Get("branch"), 3, false}, {items_.Get("log"), 1, false}, {items_.Get("plank"), 1, true}};
  definition.chanceToPickDifficultItemAsFirst = 0.5f;
  definition.chanceToPickDifficultItemAsSecond = 0.5f;
  struct Case {
    const char* name;
    float chanceToRequireTwoItems;
    std::deque<double> draws;
    std::vector<std::string> trace;
    std::vector<std::pair<std::string, int>> requirement;
  };
  // Draws come in this order: difficulty, item, whether a second item is wanted, then difficulty
  // and item again. In "the same item twice", 0.9 is easy, 2 gives branch, 0.4 is below 0.5 so a
  // second follows, 0.7 is easy and 1 gives branch again: one entry with amount 2. A chance equal
  // to the draw, 0.4 against 0.4, asks for no second item.
  const std::vector<Case> cases = {
      {"never two items: the two-items draw still happens",
       0,
       {0.9, 3, 0.0},
       {"float", "int 4", "float"},
       {{"log", 1}}},
      {"a difficult first item", 0, {0.2, 0, 0.5}, {"float", "int 1", "float"}, {{"plank", 1}}},
      {"two items, the second difficult",
       1,
       {0.9, 0, 0.5, 0.1, 0},
       {"float", "int 4", "float", "float", "int 1"},
       {{"branch", 1}, {"plank", 1}}},
      {"the same item twice",
       0.5f,
       {0.9, 2, 0.4, 0.7, 1},
       {"float", "int 4", "float", "float", "int 4"},
       {{"branch", 2}}},
      {"two-items chance not above the draw",
       0.4f,
       {0.9, 0, 0.4},
       {"float", "int 4", "float"},
       {{"branch", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    definition.chanceToRequireTwoItems = c.chanceToRequireTwoItems;
    ScriptedRandom random(c.draws);
    const auto objective = SelectWeightedItemHelper::SelectItems(definition, random);
    ASSERT_NE(objective, nullptr);
    // Also catches draws that were scripted but not used, which ScriptedRandom itself doesn't
    // report.
    EXPECT_EQ(random.trace, c.trace);
    EXPECT_EQ(Requirement(*objective), c.requirement);
  }
}

TEST_F(MissionTemplates, APoolWithoutItemsOfTheDrawnDifficultyLeavesThatItemOut) {
  MissionTemplateDefinition definition;
  definition.templateItems = {{items_.Get("branch"), 1, false}};
  definition.chanceToPickDifficultItemAsFirst = 1;
  // The first 0.5 is below the chance of 1 and asks for a difficult item. That pool is empty and
  // uses up no draw, so the second 0.5 decides about a second item.
  ScriptedRandom random({0.5, 0.5});
  const auto objective = SelectWeightedItemHelper::SelectItems(definition, random);
  // The objective is still created, just without requirements, so callers get an empty one here
  // and not null.
  EXPECT_TRUE(Requirement(*objective).empty());
  EXPECT_EQ(ErrorsLogged(SelectWeightedItemHelper::EMPTY_POOL_ERROR), 1);
}

TEST_F(MissionTemplates, TheDefinitionIsDrawnByItsWeightAtTheMissionsPosition) {
  MissionsTemplateConfig config;
  config.templateDefinitions.resize(2);
  // This weight falls from 1 to 0 along the chain while the other rises from 0 to 1, so early
  // missions favour the first definition and late ones the second.
  config.templateDefinitions[0].weightCurve = platform::anim::AnimationCurve::Linear(0, 1, 1, 0);
  config.templateDefinitions[1].weightCurve = platform::anim::AnimationCurve::Linear(0, 0, 1, 1);
  struct Case {
    const char* name;
    int index;
    int count;
    double value;
    int expected;
  };
  // The weights sum to 1 at every position, so the float draw is the walk's start.
  const std::vector<Case> cases = {
      {"first of three: only the falling curve weighs", 0, 3, 1.0, 0},
      {"last of three: only the rising curve weighs", 2, 3, 0.3, 1},
      {"middle: a draw at the first weight takes the first", 1, 3, 0.5, 0},
      {"middle: a draw above it takes the second", 1, 3, 0.6, 1},
      {"the only config of a chain of one sits at position 0", 0, 1, 1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random({c.value});
    // Compares addresses: the result points into the config's own list, so it holds only while
    // that list isn't resized.
    EXPECT_EQ(TemplateForMissionIndex(config, c.index, c.count, random),
              &config.templateDefinitions[c.expected]);
    EXPECT_EQ(random.trace, std::vector<std::string>{"float"});
  }
  MissionsTemplateConfig empty;
  ScriptedRandom random({});
  EXPECT_EQ(TemplateForMissionIndex(empty, 0, 3, random), nullptr);
  EXPECT_EQ(ErrorsLogged(NO_DEFINITION_ERROR), 1);
  // An empty list is reported before anything is drawn, so the generator's sequence is not moved
  // on.
  EXPECT_TRUE(random.trace.empty());
}

// A chain of three configs over a template of one definition, four texts and three steps; the middle
// config is marked and has a step of its own.
class TemplatedChain : public MissionTemplates {
 protected:
  // Builds everything anew, so nothing that an earlier run changed, including the stored seed,
  // reaches the next one.
  void Build() {
    texts_ = std::make_unique<MissionTextList>();
    for (int i = 0; i < 4; ++i) {
      texts_->missionText.push_back({"title_" + std::to_string(i), "desc_" + std::to_string(i)});
    }
    steps_.clear();
    containers_ = std::make_unique<WorldContainerList>();
    for (int i = 0; i < 3; ++i) {
      // Each step is allocated on its own, so its address stays the same when the vector grows;
      // the container list keeps raw pointers to the steps.
      auto& step = *steps_.emplace_back(std::make_unique<TogglingStep>());
      step.SetName("step_" + std::to_string(i));
      containers_->togglingSteps.push_back(&step);
    }
    template_ = std::make_unique<MissionsTemplateConfig>();
    template_->containers = containers_.get();
    template_->templateDefinitions.resize(1);
    template_->templateDefinitions[0].textLists = texts_.get();
    chain_ = std::make_unique<MissionChain>();
    // The name matters: the seed is taken from it when the chain has none stored.
    chain_->set_name("chain_orchard");
    chain_->missionsTemplateConfig = template_.get();
    for (int i = 0; i < 3; ++i) {
      MissionConfig& config = chain_->missionConfigs.emplace_back();
      config.id = "orchard_0" + std::to_string(i + 1);
      // The "hand_" prefix differs from the template's "title_" and "desc_", so a test can tell a
      // kept text from a drawn one.
      config.missionTitle = "hand_title_" + std::to_string(i);
      config.missionDesc = "hand_desc_" + std::to_string(i);
    }
    // Marks the config as edited by hand, which protects its texts and its step unless the command
    // is forced on all.
    chain_->missionConfigs[1].overridenConfig = true;
    handStep_.SetName("hand_step");
    // This step is not in the template's list, so finding it after a run means that it was kept,
    // not drawn by chance.
    chain_->missionConfigs[1].togglingStep = &handStep_;
  }

  struct Assigned {
    std::vector<std::string> titles;
    std::vector<std::string> descriptions;
    // Step names; "" for none.
    std::vector<std::string> steps;
    // Compares all three lists, so two runs are equal just when titles, descriptions and steps all
    // match.
    bool operator==(const Assigned&) const = default;
  };
  // Runs both commands on a fresh chain, broken first as the test says.
  Assigned Run(bool forceAll, const std::function<void(TemplatedChain&)>& breakIt = {}) {
    Build();
    // Has to follow Build(), because it changes the objects that Build() has just made.
    if (breakIt) breakIt(*this);
    // A new generator for each run, so equal results come from the seed and not from state left by
    // an earlier run.
    SubtractiveTemplateRandom random;
    RandomizeText(*chain_, forceAll, random);
    RandomizeContainers(*chain_, forceAll, random);
    Assigned assigned;
    for (const MissionConfig& config : chain_->missionConfigs) {
      assigned.titles.push_back(config.missionTitle);
      assigned.descriptions.push_back(config.missionDesc);
      // A config may have no step; the empty name stands for that, so the null pointer is not
      // followed.
      assigned.steps.push_back(config.togglingStep != nullptr ? config.togglingStep->name() : "");
    }
    return assigned;
  }

 public:
  // Public for the cases that break the template.
  std::unique_ptr<MissionTextList> texts_;
  std::vector<std::unique_ptr<TogglingStep>> steps_;
  TogglingStep handStep_;
  std::unique_ptr<WorldContainerList> containers_;
  std::unique_ptr<MissionsTemplateConfig> template_;
  // Declared last and therefore destroyed first, before the template, the lists and the steps that
  // it points to directly or through the template.
  std::unique_ptr<MissionChain> chain_;
};

TEST_F(TemplatedChain, TheSameCommandGivesTheSameTextsAndStepsEachTime) {
  const Assigned first = Run(false);
  // Run() builds a new chain without the first run's seed, so the match shows that the seed comes
  // again from the name.
  EXPECT_EQ(Run(false), first);
  EXPECT_EQ(chain_->randomSeed, SeedFromName("chain_orchard"));
  for (const std::string& title : first.titles)
    EXPECT_TRUE(title.starts_with("title_") || title == "hand_title_1");
  // Once stored, the seed serves every later run: an edited title comes back as it was drawn.
  chain_->missionConfigs[0].missionTitle = "edited";
  // A new generator has no memory of the first run; the seed stored in the chain is what brings
  // the same draws back.
  SubtractiveTemplateRandom random;
  RandomizeText(*chain_, false, random);
  EXPECT_EQ(chain_->missionConfigs[0].missionTitle, first.titles[0]);
}

TEST_F(TemplatedChain, AMarkedConfigKeepsItsTextsAndStepUnlessTheCommandIsForAll) {
  const Assigned plain = Run(false);
  // This rebuilds the fixture's chain, but the first result holds copies of the strings and stays
  // valid.
  const Assigned all = Run(true);
  EXPECT_EQ(plain.titles[1], "hand_title_1");
  EXPECT_EQ(plain.descriptions[1], "hand_desc_1");
  EXPECT_EQ(plain.steps[1], "hand_step");
  EXPECT_TRUE(all.titles[1].starts_with("title_"));
  EXPECT_TRUE(all.steps[1].starts_with("step_"));
  // The marked config takes its draws either way, so the others get the same in both runs.
  for (std::size_t i : {0u, 2u}) {
    EXPECT_TRUE(plain.titles[i].starts_with("title_"));
    EXPECT_EQ(plain.titles[i], all.titles[i]);
    EXPECT_EQ(plain.descriptions[i], all.descriptions[i]);
    EXPECT_EQ(plain.steps[i], all.steps[i]);
    EXPECT_TRUE(plain.steps[i].starts_with("step_"));
  }
  // A title and its description come from one text.
  for (std::size_t i = 0; i < all.titles.size(); ++i) {
    // Cuts off "title_" (6 characters) and "desc_" (5) and compares the numbers left over: title_2
    // must come with desc_2. The forced run is used because there the middle config has drawn
    // texts too.
    EXPECT_EQ(all.titles[i].substr(6), all.descriptions[i].substr(5));
  }
}

TEST_F(TemplatedChain, MissingPiecesOfTheTemplateAreReportedAndTheConfigsKeepWhatTheyCannotGet) {
  using Steps = std::vector<std::string>;
  const std::vector<std::string> hand = {"hand_title_0", "hand_title_1", "hand_title_2"};
  const Steps handSteps = {"", "hand_step", ""};
  struct Case {
    const char* name;
    std::function<void(TemplatedChain&)> breakIt;
    const char* message;
    // The counts follow from where the check is made. A missing template is noticed once by each
    // of the two commands, giving 2, while a missing list is noticed for each of the three
    // configs, giving 3, the marked one included.
    int errors;
    int warnings;
    // Left empty where the broken piece doesn't affect this list: the values are then drawn as
    // usual, and the case makes no claim about them.
    std::optional<std::vector<std::string>> titles;
    std::optional<Steps> steps;
  };
  // The outcomes differ on purpose. Without definitions the old titles stay, but with an empty
  // text list the unmarked configs get empty titles; the marked middle one keeps its own in both
  // cases.
  const std::vector<Case> cases = {
      {"no template", [](TemplatedChain& t) { t.chain_->missionsTemplateConfig = nullptr; },
       NO_TEMPLATE_WARNING, 0, 2, hand, handSteps},
      {"no steps", [](TemplatedChain& t) { t.containers_->togglingSteps.clear(); }, NO_STEPS_ERROR, 3, 0,
       std::nullopt, handSteps},
      {"no step list", [](TemplatedChain& t) { t.template_->containers = nullptr; }, NO_STEPS_ERROR, 3, 0,
       std::nullopt, handSteps},
      {"no definitions", [](TemplatedChain& t) { t.template_->templateDefinitions.clear(); },
       NO_DEFINITION_ERROR, 3, 0, hand, std::nullopt},
      {"no texts", [](TemplatedChain& t) { t.texts_->missionText.clear(); }, NO_TEXTS_WARNING, 0, 3,
       std::vector<std::string>{"", "hand_title_1", ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up within one test, so without this the counts would include those of the
    // earlier cases.
    ClearLogs();
    const Assigned assigned = Run(false, c.breakIt);
    EXPECT_EQ(ErrorsLogged(c.message), c.errors);
    // Both kinds are counted for the same message, so reporting it with the wrong severity fails
    // the case as well.
    EXPECT_EQ(WarningsLogged(c.message), c.warnings);
    if (c.titles) {
      EXPECT_EQ(assigned.titles, *c.titles);
    }
    if (c.steps) {
      EXPECT_EQ(assigned.steps, *c.steps);
    }
  }
}

TEST(MissionTemplateSeed, TheSeedIsTheNamesFirstFourBytesLittleEndianPaddedWithZeros) {
  // The first four bytes are c, h, a, i = 63, 68, 61, 69 in hex. With the first as the lowest byte
  // they read 0x69616863.
  EXPECT_EQ(SeedFromName("chain_orchard"), 0x69616863);
  // The rest of the name has no influence, so chains whose names share their first four bytes also
  // share their seed.
  EXPECT_EQ(SeedFromName("chai"), 0x69616863);
  EXPECT_EQ(SeedFromName("ab"), 0x6261);
  EXPECT_EQ(SeedFromName(""), 0);
  // A high fourth byte makes the integer negative.
  EXPECT_EQ(SeedFromName("abc\xff"), static_cast<int32_t>(0xff636261u));
  // Bytes count, not characters: the first letter takes two bytes in UTF-8, c3 and a4, so the four
  // bytes cover three letters.
  EXPECT_EQ(SeedFromName("\xc3\xa4pfel"), static_cast<int32_t>(0x6670a4c3u));

  MissionChain chain;
  chain.set_name("chain_orchard");
  // A seed that is already stored wins over the one the name would give, and the generator is
  // still started with it.
  chain.randomSeed = 7;
  ScriptedRandom random({});
  InitializeSeed(chain, random);
  EXPECT_EQ(chain.randomSeed, 7);
  EXPECT_EQ(random.trace, std::vector<std::string>{"seed 7"});
}

TEST(MissionChainResize, SurplusConfigsGoFromBeforeTheLastAndNewOnesAreDefault) {
  struct Case {
    int from;
    int to;
    std::vector<std::string> ids;
  };
  // Shrinking keeps the first to - 1 configs and the last one: from 5 to 3 that is c1, c2 and c5,
  // and to 1 it is c5 alone. The chain's final mission thus survives. Growing appends after the
  // last, so there the old last config no longer ends the chain.
  const std::vector<Case> cases = {
      {5, 3, {"c1", "c2", "c5"}},   {5, 1, {"c5"}},   {3, 3, {"c1", "c2", "c3"}},
      {2, 4, {"c1", "c2", "", ""}}, {0, 2, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    MissionChain chain;
    for (int i = 1; i <= c.from; ++i) chain.missionConfigs.emplace_back().id = "c" + std::to_string(i);
    ResizeMissionList(chain, c.to);
    std::vector<std::string> ids;
    for (const MissionConfig& config : chain.missionConfigs) ids.push_back(config.id);
    EXPECT_EQ(ids, c.ids);
    if (c.to > c.from) {
      EXPECT_EQ(chain.missionConfigs.back().missionTitle, "No title");
    }
  }
  MissionChain chain;
  chain.missionConfigs.resize(2);
  // A size of 0 is refused before anything is removed, as the unchanged count below shows.
  EXPECT_THROW(ResizeMissionList(chain, 0), std::invalid_argument);
  EXPECT_EQ(chain.missionConfigs.size(), 2u);
}

class OrchardTemplateContent : public testing::RealContentFixture {};

TEST_F(OrchardTemplateContent, TheOrchardChainsTemplateDrawsEnglishTextsAndTheBakerysSteps) {
  const auto& collection = platform::ConfigsCollection::Get();
  // The collection hands out a general config type; the cast gives null both for an unknown name
  // and for a config of another class, and the assertion after it stops the test in either case.
  const auto* chain = dynamic_cast<const MissionChain*>(collection.FindByName("chain_orchard"));
  ASSERT_NE(chain, nullptr);
  // Compares pointers: the chain must refer to the very template object that the collection holds
  // under this name.
  ASSERT_EQ(chain->missionsTemplateConfig, collection.FindByName("OrchardTemplate"));
  const MissionsTemplateConfig& orchard = *chain->missionsTemplateConfig;

  std::set<std::string> english;
  const auto table = platform::json::detail::ParseText(
      platform::ReadWholeFile(std::string(HOLLIN_SOURCE_DIR) + "/content/resources/Localization/English.json")
          .value_or("{}"));
  // Just the keys are collected, because the template's titles and descriptions are keys into this
  // table, not finished texts.
  for (const auto& entry : table["localization"]) english.insert(entry["key"].get<std::string>());
  ASSERT_EQ(orchard.templateDefinitions.size(), 2u);
  for (const MissionTemplateDefinition& definition : orchard.templateDefinitions) {
    ASSERT_NE(definition.textLists, nullptr);
    EXPECT_EQ(definition.textLists->missionText.size(), 4u);
    for (const MissionText& text : definition.textLists->missionText) {
      EXPECT_TRUE(english.count(text.title)) << text.title;
      EXPECT_TRUE(english.count(text.description)) << text.description;
    }
    // The f suffix is needed: 0.3 as a double differs from the nearest float, so an exact
    // comparison with it would fail.
    EXPECT_EQ(definition.chanceToRequireTwoItems, 0.3f);
  }
  ASSERT_NE(orchard.containers, nullptr);
  ASSERT_FALSE(orchard.containers->togglingSteps.empty());
  for (const TogglingStep* step : orchard.containers->togglingSteps) {
    ASSERT_NE(step, nullptr);
    // An assertion, not an expectation, because the next line follows this pointer.
    ASSERT_NE(step->Config(), nullptr) << step->name();
    EXPECT_EQ(step->Config()->name(), "BakerySite") << step->name();
  }
}

}  // namespace
}  // namespace hollin
