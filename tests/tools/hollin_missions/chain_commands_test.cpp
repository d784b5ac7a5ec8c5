// The chain commands of hollin-missions over a copy of the real content: what they write into the
// chain file, what they leave as it was, and what they refuse.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "missions/templates/mission_chain_templates.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "platform/engine/read_file.h"
#include "platform/testing/engine_fixture.h"
#include "tools/hollin_missions/hollin_missions_tool.h"

namespace hollin::tools {
namespace {

namespace fs = std::filesystem;
using platform::json::Value;

// Gives each test its own copy of the content, so the commands can write to real files without
// touching the source tree. The tests run a command and then compare the chain file on disk with
// original_, its text from before, or with a document read earlier.
class ChainCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The test's name and the process id keep tests that run at the same time in separate folders.
    // A folder left by an earlier process with the same id is removed first.
    root_ = fs::temp_directory_path() / ("hollin_missions_" + test + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    // The recursive copy makes the content folder itself but not its parents, so the root has to
    // exist before it.
    fs::create_directories(root_);
    fs::copy(platform::testing::SourceDir() / "content", content(), fs::copy_options::recursive);
    original_ = Text();
  }
  void TearDown() override {
    // The commands point the process at the copy; later tests in this process get the default back.
    platform::ContentRoot::SetPath({});
    // Comes after the path is put back, so that the reload does not read from the copy, which is
    // deleted next.
    platform::ConfigsCollection::Reload();
    fs::remove_all(root_);
  }

  fs::path content() const { return root_ / "content"; }
  fs::path chainFile() const { return content() / "configs/missions/chains/chain_orchard.json"; }
  // A file that cannot be read gives an empty text, which then fails the comparisons with
  // original_ instead of throwing.
  std::string Text() const { return platform::ReadWholeFile(chainFile()).value_or(""); }
  // Parses the file anew on each call, so a Value taken before a command still holds the state
  // from before it.
  Value Document() const { return platform::json::detail::ParseText(Text()); }
  // Replaces the whole file with the document, indented by two spaces and ended with a newline.
  // Tests use it to prepare marks and extra members before they run a command.
  void Write(const Value& document) {
    std::ofstream(chainFile(), std::ios::binary | std::ios::trunc) << document.dump(2) << '\n';
  }

  struct Result {
    int code;
    std::string out;
    std::string err;
  };
  // Puts the copy's folder in front of the given arguments. A test may pass a --content of its
  // own, which then comes later on the line and is the one the tool uses; the case with the
  // missing folder relies on this.
  Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--content", content().string()});
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunHollinMissions(args, out, err);
    return {code, out.str(), err.str()};
  }

  // The member names in the order the document lists them, for checks that a command neither moves
  // members nor puts new ones in the middle.
  static std::vector<std::string> Keys(const Value& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
  }
  // The document without the members a command may set.
  static Value Without(Value document, const std::vector<std::string>& configMembers,
                       const std::vector<std::string>& chainMembers) {
    // The document was passed by value, so the members are erased from a copy and the caller's
    // document stays complete for later checks.
    for (const std::string& member : chainMembers) document.erase(member);
    for (Value& config : document["missionConfigs"]) {
      for (const std::string& member : configMembers) config.erase(member);
    }
    return document;
  }

  fs::path root_;
  std::string original_;
};

