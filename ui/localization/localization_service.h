#pragma once
// Every player-facing text, by key, in the player's language.
//
// Start picks the language (the "LANGUAGE_SETTING_KEY" preference, else the device locale, else English)
// and loads its table through UpdateLanguageCommand; from then on texts are answered by key, matched
// without regard to case. The first table loads silently; every later load, and every applied remote
// correction, raises OnLanguageChanged. Each language set also installs the localized unit words of the
// short durations and countdowns (TimespanExtensions::Units, TimeFormatterLetters::SetCurrent).
//
// While started it is the game's text provider (Hook<ILocalizedTextProvider>) and the frame's
// translation hook (Hook<ILocalizationHook>); Dispose takes both back. A table that does not load falls
// back to English; a missing text shows its key. Texts are formatted in the invariant culture.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/services/abstract_service.h"
#include "frame/time/time_formatter_letters.h"
#include "platform/engine/device.h"
#include "platform/engine/event.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/i_remote_loca.h"
#include "ui/localization/languages.h"

namespace hollin {

class LanguageData;
class LanguageSetup;
class LocalizationConfiguration;
struct LanguageOption;

class LocalizationService : public AbstractService<LocalizationService>,
                            public ILocalizedTextProvider,
                            public ILocalizationHook {
 public:
  static constexpr std::string_view LOCALIZATION_UNIT_DAYS = "generic_time_unit_days";
  static constexpr std::string_view LOCALIZATION_UNIT_HOURS = "generic_time_unit_hours";
  static constexpr std::string_view LOCALIZATION_UNIT_MINUTES = "generic_time_unit_minutes";
  static constexpr std::string_view LOCALIZATION_UNIT_SECONDS = "generic_time_unit_seconds";
  static constexpr std::string_view LANGUAGE_SETTING_KEY = "LANGUAGE_SETTING_KEY";

  // Where corrections of the shipped texts come from; none: a source that never has any.
  static void SetRemoteLocaSource(std::shared_ptr<IRemoteLoca> source);

  LocalizationService();
  ~LocalizationService() override;

  // Starts reading, on a worker, the table Start most likely loads: the stored preference's language,
  // else English (the device locale's language needs the language setup, which loads with the configs
  // later), in the default folder. Start reads the table itself when it chooses another file or the
  // file changed in between. Needs the engine: it reads the preferences.
  static void ReadAheadTable();

  // Needs ConfigService started: it reads LocalizationConfiguration and LanguageSetup.
  platform::async::Task<> Start() override;
  // A return from the background asks for corrections again.
  void OnApplicationPause(bool paused) override;
  void Dispose() override;

  // The text of the key, with each "\n" in it a line break; the key itself when there is none (logged
  // in development builds). With values, the text (or the key) is formatted with them; a text that is
  // no valid pattern for them is logged once per key and returned unformatted.
  std::string GetLocalizedText(std::string_view key) const;
  std::string GetLocalizedText(std::string_view key, const std::vector<std::string>& values) const override;
  // Whether the loaded table holds the key, even with an empty value.
  bool HasLocaKey(std::string_view key) const;
  std::string Translate(std::string_view key) const override { return GetLocalizedText(key); }

  // Loads the language's table unless it is the one loaded. One that does not load is logged and
  // English is loaded instead.
  void SetLanguage(Languages language);

  Languages SelectedLanguage() const { return selectedLanguage_; }
  bool IsInitialised() const { return isInitialised_; }
  // The setup's first option of the selected language, enabled or not; null when it has none.
  const LanguageOption* SelectedLanguageOption() const;
  // The support desk's locale: the selected language's system language (English when not enabled).
  platform::SystemLanguage GetSystemLanguage() const;
  std::shared_ptr<const hollin::TimeFormatterLetters> TimeFormatterLetters() const;

  // Raised when the texts changed: a language loaded after start, or corrections applied.
  platform::Event<> OnLanguageChanged;

  // JSON of the keys' texts in every language whose table loads (LocalizedStreamData); "" for a key a
  // table lacks. Reads the tables directly: the service need not run.
  static std::string GetLocalizedStream(const std::vector<std::string>& keys);

 private:
  // The language the device locale ("pt_BR") asks for among the setup's enabled options: the options of
  // its language code, those listing its region first, in setup order; English when none fits.
  static Languages DefaultLanguageFor(const LanguageSetup& setup, std::string_view localeIdentifier);

  // Null when the table is missing or does not read (logged).
  static LanguageData* LoadTable(const LocalizationConfiguration& configuration, Languages language);
  bool LoadLanguage(Languages language);
  void InstallTimeUnits();
  platform::async::Task<> ApplyRemoteLoca();
  std::string Formatted(std::string_view key, const std::string& text,
                        const std::vector<std::string>& values) const;

  const LocalizationConfiguration* configuration_ = nullptr;
  const LanguageSetup* setup_ = nullptr;
  std::shared_ptr<IRemoteLoca> remoteLoca_;
  LanguageData* languageData_ = nullptr;
  Languages selectedLanguage_ = Languages::English;
  bool isInitialised_ = false;
  mutable std::shared_ptr<const hollin::TimeFormatterLetters> timeFormatter_;
  // Keys whose text was found to be no valid pattern: each is logged once.
  mutable std::unordered_set<std::string> badPatternKeys_;
};

}  // namespace hollin
