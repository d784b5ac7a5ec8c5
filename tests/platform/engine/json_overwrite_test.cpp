/*
 * Checks reading JSON over objects that already hold values: present members replace, absent ones
 * stay, and unknown ones are kept where a record has a json::Extras field. The later tests apply
 * this to ScriptableObject assets through their base class and compare Clone with a write followed
 * by a read. Most checks compare written JSON, which covers the fields listed in PLATFORM_RECORD
 * but not run-time members, so those are checked one by one. The asset tests register their types
 * before using them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/scriptable_object.h"

namespace platform {
namespace {

struct Tier {
  int cost = 0;
  std::string id;
  PLATFORM_RECORD(Tier, cost, id)
};

// The defaults differ from zero and empty, so a field wrongly reset by a read shows up as a
// difference.
struct Settings {
  int volume = 5;
  std::string language = "English";
  Tier tier{7, "base"};
  std::vector<int> list{1, 2, 3};
  std::optional<Tier> extra;
  PLATFORM_RECORD(Settings, volume, language, tier, list, extra)
};

// A text to read over a default Settings, and the same change made by hand on another default
// Settings.
struct OverwriteCase {
  const char* text;
  std::function<void(Settings&)> expectedChange;
};

TEST(JsonOverwriteTest, PresentMembersReplaceAndAbsentMembersKeepTheirValues) {
  // Null clears a string, and an object read into an empty optional starts from a default Tier:
  // {"cost": 2} gives cost 2 and an empty id.
  const OverwriteCase cases[] = {
      {"{}", [](Settings&) {}},
      {R"({"volume": 9})", [](Settings& s) { s.volume = 9; }},
      {R"({"tier": {"id": "gold"}})", [](Settings& s) { s.tier.id = "gold"; }},  // nested: cost kept
      {R"({"list": [4]})", [](Settings& s) { s.list = {4}; }},                   // arrays replaced whole
      {R"({"extra": {"cost": 2}})",
       [](Settings& s) {
         s.extra = Tier{2, ""};
       }},
      {R"({"language": null})", [](Settings& s) { s.language.clear(); }},
      {R"({"tier": {"cost": 1}, "unknown": true, "volume": 0})",  // any member order; unknown ignored
       [](Settings& s) {
         s.tier.cost = 1;
         s.volume = 0;
       }},
  };
  for (const auto& c : cases) {
    Settings actual;
    json::FromJsonOverwrite(c.text, actual);
    Settings expected;
    c.expectedChange(expected);
    EXPECT_EQ(json::ToJson(actual), json::ToJson(expected)) << c.text;
  }
}

// Unlike the table row for an empty optional, the Tier already held is changed in place: cost goes
// from 3 to 4 and id stays "kept". Null then empties the optional.
TEST(JsonOverwriteTest, OverwritingAnEngagedOptionalKeepsItsAbsentMembers) {
  Settings settings;
  settings.extra = Tier{3, "kept"};
  json::FromJsonOverwrite(R"({"extra": {"cost": 4}})", settings);
  EXPECT_EQ(json::ToJson(*settings.extra), R"({"cost":4,"id":"kept"})");
  json::FromJsonOverwrite(R"({"extra": null})", settings);
  EXPECT_FALSE(settings.extra.has_value());
}

struct Profile {
  std::string name;
  json::Extras extras;
  PLATFORM_RECORD(Profile, name, extras)
};

struct SaveDocument {
  int version = 1;
  // Placed before profiles on purpose or not, its members are still written after all known
  // fields, as the expected text shows.
  json::Extras extras;
  std::vector<Profile> profiles;
  PLATFORM_RECORD(SaveDocument, version, extras, profiles)
};

TEST(JsonOverwriteTest, UnknownMembersAreKeptAndWrittenBackAfterTheKnownOnes) {
  const auto document = json::FromJson<SaveDocument>(
      R"({"future": {"x": 1}, "version": 2, "profiles": [{"avatar": 3, "name": "ann"}], "legacy": [1]})");
  EXPECT_EQ(json::ToJson(document),
            R"({"version":2,"profiles":[{"name":"ann","avatar":3}],"future":{"x":1},"legacy":[1]})");

  // A later read merges its unknown members; a known field never leaks into the extras.
  SaveDocument copy = document;
  // "legacy" is replaced where it stands, "future" is untouched because the text does not mention
  // it, and "version" goes to its own field.
  json::FromJsonOverwrite(R"({"legacy": [2], "version": 3})", copy);
  EXPECT_EQ(json::ToJson(copy),
            R"({"version":3,"profiles":[{"name":"ann","avatar":3}],"future":{"x":1},"legacy":[2]})");
}

struct VolumeConfig : ScriptableObject {
  float music = 1;
  std::vector<Tier> tiers;
  PLATFORM_RECORD(VolumeConfig, music, tiers)
};

TEST(JsonOverwriteTest, ConfigAssetsAreReadWrittenAndCopiedThroughTheirBase) {
  ConfigsCollection::RegisterType<VolumeConfig>("VolumeConfig");
  VolumeConfig config;
  config.set_name("Volume");
  // From here the calls go through the base reference, so they must reach VolumeConfig's fields
  // without the caller naming the type.
  ScriptableObject& asset = config;
  EXPECT_EQ(asset.typeName(), "VolumeConfig");

  asset.FromValueOverwrite(json::Value::parse(R"({"tiers": [{"cost": 3}]})"));
  EXPECT_EQ(asset.ToValue().dump(), R"({"music":1.0,"tiers":[{"cost":3,"id":""}]})");

  auto copy = asset.Clone();
  ASSERT_NE(dynamic_cast<VolumeConfig*>(copy.get()), nullptr);
  // The name is not part of the written value, so comparing ToValue alone would not notice its
  // loss.
  EXPECT_EQ(copy->name(), "Volume");
  EXPECT_NE(copy->GetInstanceID(), asset.GetInstanceID());
  EXPECT_EQ(copy->ToValue(), asset.ToValue());
  EXPECT_EQ(ScriptableObject::FindByInstanceId(copy->GetInstanceID()), copy.get());
  // The id is taken while the copy still exists; once it is destroyed, the lookup must give null
  // and not a dangling pointer.
  const int copyId = copy->GetInstanceID();
  copy.reset();
  EXPECT_EQ(ScriptableObject::FindByInstanceId(copyId), nullptr);
}

// The virtual destructor lets a Square be deleted through the unique_ptr<Shape> that owns it.
struct Shape {
  virtual ~Shape() = default;
  int sides = 0;
  PLATFORM_RECORD(Shape, sides)
};
struct Square : Shape {
  float side = 0;
  PLATFORM_RECORD(Square, sides, side)
};

struct Layer {
  std::string label;
  int cache = 0;  // worked out at run time: not a field
  std::optional<int> depth;
  PLATFORM_RECORD(Layer, label, depth)
};

struct DrawingConfig : ScriptableObject {
  float scale = 1;
  std::vector<float> weights;
  std::vector<Layer> layers;
  std::optional<Layer> overlay;
  std::unique_ptr<Shape> outline;
  std::shared_ptr<Shape> fill;
  // Has three states: no value, a value holding null, and a value holding a shape. JSON null
  // stands for the first two, so a write and a read turn the second into the first.
  std::optional<std::unique_ptr<Shape>> spare;
  DrawingConfig* next = nullptr;
  json::Value notes;
  json::Extras extras;
  int cache = 0;  // not a field
  PLATFORM_RECORD(DrawingConfig, scale, weights, layers, overlay, outline, fill, spare, next, notes, extras)
};

// The copy a reader gets holds what writing the asset and reading it back holds: run-time members
// start over, pointers own new objects, unknown members stay in their order.
TEST(JsonOverwriteTest, ACopyHoldsWhatAWriteAndAReadGive) {
  // Lets "$type": "Square" in the text below create a Square behind a Shape pointer.
  PolyRegistry<Shape>::Get().Register<Square>("Square");
  ConfigsCollection::RegisterType<DrawingConfig>("DrawingConfig");
  DrawingConfig other;
  DrawingConfig config;
  config.FromValueOverwrite(json::Value::parse(R"({
      "scale": 0.1, "weights": [0.3, 2.5], "layers": [{"label": "a", "depth": 2}, {"label": "b"}],
      "overlay": {"label": "top"}, "outline": {"$type": "Square", "sides": 4, "side": 1.5},
      "fill": {"$type": "Square", "sides": 4}, "spare": null, "notes": {"z": [1, {"y": null}]},
      "future": 1, "past": "x"})"));
  config.next = &other;
  // Values other than the default, so that finding 0 in the copy proves the run-time members were
  // not carried over.
  config.cache = 7;
  config.layers[0].cache = 9;
  config.spare.emplace();  // holds a null pointer: written as null, read back as no value

  auto copy = config.Clone();
  auto& copied = static_cast<DrawingConfig&>(*copy);
  // The reference result: the same asset written to a value and read into a fresh object.
  DrawingConfig throughJson;
  throughJson.FromValueOverwrite(config.ToValue());

  EXPECT_EQ(copied.ToValue(), throughJson.ToValue());
  EXPECT_EQ(copied.ToValue().dump(), config.ToValue().dump());
  EXPECT_EQ(copied.scale, throughJson.scale);
  EXPECT_EQ(copied.weights, throughJson.weights);
  EXPECT_EQ(copied.cache, 0);
  EXPECT_EQ(copied.layers[0].cache, 0);
  EXPECT_FALSE(copied.layers[1].depth.has_value());
  EXPECT_EQ(copied.spare.has_value(), throughJson.spare.has_value());
  EXPECT_FALSE(copied.spare.has_value());
  // next refers to another asset without owning it, so the copy points to the same object; outline
  // and fill are owned and must be new objects.
  EXPECT_EQ(copied.next, &other);
  ASSERT_NE(copied.outline, nullptr);
  EXPECT_NE(copied.outline.get(), config.outline.get());
  EXPECT_EQ(static_cast<Square&>(*copied.outline).side, 1.5f);
  EXPECT_NE(copied.fill.get(), config.fill.get());
}

}  // namespace
}  // namespace platform