// The first run replaces hand-written texts and so needs the flag. The second finds texts of the
// template and must arrive at the same bytes, which the tool reports as unchanged.
TEST_F(ChainCommands, RandomizeTextTwiceLeavesTheFileUnchangedTheSecondTime) {
  const Value before = Document();
  const Result first = Run({"randomize-text", "--overwrite-texts", "chain_orchard"});
  ASSERT_EQ(first.code, MISSIONS_DONE) << first.err;
  EXPECT_EQ(first.out, chainFile().string() + ": written\n");
  EXPECT_EQ(first.err, "");
  const std::string written = Text();
  const Value after = platform::json::detail::ParseText(written);

  // Titles and descriptions of the template's text list, the seed from the chain's name, and the rest
  // as it was, in its order.
  EXPECT_EQ(after["randomSeed"], SeedFromName("chain_orchard"));
  for (const Value& config : after["missionConfigs"]) {
    const std::string title = config["missionTitle"];
    const std::string desc = config["missionDesc"];
    EXPECT_TRUE(title.starts_with("orchard_template_0") && title.ends_with("_title")) << title;
    // The two texts must belong together: for orchard_template_01_title, dropping the last 5
    // characters and adding desc gives orchard_template_01_desc.
    EXPECT_EQ(desc, title.substr(0, title.size() - 5) + "desc");
  }
  // The seed is taken out of the new document only, because the old one has none; the check of the
  // keys below shows that it was added at the end.
  EXPECT_EQ(Without(after, {"missionTitle", "missionDesc"}, {"randomSeed"}),
            Without(before, {"missionTitle", "missionDesc"}, {}));
  for (std::size_t i = 0; i < before["missionConfigs"].size(); ++i) {
    EXPECT_EQ(Keys(after["missionConfigs"][i]), Keys(before["missionConfigs"][i]));
  }
  auto keys = Keys(before);
  keys.push_back("randomSeed");
  EXPECT_EQ(Keys(after), keys);

  // The template's own texts may be drawn again without the flag.
  const Result second = Run({"randomize-text", "chain_orchard"});
  ASSERT_EQ(second.code, MISSIONS_DONE) << second.err;
  EXPECT_EQ(second.out, chainFile().string() + ": unchanged\n");
  EXPECT_EQ(Text(), written);
}

// Marks the third config and adds a member the tool does not know, both to that config and to the
// chain. The plain commands must pass the marked config by; with --all they must change it and
// still keep the unknown members.
TEST_F(ChainCommands, AMarkedConfigKeepsItsFieldsUnderThePlainCommandsAndUnknownMembersStay) {
  Value document = Document();
  document["missionConfigs"][2]["overridenConfig"] = true;
  document["missionConfigs"][2]["designerNote"] = "keep the roof";
  document["designerNote"] = "orchard chain";
  Write(document);

  // The two commands run one after the other on the same file, so the second has to preserve what
  // the first wrote.
  ASSERT_EQ(Run({"assign-steps", "chain_orchard"}).code, MISSIONS_DONE);
  ASSERT_EQ(Run({"randomize-text", "--overwrite-texts", "chain_orchard"}).code, MISSIONS_DONE);
  Value plain = Document();
  const Value& marked = plain["missionConfigs"][2];
  EXPECT_EQ(marked["missionTitle"], "mission_orchard_03_title");
  EXPECT_EQ(marked["missionDesc"], "mission_orchard_03_desc");
  EXPECT_EQ(marked["togglingStep"], Value({{"$asset", "bakery_03_roof"}}));
  EXPECT_EQ(marked["designerNote"], "keep the roof");
  EXPECT_EQ(plain["designerNote"], "orchard chain");
  for (int i : {0, 1}) {
    // Which step is drawn is left open; it only has to be one of the three that belong to the
    // chain.
    const std::string step = plain["missionConfigs"][i]["togglingStep"]["$asset"];
    EXPECT_TRUE(step == "bakery_01_cleared" || step == "bakery_02_walls" || step == "bakery_03_roof") << step;
    // The config at index 0 had the title mission_orchard_01_title, hence the i + 1.
    EXPECT_NE(plain["missionConfigs"][i]["missionTitle"],
              "mission_orchard_0" + std::to_string(i + 1) + "_title");
  }
  // A config without a step gets the member where new members go: at its end.
  EXPECT_EQ(Keys(plain["missionConfigs"][0]).back(), "togglingStep");

  ASSERT_EQ(Run({"assign-steps", "--all", "chain_orchard"}).code, MISSIONS_DONE);
  ASSERT_EQ(Run({"randomize-text", "--all", "--overwrite-texts", "chain_orchard"}).code, MISSIONS_DONE);
  Value all = Document();
  // With --all the mark no longer protects the config, so its title now comes from the template.
  EXPECT_TRUE(all["missionConfigs"][2]["missionTitle"].get<std::string>().starts_with("orchard_template_0"));
  // The marked config draws either way, so the others come out the same.
  for (int i : {0, 1}) EXPECT_EQ(all["missionConfigs"][i], plain["missionConfigs"][i]);
  EXPECT_EQ(all["missionConfigs"][2]["designerNote"], "keep the roof");
}

