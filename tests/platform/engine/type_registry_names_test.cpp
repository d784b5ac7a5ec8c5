/*
 * Checks how C++ types are tied to names and how JSON uses those names to rebuild objects behind
 * base class pointers. TypeRegistry links a type to its full name and assembly, and PolyRegistry
 * makes an object of a base class from a name. When a Rule is read, the "$type" member picks the
 * class to create, and writing puts the name back. SetUp repeats the registrations for each test,
 * which works because an identical repeat is accepted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"
#include "platform/engine/type_registry.h"

namespace platform {
namespace {

// The virtual destructor lets a unique_ptr to the base delete derived objects, and makes the
// dynamic_cast checks below possible.
struct IMatcher {
  virtual ~IMatcher() = default;
};

struct CurrencyMatcher : IMatcher {
  std::string currency;
  int amount = 0;
  PLATFORM_RECORD(CurrencyMatcher, currency, amount)
};

struct LevelMatcher : IMatcher {
  int level = 0;
  PLATFORM_RECORD(LevelMatcher, level)
};

// No test registers this successfully, so it stands for a class the registries do not know.
struct UnregisteredMatcher : IMatcher {
  PLATFORM_RECORD(UnregisteredMatcher)
};

namespace other {
// Shares its short name with the matcher above on purpose, to make that short name ambiguous.
struct LevelMatcher {};
}  // namespace other

// Uses both a unique_ptr in a list and a plain shared_ptr, so reading and writing are checked for
// each kind of owner.
struct Rule {
  std::vector<std::unique_ptr<IMatcher>> matchers;
  std::shared_ptr<IMatcher> single;
  PLATFORM_RECORD(Rule, matchers, single)
};

class TypeRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry::Register<CurrencyMatcher>("Hollin.Matchers.CurrencyMatcher", "Assembly-CSharp");
    TypeRegistry::Register<LevelMatcher>("Hollin.Matchers.LevelMatcher", "Assembly-CSharp");
    TypeRegistry::Register<other::LevelMatcher>("Hollin.Other.LevelMatcher", "Hollin.Other");
    // The other LevelMatcher is not an IMatcher, so it appears in the type registry alone.
    PolyRegistry<IMatcher>::Get().Register<CurrencyMatcher>("CurrencyMatcher");
    PolyRegistry<IMatcher>::Get().Register<LevelMatcher>("LevelMatcher");
  }
};

TEST_F(TypeRegistryTest, RegisteredTypesAnswerToEachOfTheirNames) {
  // Registration passes just the full name and the assembly; the version, culture and token parts
  // are added when the long name is built, and Find must accept them again.
  const std::string qualified =
      "Hollin.Matchers.CurrencyMatcher, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
      "PublicKeyToken=null";
  EXPECT_EQ(TypeRegistry::FullName<CurrencyMatcher>(), "Hollin.Matchers.CurrencyMatcher");
  EXPECT_EQ(TypeRegistry::AssemblyQualifiedName<CurrencyMatcher>(), qualified);
  EXPECT_EQ(TypeRegistry::ShortName<CurrencyMatcher>(), "CurrencyMatcher");
  for (const std::string& form :
       {qualified, std::string("Hollin.Matchers.CurrencyMatcher"), std::string("CurrencyMatcher")}) {
    const TypeInfo* info = TypeRegistry::Find(form);
    ASSERT_NE(info, nullptr) << form;
    EXPECT_EQ(info->type, typeid(CurrencyMatcher)) << form;
  }
  // Two types share the short name "LevelMatcher": only their longer names find them.
  EXPECT_EQ(TypeRegistry::Find("LevelMatcher"), nullptr);
  EXPECT_EQ(TypeRegistry::Find("Hollin.Other.LevelMatcher")->type, typeid(other::LevelMatcher));
  EXPECT_EQ(TypeRegistry::Find("Unknown"), nullptr);
}

TEST_F(TypeRegistryTest, ConflictingOrMissingRegistrationsAreProgrammingErrors) {
  // The same type with the same names is harmless. The errors that follow are a second name for a
  // known type, a known name for a second type, and asking for the name of a type that has none.
  EXPECT_NO_THROW(
      TypeRegistry::Register<CurrencyMatcher>("Hollin.Matchers.CurrencyMatcher", "Assembly-CSharp"));
  EXPECT_THROW(TypeRegistry::Register<CurrencyMatcher>("Hollin.CurrencyMatcher", "Assembly-CSharp"),
               std::logic_error);
  EXPECT_THROW(TypeRegistry::Register<UnregisteredMatcher>("Hollin.Matchers.LevelMatcher", "Assembly-CSharp"),
               std::logic_error);
  EXPECT_THROW(TypeRegistry::FullName<UnregisteredMatcher>(), std::logic_error);
}

TEST_F(TypeRegistryTest, PolyRegistryCreatesByNameAndGivesNullForUnknownNames) {
  auto& registry = PolyRegistry<IMatcher>::Get();
  auto matcher = registry.Create("CurrencyMatcher");
  ASSERT_NE(dynamic_cast<CurrencyMatcher*>(matcher.get()), nullptr);
  EXPECT_EQ(registry.NameOf(*matcher), "CurrencyMatcher");
  // The long name works here although this registry was given the short one. The temporary pointer
  // lives to the end of the whole expression, so the raw pointer stays valid during the cast.
  EXPECT_NE(dynamic_cast<CurrencyMatcher*>(
                registry.Create(TypeRegistry::AssemblyQualifiedName<CurrencyMatcher>()).get()),
            nullptr);
  EXPECT_EQ(registry.Create("Nope"), nullptr);
  EXPECT_EQ(registry.Create(""), nullptr);
  // An unknown class gives an empty name here, where TypeRegistry::FullName throws.
  EXPECT_EQ(registry.NameOf(UnregisteredMatcher{}), "");
}

TEST_F(TypeRegistryTest, PolymorphicElementsRoundTripWithTheirConcreteTypes) {
  // Written exactly as ToJson prints it, with "$type" first, fields in record order and no spaces,
  // because the last check compares the whole text. The two literals join into one string.
  const std::string text =
      R"({"matchers":[{"$type":"CurrencyMatcher","currency":"Coins","amount":5},{"$type":"LevelMatcher","level":3},)"
      R"(null],"single":{"$type":"LevelMatcher","level":1}})";
  auto rule = json::FromJson<Rule>(text);
  ASSERT_EQ(rule.matchers.size(), 3u);
  // A cast to a reference throws when the class is wrong, so a matcher of another type cannot pass
  // unnoticed.
  EXPECT_EQ(dynamic_cast<CurrencyMatcher&>(*rule.matchers[0]).amount, 5);
  EXPECT_EQ(dynamic_cast<LevelMatcher&>(*rule.matchers[1]).level, 3);
  // A JSON null becomes an empty pointer and keeps its place in the list.
  EXPECT_EQ(rule.matchers[2], nullptr);
  EXPECT_EQ(json::ToJson(rule), text);
}

TEST_F(TypeRegistryTest, UnknownOrMissingElementTypesAreErrorsNamingTheField) {
  // The first row has a valid element before the bad one, so the message must give index 1. That
  // element also leaves out its level without causing an error.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"matchers": [{"$type": "LevelMatcher"}, {"$type": "Nope"}]})",
       "field 'matchers[1].$type': unknown type 'Nope'"},
      {R"({"matchers": [{"level": 1}]})", "field 'matchers[0]': missing \"$type\""},
      {R"({"single": 4})", "field 'single': expected object with \"$type\", got number 4"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      json::FromJson<Rule>(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const json::JsonError& error) {
      // Looks for the expected part inside the message, so other text may stand around it.
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
  Rule unregistered;
  unregistered.single = std::make_shared<UnregisteredMatcher>();
  // Without a registered name there is nothing to write as "$type", so writing fails instead of
  // producing text that could not be read back.
  EXPECT_THROW(json::ToJson(unregistered), std::logic_error);
}

}  // namespace
}  // namespace platform
