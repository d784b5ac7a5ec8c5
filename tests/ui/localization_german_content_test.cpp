// The shipped German table (content/) has exactly the English table's keys, and each German text uses
// the same placeholders as its English one, so that no text shows "{1}" or drops a value. Keys that name
// one thing read the same in each table.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/resources.h"
#include "platform/testing/engine_fixture.h"
#include "tests/support/game_types.h"
#include "ui/localization/language_data.h"
#include "ui/localization/loca_diff_validation.h"

namespace hollin {
namespace {

using GermanContent = platform::testing::EngineFixture;

TEST_F(GermanContent, HasEveryEnglishKeyAndTheSamePlaceholders) {
  testing::RegisterAllGameTypes();
  const LanguageData* english = platform::Resources::Load<LanguageData>("Localization/English");
  const LanguageData* german = platform::Resources::Load<LanguageData>("Localization/German");
  ASSERT_NE(english, nullptr);
  ASSERT_NE(german, nullptr);
  for (const auto& [key, text] : english->localization) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(german->ContainsKey(key)) << "missing in German.json";
    const std::string translated = german->Get(key);
    EXPECT_FALSE(translated.empty());
    for (int index = 0; index < 10; ++index) {
      const std::string item = "{" + std::to_string(index) + "}";
      EXPECT_EQ(text.find(item) != std::string::npos, translated.find(item) != std::string::npos) << item;
    }
    EXPECT_EQ(LocaDiffValidation::HighestPlaceholder(text),
              LocaDiffValidation::HighestPlaceholder(translated));
  }
  for (const auto& entry : german->localization)
    EXPECT_TRUE(english->ContainsKey(entry.key)) << entry.key << " is only German";
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(GermanContent, OneThingHasOneNameInEachTable) {
  testing::RegisterAllGameTypes();
  struct Case {
    const char* table;
    const char* attention;
  };
  for (const Case& c : {Case{"Localization/English", "Attention"}, Case{"Localization/German", "Achtung"}}) {
    SCOPED_TRACE(c.table);
    const LanguageData* language = platform::Resources::Load<LanguageData>(c.table);
    ASSERT_NE(language, nullptr);
    // Also the title of the no-connection popup, which asks nothing.
    EXPECT_EQ(language->Get("generic_warning_attention"), c.attention);
    // A consumable's title and its family's name.
    EXPECT_EQ(language->Get("generic_xp"), language->Get("xp_Family"));
  }
}

}  // namespace
}  // namespace hollin