TEST_F(ChainCommands, RandomizeTextReplacesOnlyDefaultAndTemplateTextsUnlessToldTo) {
  // The shipped chain's texts were written by hand and none is marked: all three would be lost.
  const std::string refusal =
      "hollin-missions: chain_orchard: would replace the texts written for orchard_01, orchard_02, "
      "orchard_03; ";
  const std::string replace = "run with --overwrite-texts to replace them\n";
  const std::string plain = refusal + "mark them overridenConfig to keep them, or " + replace;
  for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"randomize-text", "chain_orchard"}, plain},
           {{"randomize-text", "--all", "chain_orchard"}, refusal + replace}}) {
    const Result refused = Run(args);
    EXPECT_EQ(refused.code, MISSIONS_REFUSED);
    EXPECT_EQ(refused.err, message);
    EXPECT_EQ(refused.out, "");
    // A refusal must come before anything is written, even for a chain where some texts could have
    // been replaced.
    EXPECT_EQ(Text(), original_);
  }

  // Marked configs keep theirs, so only the new config's default text is drawn over.
  ASSERT_EQ(Run({"resize", "chain_orchard", "4"}).code, MISSIONS_DONE);
  Value document = Document();
  for (int i : {0, 1, 2}) document["missionConfigs"][i]["overridenConfig"] = true;
  Write(document);
  const Result filled = Run({"randomize-text", "chain_orchard"});
  ASSERT_EQ(filled.code, MISSIONS_DONE) << filled.err;
  const Value after = Document();
  // The whole config is compared, not just its texts, so a marked config may not change in any
  // member.
  for (int i : {0, 1, 2}) EXPECT_EQ(after["missionConfigs"][i], document["missionConfigs"][i]);
  EXPECT_TRUE(
      after["missionConfigs"][3]["missionTitle"].get<std::string>().starts_with("orchard_template_0"));

  // Forcing all configs still names the hand-written texts it would take.
  const Result forced = Run({"randomize-text", "--all", "chain_orchard"});
  EXPECT_EQ(forced.code, MISSIONS_REFUSED);
  // By now the fourth config has a text of the template, so the message still names just the three
  // written by hand.
  EXPECT_EQ(forced.err, refusal + replace);
}

// A rename puts the new file in place: whoever still holds the old one reads it whole, nothing of the
// temporary stays behind, and the file keeps the access it had.
TEST_F(ChainCommands, AWrittenChainFileReplacesTheOldOneWhole) {
  const fs::path held = root_ / "held.json";
  // A second name for the same file. Writing in place would change what is read through it, while
  // a rename over the first name leaves it with the old text.
  fs::create_hard_link(chainFile(), held);
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read;
  // Access of 0664, set by hand so that the check does not depend on what the copy or the umask
  // gave the file. A newly created file would have to be given it on purpose.
  fs::permissions(chainFile(), shared);
  ASSERT_EQ(Run({"randomize-text", "--overwrite-texts", "chain_orchard"}).code, MISSIONS_DONE);
  EXPECT_EQ(fs::status(chainFile()).permissions() & fs::perms::mask, shared);
  EXPECT_EQ(platform::ReadWholeFile(held).value_or(""), original_) << "the old file was not written into";
  EXPECT_NE(Text(), original_);
  // The new file has one name. A count of 2 would mean that the chain file is still the one that
  // held links to.
  EXPECT_EQ(fs::hard_link_count(chainFile()), 1u);
  for (const auto& entry : fs::directory_iterator(chainFile().parent_path())) {
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
  }
}

// Shrinking from 3 to 2 takes out the middle config: orchard_02 goes and orchard_03 moves to index
// 1. Growing to 4 then appends at indexes 2 and 3, so orchard_03 stays where it is and is no
// longer last.
TEST_F(ChainCommands, ResizeKeepsTheLastConfigLastAndAppendsDefaultConfigs) {
  ASSERT_EQ(Run({"resize", "chain_orchard", "2"}).code, MISSIONS_DONE);
  Value shrunk = Document();
  ASSERT_EQ(shrunk["missionConfigs"].size(), 2u);
  EXPECT_EQ(shrunk["missionConfigs"][0]["id"], "orchard_01");
  EXPECT_EQ(shrunk["missionConfigs"][1]["id"], "orchard_03");
  // The stored amount has to follow the number of configs in both directions.
  EXPECT_EQ(shrunk["missionAmountToGenerate"], 2);

  ASSERT_EQ(Run({"resize", "chain_orchard", "4"}).code, MISSIONS_DONE);
  Value grown = Document();
  ASSERT_EQ(grown["missionConfigs"].size(), 4u);
  EXPECT_EQ(grown["missionConfigs"][1], shrunk["missionConfigs"][1]);
  EXPECT_EQ(grown["missionConfigs"][3]["missionTitle"], "No title");
  EXPECT_TRUE(grown["missionConfigs"][3]["togglingStep"].is_null());
  EXPECT_EQ(grown["missionAmountToGenerate"], 4);
  // What it appended reads back as a chain of four (the content loads).
  const Result again = Run({"resize", "chain_orchard", "4"});
  EXPECT_EQ(again.code, MISSIONS_DONE) << again.err;
  EXPECT_EQ(again.out, chainFile().string() + ": unchanged\n");
}

