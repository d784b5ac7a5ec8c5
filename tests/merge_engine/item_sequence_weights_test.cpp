// Output sequences: what one pass yields, how often each id comes up with nested repetitions, and the
// engine's cache of parsed sequences.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "merge_engine/sequences/engine_sub_modules.h"
#include "merge_engine/sequences/generator_extensions.h"
#include "merge_engine/sequences/item_sequence.h"
#include "merge_engine_fixtures.h"

namespace hollin {
namespace {

// Checks how a text definition becomes a repeating series of item ids, and how the engine and the
// generator helpers read it. ItemSequence is initialized from the text and then answers with its
// ids, their weights, the pass length and the id at a draw index. EngineSubModules hands out such
// sequences by module name and definition, once the name is bound. GeneratorExtensions takes the
// definition from an item config and goes through that same module.
struct SequenceCase {
  std::string definition;
  std::vector<std::string> ids;
  // Only the ids listed here are checked, so an empty map skips the weight check, as in the case
  // with spaces.
  std::map<std::string, int> weights;
  // An empty or blank definition still has size 1, and its single draw gives an empty id.
  int size;
  std::string pass;  // the ids drawn for one pass, space separated
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << '"' << c.definition << '"';
}

class ItemSequenceTable : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ItemSequenceTable, PassWeightsAndSize) {
  const SequenceCase& c = GetParam();
  ItemSequence sequence;
  sequence.Initialize(c.definition);

  EXPECT_EQ(sequence.GetItemConfigIds(), c.ids);
  for (const auto& [id, weight] : c.weights) EXPECT_EQ(sequence.IdWeight(id), weight) << id;
  EXPECT_EQ(sequence.IdWeight("not_there"), 0);
  EXPECT_EQ(sequence.SequenceSize(), c.size);

  std::string pass;
  for (int i = 0; i < c.size; ++i) pass += (i ? " " : "") + sequence.IdAt(i);
  EXPECT_EQ(pass, c.pass);
  // The draw index wraps at the end of the pass.
  EXPECT_EQ(sequence.IdAt(c.size), sequence.IdAt(0));
  // With size 3 the index is 7, which wraps to 1. With size 1 it is 3, which wraps to 0, hence the
  // modulo on the right.
  EXPECT_EQ(sequence.IdAt(2 * c.size + 1), sequence.IdAt(1 % c.size));
}

// In the nested case the inner group b c c runs twice for 6 draws, a makes it 7, the outer count
// doubles that to 14 and the last a gives 15; c comes up 2 * 2 * 2 = 8 times. An id repeated zero
// times, directly or through its group, has weight 0 and is left out of the id list.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemSequenceTable,
    ::testing::Values(
        SequenceCase{"(a:1,b:1):1", {"a", "b"}, {{"a", 1}, {"b", 1}}, 2, "a b"},
        SequenceCase{"a:2,b:1", {"a", "b"}, {{"a", 2}, {"b", 1}}, 3, "a a b"},
        SequenceCase{"(a:1,b:2):2", {"a", "b"}, {{"a", 2}, {"b", 4}}, 6, "a b b a b b"},
        SequenceCase{"(a:1,(b:1,c:2):2):2,a:1",
                     {"a", "b", "c"},
                     {{"a", 3}, {"b", 4}, {"c", 8}},
                     15,
                     "a b c c b c c a b c c b c c a"},
        SequenceCase{"x:0,(z:3):0,y:1", {"y"}, {{"x", 0}, {"z", 0}, {"y", 1}}, 1, "y"},
        SequenceCase{
            " wood_1 : 1 , ( stone-2:1 ) : 2 ", {"wood_1", "stone-2"}, {}, 3, "wood_1 stone-2 stone-2"},
        SequenceCase{"", {}, {}, 1, ""}, SequenceCase{"   ", {}, {}, 1, ""}));

