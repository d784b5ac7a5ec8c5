// The language list's entries: one per language, labels that follow the language, and what a choice
// reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "tests/ui/localization_fixture.h"
#include "ui/language/language_select_view.h"
#include "ui/language/language_toggle_view.h"

namespace hollin::testing {
namespace {

class LanguageListTest : public LocalizationFixture {
 protected:
  // The service is started by each test and not here, so both tables are written before it runs.
  // Both hold both keys, which lets each label change with the language.
  void SetUp() override {
    LocalizationFixture::SetUp();
    WriteTable(Languages::English, {{"language_english", "English"}, {"language_german", "German"}});
    WriteTable(Languages::German, {{"language_english", "Englisch"}, {"language_german", "Deutsch"}});
  }

  // The prefab must carry the view on its root, because the component found there is dereferenced
  // directly.
  LanguageSelectView& MakeList() {
    platform::GameObject* list = platform::Object::Instantiate(platform::Prefab::Get("LanguageSelectView"));
    return *list->GetComponent<LanguageSelectView>();
  }

  // Passes on the list's result, which is null when the language already has an entry. The
  // callback only records, so a test sees the reports in the order they came.
  LanguageToggleView* Add(LanguageSelectView& list, Languages language, const char* key) {
    return list.AddLanguage(language, key, [this](Languages chosen) { reports.push_back(chosen); });
  }

  std::vector<Languages> reports;
};

TEST_F(LanguageListTest, OneEntryPerLanguageAndAChoiceReportsTheOldThenTheNew) {
  Start();
  LanguageSelectView& list = MakeList();
  LanguageToggleView* english = Add(list, Languages::English, "language_english");
  LanguageToggleView* german = Add(list, Languages::German, "language_german");
  ASSERT_NE(english, nullptr);
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(Add(list, Languages::German, "language_german"), nullptr)
      << "a second option for German adds nothing";
  EXPECT_EQ(list.languages.size(), 2u);
  Step();
  EXPECT_FALSE(english->toggle->isOn()) << "nothing is on until the current language is switched on";
  EXPECT_FALSE(german->toggle->isOn());

  english->Toggle(true);
  // Drops whatever switching English on reported, so that only the tap's reports are compared.
  reports.clear();
  platform::ui::PointerEventData tap;
  german->toggle->OnPointerClick(tap);
  // One tap gives two reports: English as it goes off, then German as it comes on. The callback
  // carries the language but not whether it was switched on or off, so the last report is the new
  // choice.
  EXPECT_EQ(reports, (std::vector<Languages>{Languages::English, Languages::German}));
  EXPECT_TRUE(german->toggle->isOn());
  EXPECT_FALSE(english->toggle->isOn());

  reports.clear();
  german->toggle->OnPointerClick(tap);
  EXPECT_TRUE(reports.empty()) << "the chosen entry cannot be tapped off";
}

// The entries are made at run time; their labels still follow a change of language.
TEST_F(LanguageListTest, TheEntriesRelabelWhenTheLanguageChanges) {
  LocalizationService& localization = Start();
  LanguageSelectView& list = MakeList();
  LanguageToggleView* english = Add(list, Languages::English, "language_english");
  LanguageToggleView* german = Add(list, Languages::German, "language_german");
  EXPECT_EQ(english->label->text(), "English");
  EXPECT_EQ(german->label->text(), "German");
  // No frame is stepped between the change and the checks, so the labels must be up to date by the
  // time SetLanguage returns.
  localization.SetLanguage(Languages::German);
  EXPECT_EQ(english->label->text(), "Englisch");
  EXPECT_EQ(german->label->text(), "Deutsch");
}

}  // namespace
}  // namespace hollin::testing