TEST_F(ChainCommands, BadInputIsRefusedAndTheFileStaysAsItWas) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  // Two kinds of failure. A line that was understood but cannot be carried out is refused with its
  // reason alone; a line that was not understood also gets the usage. So 0 and -2, which are whole
  // numbers, are refused, while three is not understood.
  const std::vector<Case> cases = {
      {{"randomize-text", "chain_nowhere"},
       MISSIONS_REFUSED,
       "hollin-missions: no mission chain named 'chain_nowhere' in " +
           (content() / "configs" / "collection.json").string() + "\n"},
      {{"assign-steps", "OrchardTemplate"},
       MISSIONS_REFUSED,
       "hollin-missions: no mission chain named 'OrchardTemplate' in " +
           (content() / "configs" / "collection.json").string() + "\n"},
      {{"--content", (root_ / "nowhere").string(), "randomize-text", "chain_orchard"},
       MISSIONS_REFUSED,
       "hollin-missions: " + (root_ / "nowhere" / "configs" / "collection.json").string() +
           ": cannot read the configs collection\n"},
      {{"resize", "chain_orchard", "0"},
       MISSIONS_REFUSED,
       "hollin-missions: a mission chain holds at least 1 config, not 0\n"},
      {{"resize", "chain_orchard", "-2"},
       MISSIONS_REFUSED,
       "hollin-missions: a mission chain holds at least 1 config, not -2\n"},
      {{"resize", "chain_orchard", "three"},
       MISSIONS_NOT_UNDERSTOOD,
       "hollin-missions: the number of configs 'three' is not a whole number\n" + HollinMissionsUsage()},
      {{"resize", "chain_orchard"},
       MISSIONS_NOT_UNDERSTOOD,
       "hollin-missions: the chain and the number of configs is missing\n" + HollinMissionsUsage()},
      {{"randomize-text"},
       MISSIONS_NOT_UNDERSTOOD,
       "hollin-missions: the chain is missing\n" + HollinMissionsUsage()},
      {{"assign-steps", "chain_orchard", "chain_market"},
       MISSIONS_NOT_UNDERSTOOD,
       "hollin-missions: unexpected argument 'chain_market'\n" + HollinMissionsUsage()},
      {{"resize", "--all", "chain_orchard", "2"},
       MISSIONS_NOT_UNDERSTOOD,
       "hollin-missions: unknown option '--all'\n" + HollinMissionsUsage()},
  };
  for (const Case& c : cases) {
    // Names the case in a failure by its first two arguments; a case may have just one, hence the
    // check of the size.
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const Result result = Run(c.args);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message);
    // Checked after each case, because all of them share one copy and a write by one would
    // otherwise be blamed on a later one.
    EXPECT_EQ(Text(), original_);
  }
}

// A missing template is a warning and not a failure: the exit code still says done, and only the
// error stream tells why the file was reported as unchanged.
TEST_F(ChainCommands, AChainWithoutATemplateIsLeftAsItWasWithTheWarning) {
  // Another file than chainFile(), so original_ does not cover it and its text is read here before
  // the command runs.
  const fs::path market = content() / "configs/missions/chains/chain_market.json";
  const std::string before = platform::ReadWholeFile(market).value_or("");
  const Result result = Run({"randomize-text", "chain_market"});
  EXPECT_EQ(result.code, MISSIONS_DONE);
  EXPECT_EQ(result.err, std::string("warning: ") + NO_TEMPLATE_WARNING + "\n");
  EXPECT_EQ(result.out, market.string() + ": unchanged\n");
  EXPECT_EQ(platform::ReadWholeFile(market).value_or(""), before);
}

}  // namespace
}  // namespace hollin::tools
