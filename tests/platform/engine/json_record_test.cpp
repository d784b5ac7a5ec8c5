/*
 * Checks the exact JSON written for records and that reading it back gives the same text. The
 * records cover plain fields, base fields, explicit keys, and engine types such as colours,
 * vectors and asset references. Expected texts are compared character for character, so field
 * order and number format are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json.h"

namespace platform {
namespace {

PLATFORM_ENUM(Rarity, int, Common = 0, Rare = 5, Epic)

struct Tier {
  int cost = 0;
  std::string id;
  PLATFORM_RECORD(Tier, cost, id)
};

// Fields deliberately out of alphabetical order.
struct MissionData {
  std::string zone;
  int level = 0;
  bool active = false;
  float ratio = 0;
  double precise = 0;
  // The sample value 638000000000000000 does not fit in 32 bits and must be written as a plain
  // integer, without an exponent.
  std::int64_t ticks = 0;
  Rarity rarity = Rarity::Common;
  std::vector<Tier> tiers;
  std::optional<int> bonus;
  Tier main;
  // The elements of std::vector<bool> are proxies, not bool objects, so code that binds a bool& to
  // each element does not work here.
  std::vector<bool> flags;
  PLATFORM_RECORD(MissionData, zone, level, active, ratio, precise, ticks, rarity, tiers, bonus, main, flags)
};

struct BaseRecord {
  int base = 1;
  PLATFORM_RECORD(BaseRecord, base)
};

// The macro names the inherited field too, and naming it first puts it first in the text.
struct DerivedRecord : BaseRecord {
  int own = 2;
  PLATFORM_RECORD(DerivedRecord, base, own)
};

class Document {
 public:
  // The constructor below suppresses the implicit default one, and reading {"Gamedata":9} has no
  // description to pass.
  Document() = default;
  Document(std::string description, int gamedata)
      : description_(std::move(description)), gamedata_(gamedata) {}

 private:
  std::string description_;
  int gamedata_ = 0;
  PLATFORM_RECORD_KEYS(Document, (description_, "Description"), (gamedata_, "Gamedata"))
};

struct Visuals {
  Color tint;
  Vector2 size;
  Vector3 offset;
  PrefabReference itemTemplate;
  SpriteReference icon;
  MeshReference mesh;
  MaterialReference material;
  AssetReference audio;
  PLATFORM_RECORD(Visuals, tint, size, offset, itemTemplate, icon, mesh, material, audio)
};

// Leaves zone, bonus and main at their defaults, so the written text also shows an empty string, a
// null optional and a default nested record.
MissionData SampleMission() {
  MissionData data;
  data.level = 3;
  data.active = true;
  // Must be written as 0.1, not as the longer digits the float has once widened to double
  // (0.10000000149...).
  data.ratio = 0.1f;
  data.precise = 0.25;
  data.ticks = 638000000000000000;
  data.rarity = Rarity::Rare;
  data.tiers = {{1, "a"}, {2, "b"}};
  data.flags = {true, false};
  return data;
}

TEST(JsonRecordTest, FieldsAreWrittenInDeclarationOrderWithEngineEncodings) {
  EXPECT_EQ(json::ToJson(SampleMission()),
            R"({"zone":"","level":3,"active":true,"ratio":0.1,"precise":0.25,"ticks":638000000000000000,)"
            R"("rarity":5,"tiers":[{"cost":1,"id":"a"},{"cost":2,"id":"b"}],"bonus":null,)"
            R"("main":{"cost":0,"id":""},"flags":[true,false]})");
}

TEST(JsonRecordTest, DerivedRecordsWriteBaseFieldsFirstAndKeysCanBeExplicit) {
  EXPECT_EQ(json::ToJson(DerivedRecord{}), R"({"base":1,"own":2})");
  EXPECT_EQ(json::ToJson(Document("save", 7)), R"({"Description":"save","Gamedata":7})");
  EXPECT_EQ(json::ToJson(json::FromJson<Document>(R"({"Gamedata":9})")),
            R"({"Description":"","Gamedata":9})");
}

TEST(JsonRecordTest, EngineTypesAndNameReferences) {
  // The values are matched to the fields by position, so their order must follow the declarations
  // in Visuals.
  Visuals visuals{{1, 0.5f, 0, 1}, {2, 3},   {1, 2, 3},  {"MergeSlotView"},
                  {"coins_ui"},    {"quad"}, {"ground"}, {"audio/default_theme"}};
  const std::string text =
      R"({"tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"size":[2.0,3.0],"offset":[1.0,2.0,3.0],)"
      R"("itemTemplate":{"$prefab":"MergeSlotView"},"icon":{"$sprite":"coins_ui"},"mesh":{"$mesh":"quad"},)"
      R"("material":{"$material":"ground"},"audio":{"$address":"audio/default_theme"}})";
  EXPECT_EQ(json::ToJson(visuals), text);
  EXPECT_EQ(json::ToJson(json::FromJson<Visuals>(text)), text);

  // A colour may also be given as #RRGGBBAA: the last pair, 80, is 128 of 255, an alpha of about
  // 0.5. A null reference reads as empty.
  auto fromHtml = json::FromJson<Visuals>(R"({"tint":"#FF000080","itemTemplate":null})");
  EXPECT_EQ(fromHtml.tint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_TRUE(fromHtml.itemTemplate.empty());
}

TEST(JsonRecordTest, RoundTripRestoresEveryField) {
  MissionData data = SampleMission();
  // The quotes need escaping, so the round trip covers that as well as the fields SampleMission
  // leaves at their defaults.
  data.zone = "north \"gate\"";
  data.bonus = -4;
  data.main = {9, "main"};
  std::string pretty = json::ToJson(data, true);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
  // Both sides are written compactly, so the layout of the indented text does not matter.
  EXPECT_EQ(json::ToJson(json::FromJson<MissionData>(pretty)), json::ToJson(data));
}

}  // namespace
}  // namespace platform