TEST(ItemSequenceGrammar, MalformedDefinitionsThrowNamingTheText) {
  // The last two are well formed but too large: the first count does not fit a 32-bit int, and
  // 65536 * 65536 overflows one although each factor fits.
  for (const std::string bad : {"a", "a:", "a:-1", "(a:1", "a:1,", "a:1)", ":1", "a:1 b:1", "(a:1):", "a:x",
                                "a:99999999999", "(a:65536):65536"}) {
    ItemSequence sequence;
    try {
      sequence.Initialize(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ItemSequenceFormatError& error) {
      EXPECT_NE(std::string(error.what()).find("'" + bad + "'"), std::string::npos) << error.what();
    }
  }
}

TEST(EngineSubModulesCache, SharesOneInstancePerDefinitionAndNamesUnboundModules) {
  EngineSubModules subModules;
  try {
    subModules.GetSubModuleInstance("defaultSequence", "a:1");
    ADD_FAILURE() << "an unbound name was served";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "module defaultSequence was not registered, use BindSubModule");
  }

  // The lookups below use the literal name, so this constant has to stay equal to it.
  subModules.BindSubModule<ItemSequence>(DEFAULT_SEQUENCE_SUB_MODULE_ID);
  auto& first = subModules.GetSubModuleInstance<ItemSequence>("defaultSequence", "a:1,b:1");
  auto& again = subModules.GetSubModuleInstance<ItemSequence>("defaultSequence", "a:1,b:1");
  auto& other = subModules.GetSubModuleInstance<ItemSequence>("defaultSequence", "b:3");
  // The address is compared because callers with the same definition must share one parsed object,
  // not merely get equal ones.
  EXPECT_EQ(&first, &again);
  EXPECT_NE(&first, &other);
  EXPECT_EQ(other.SequenceSize(), 3);

  // A bad definition is not cached: asking again fails again.
  EXPECT_THROW(subModules.GetSubModuleInstance("defaultSequence", "(b:1"), ItemSequenceFormatError);
  EXPECT_THROW(subModules.GetSubModuleInstance("defaultSequence", "(b:1"), ItemSequenceFormatError);
}

TEST(GeneratorOutputs, ReadThroughTheDefaultSequenceModule) {
  EngineSubModules subModules;
  subModules.BindSubModule<ItemSequence>(DEFAULT_SEQUENCE_SUB_MODULE_ID);
  auto config = testing::MakeConfig("tree_3", "tree", 3);
  config->sequenceDefinition = "(apple_0:3,pear_0:1):2,apple_1:1";
  config->autoGeneratorSequenceDefinition = "leaf_0:1";

  // The group count multiplies what is inside: 3 * 2 apples and 1 * 2 pears. The map sorts by id,
  // while the id list below keeps the order of first appearance.
  EXPECT_EQ(GeneratorExtensions::GetGeneratorSequenceItemsAmounts(*config, subModules),
            (std::map<std::string, int>{{"apple_0", 6}, {"apple_1", 1}, {"pear_0", 2}}));
  EXPECT_EQ(GeneratorExtensions::GetGeneratorOutputItemConfigIds(*config, subModules),
            (std::vector<std::string>{"apple_0", "pear_0", "apple_1"}));
  EXPECT_EQ(GeneratorExtensions::GetAutoGeneratorOutputItemConfigIds(*config, subModules),
            (std::vector<std::string>{"leaf_0"}));

  // A blank definition yields no outputs at all, although the sequence itself would report one
  // empty draw. The change takes effect at once, since sequences are looked up by their text and
  // not by the config.
  config->sequenceDefinition = " ";
  EXPECT_TRUE(GeneratorExtensions::GetGeneratorOutputItemConfigIds(*config, subModules).empty());
  EXPECT_TRUE(GeneratorExtensions::GetGeneratorSequenceItemsAmounts(*config, subModules).empty());
}

}  // namespace
}  // namespace hollin
