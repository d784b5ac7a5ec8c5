/*
 * Loads the language table, answers texts from it and lays remote corrections over it. SetLanguage
 * leads through LoadLanguage to LoadTable, then asks for corrections without waiting for them and
 * installs the time unit words. GetLocalizedText reads whichever table languageData_ points to, so
 * a language change takes effect with the next call. Before a table is loaded, and after a failed
 * load, that pointer is null and keys stand in for texts.
 */
#include "ui/localization/localization_service.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "frame/configs/config_service.h"
#include "frame/log/log.h"
#include "frame/time/localized_time_units.h"
#include "frame/time/timespan_extensions.h"
#include "frame/utils/task_extensions.h"
#include "platform/async/cancellation.h"
#include "platform/engine/application.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/culture.h"
#include "platform/engine/json.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/text/format.h"
#include "platform/engine/text/strings.h"
#include "ui/localization/cloud_remote_loca.h"
#include "ui/localization/language_data.h"
#include "ui/localization/language_setup.h"
#include "ui/localization/loca_diff_validation.h"
#include "ui/localization/localization_configuration.h"
#include "ui/localization/localized_stream_data.h"
#include "ui/localization/update_language_command.h"

namespace hollin {

namespace async = platform::async;

namespace {

// Created at the first call and shared by the whole process, so a source can be set before any
// service exists.
std::shared_ptr<IRemoteLoca>& RemoteLocaSlot() {
  static std::shared_ptr<IRemoteLoca> source;
  return source;
}

// The tables are resources: a folder that could reach outside them ("..", a root, a drive) is not used.
bool IsInsideResources(const std::string& folder) {
  // An empty folder is refused too: TablePath would turn it into "/German", a path from the root.
  if (folder.empty() || folder.front() == '/' || folder.front() == '\\' ||
      folder.find(':') != std::string::npos)
    return false;
  // Backslashes become slashes first, so "Texts\..\Other" is split as well and refused for its
  // middle part. Only a part that is exactly ".." counts; "my..texts" passes.
  for (const std::string& part : platform::Split(platform::Replace(folder, "\\", "/"), '/')) {
    if (part == "..") return false;
  }
  return true;
}

std::string TableFolder(const LocalizationConfiguration& configuration) {
  const std::string& folder = configuration.resourceSubFolder;
  if (IsInsideResources(folder)) return folder;
  Log::Error(
      "LocalizationConfiguration: resourceSubFolder \"{0}\" is no folder inside the resources; the "
      "language tables are read from \"{1}\"",
      folder, LocalizationConfiguration::DEFAULT_RESOURCE_SUB_FOLDER);
  return std::string(LocalizationConfiguration::DEFAULT_RESOURCE_SUB_FOLDER);
}

// With the default folder, Portuguese_BR gives "Localization/Portuguese_BR"; the table's file name
// must match the member name.
std::string TablePath(const LocalizationConfiguration& configuration, Languages language) {
  return TableFolder(configuration) + "/" + std::string(platform::EnumName(language));
}

// The language the stored preference names; none when it is unset or is no member name (only member
// names are ever stored; anything else is not trusted to mean a language).
std::optional<Languages> StoredLanguage(const std::string& stored) {
  if (stored.empty()) return std::nullopt;
  return platform::EnumParse<Languages>(stored);
}

// Used before Start has read the configured one, and by the text export when the collection lacks it.
const LocalizationConfiguration& DefaultConfiguration() {
  static const LocalizationConfiguration configuration;
  return configuration;
}

}  // namespace

// Start copies the slot into remoteLoca_, so a source set later does not reach a service already
// started. With an empty slot Start uses CloudRemoteLoca.
void LocalizationService::SetRemoteLocaSource(std::shared_ptr<IRemoteLoca> source) {
  RemoteLocaSlot() = std::move(source);
}

LocalizationService::LocalizationService() = default;

// Repeats what Dispose does for the hooks, so they do not keep pointing at a service destroyed
// without it.
LocalizationService::~LocalizationService() {
  Hook<ILocalizedTextProvider>::ResetIf(this);
  Hook<ILocalizationHook>::ResetIf(this);
}

// Runs to its end without suspending and returns a finished task. The configurations and the
// remote source must be set before the language is, because loading the table reads the folder and
// asks the source for corrections.
async::Task<> LocalizationService::Start() {
  // Every text is formatted with the invariant culture (Format's default): the engine keeps no
  // per-thread culture, so numbers and dates in texts never follow the device settings.
  ConfigService& configs = ConfigService::Get();
  configuration_ = &configs.Load<LocalizationConfiguration>();
  setup_ = &configs.Load<LanguageSetup>();
  remoteLoca_ = RemoteLocaSlot() ? RemoteLocaSlot() : std::make_shared<CloudRemoteLoca>();

  // Worked out even when a preference exists: it is the fallback for a stored name that is no
  // language, and the error message names it.
  Languages language = DefaultLanguageFor(*setup_, platform::DeviceLocale::GetLocaleIdentifier());
  const std::string stored = platform::PlayerPrefs::GetString(LANGUAGE_SETTING_KEY);
  if (std::optional<Languages> member = StoredLanguage(stored)) {
    language = *member;
  } else if (!stored.empty()) {
    Log::Error(
        "LocalizationService: the preference {0} holds \"{1}\", which names no language; the device "
        "locale chooses {2}",
        LANGUAGE_SETTING_KEY, stored, platform::EnumName(language));
  }
  UpdateLanguageCommand(language).Execute();

  Hook<ILocalizedTextProvider>::Set(this);
  Hook<ILocalizationHook>::Set(this);
  // Set last: while it is false, LoadLanguage and ApplyRemoteLoca raise no OnLanguageChanged,
  // which keeps the first load silent.
  isInitialised_ = true;
  return {};
}

void LocalizationService::ReadAheadTable() {
  const std::optional<Languages> stored =
      StoredLanguage(platform::PlayerPrefs::GetString(LANGUAGE_SETTING_KEY));
  platform::Resources::ReadAheadConfig(
      TablePath(DefaultConfiguration(), stored.value_or(Languages::English)));
}

void LocalizationService::OnApplicationPause(bool paused) {
  if (!paused) SafeFireAndForget(ApplyRemoteLoca());
}

void LocalizationService::Dispose() {
  Hook<ILocalizedTextProvider>::ResetIf(this);
  Hook<ILocalizationHook>::ResetIf(this);
  AbstractService::Dispose();
}

Languages LocalizationService::DefaultLanguageFor(const LanguageSetup& setup,
                                                  std::string_view localeIdentifier) {
  const std::vector<std::string> parts = platform::Split(localeIdentifier, '_');
  // Exactly a language and a region are expected: "pt_BR" splits into "pt" and "BR", while "en" or
  // "zh_Hans_CN" gives English without a look at the options.
  if (parts.size() != 2) return Languages::English;
  std::vector<const LanguageOption*> candidates;
  for (const LanguageOption& option : setup.languages) {
    if (option.isEnabled && option.languageIso == parts[0]) candidates.push_back(&option);
  }
  // The partition must be stable, since setup order breaks ties. With options pt/[PT] and pt/[BR],
  // "pt_BR" moves the second to the front; "pt_AO" matches neither region, so the first one listed
  // is taken.
  std::stable_partition(candidates.begin(), candidates.end(), [&](const LanguageOption* option) {
    return std::find(option->regionIso.begin(), option->regionIso.end(), parts[1]) != option->regionIso.end();
  });
  return candidates.empty() ? Languages::English : candidates.front()->language;
}

void LocalizationService::SetLanguage(Languages language) {
  // The null check matters for the first call: selectedLanguage_ starts as English, so without it
  // choosing English would load nothing.
  if (language != selectedLanguage_ || languageData_ == nullptr) {
    selectedLanguage_ = language;
    // English is not tried a second time when it is the one that failed. The selection changes
    // before the reload, so listeners and log lines see the language whose table is in use.
    if (!LoadLanguage(language) && language != Languages::English) {
      selectedLanguage_ = Languages::English;
      LoadLanguage(Languages::English);
    }
  }
  // Has to follow the load, because the unit words are themselves texts of the table. It also runs
  // when the language was already loaded.
  InstallTimeUnits();
}

bool LocalizationService::LoadLanguage(Languages language) {
  // The pointer is overwritten even on failure, so texts of the previous language are not shown
  // under the new selection.
  languageData_ = LoadTable(configuration_ != nullptr ? *configuration_ : DefaultConfiguration(), language);
  if (languageData_ == nullptr) {
    Log::Error("Could not load config for {0}", platform::EnumName(language));
    return false;
  }
  if (isInitialised_) OnLanguageChanged.Invoke();
  // Not awaited: the shipped texts are usable at once, and corrections that arrive later raise
  // their own OnLanguageChanged.
  SafeFireAndForget(ApplyRemoteLoca());
  return true;
}

// Static and given its configuration, so GetLocalizedStream can read tables without a running
// service.
LanguageData* LocalizationService::LoadTable(const LocalizationConfiguration& configuration,
                                             Languages language) {
  const std::string path = TablePath(configuration, language);
  try {
    return platform::Resources::Load<LanguageData>(path);
  } catch (const std::exception& error) {
    // The reader's message names the file and the field.
    Log::Error("Language table " + path + " does not read: " + error.what());
    return nullptr;
  }
}

void LocalizationService::InstallTimeUnits() {
  LocalizedTimeUnits units;
  units.Days = GetLocalizedText(LOCALIZATION_UNIT_DAYS);
  units.Hours = GetLocalizedText(LOCALIZATION_UNIT_HOURS);
  units.Minutes = GetLocalizedText(LOCALIZATION_UNIT_MINUTES);
  units.Seconds = GetLocalizedText(LOCALIZATION_UNIT_SECONDS);
  TimespanExtensions::Units = units;
  // A new formatter is built for each language set and the old one is left unchanged, so code
  // still holding the earlier shared pointer keeps a valid object.
  timeFormatter_ = std::make_shared<const hollin::TimeFormatterLetters>(units.Days, units.Hours,
                                                                        units.Minutes, units.Seconds);
  hollin::TimeFormatterLetters::SetCurrent(timeFormatter_);
}

std::shared_ptr<const TimeFormatterLetters> LocalizationService::TimeFormatterLetters() const {
  // Covers calls before the first SetLanguage: the formatter is built from the unit words in place
  // at that moment and kept until InstallTimeUnits replaces it. timeFormatter_ is mutable for
  // this.
  if (timeFormatter_ == nullptr) {
    const LocalizedTimeUnits& units = TimespanExtensions::Units;
    timeFormatter_ = std::make_shared<const hollin::TimeFormatterLetters>(units.Days, units.Hours,
                                                                          units.Minutes, units.Seconds);
  }
  return timeFormatter_;
}

std::string LocalizationService::GetLocalizedText(std::string_view key) const {
  if (languageData_ != nullptr) {
    std::string value = languageData_->Get(key);
    // An empty value counts as missing and falls through to the key. Tables spell a line break as
    // a backslash and an "n", which become one newline character here.
    if (!value.empty()) return platform::Replace(value, "\\n", "\n");
  }
  if (platform::Application::isDevelopmentBuild()) {
    Log::Error("Could not get localization for <b>\"{0}\"</b> in language: <b>{1}</b>", key,
               platform::EnumName(selectedLanguage_));
  }
  return std::string(key);
}

std::string LocalizationService::GetLocalizedText(std::string_view key,
                                                  const std::vector<std::string>& values) const {
  std::string text = GetLocalizedText(key);
  // Without values the text skips the formatter, so its braces stay as written: "{0}" is shown as
  // "{0}" and "{{" stays doubled.
  if (values.empty()) return text;
  return Formatted(key, text, values);
}

std::string LocalizationService::Formatted(std::string_view key, const std::string& text,
                                           const std::vector<std::string>& values) const {
  const std::vector<platform::FormatArg> arguments(values.begin(), values.end());
  try {
    return platform::FormatArgs(platform::Culture::Invariant(), text, arguments);
  } catch (const platform::FormatError& error) {
    // Table content, not code: the player sees the text unformatted rather than an error.
    if (badPatternKeys_.insert(platform::ToLowerInvariant(key)).second) {
      Log::Error(
          "Language table " +
          TablePath(configuration_ != nullptr ? *configuration_ : DefaultConfiguration(), selectedLanguage_) +
          ": the value of \"" + std::string(key) + "\" is no format pattern for " +
          std::to_string(values.size()) + " values (" + error.what() + "); it is shown unformatted");
    }
    return text;
  }
}

bool LocalizationService::HasLocaKey(std::string_view key) const {
  return languageData_ != nullptr && languageData_->ContainsKey(key);
}

const LanguageOption* LocalizationService::SelectedLanguageOption() const {
  // Null until Start has read the setup.
  if (setup_ == nullptr) return nullptr;
  for (const LanguageOption& option : setup_->languages) {
    if (option.language == selectedLanguage_) return &option;
  }
  return nullptr;
}

platform::SystemLanguage LocalizationService::GetSystemLanguage() const {
  return setup_ != nullptr ? setup_->GetSystemLanguage(selectedLanguage_) : platform::SystemLanguage::English;
}

// Fetches corrections and writes the accepted ones into the loaded table. Everything after the
// wait may run much later, possibly when the service is gone.
async::Task<> LocalizationService::ApplyRemoteLoca() {
  // The token outlives the service: it tells whether `this` is still there after the wait.
  const async::CancellationToken token = LifetimeToken();
  // The local pointer keeps the source alive through the wait even if the service, and remoteLoca_
  // with it, is destroyed meanwhile.
  std::shared_ptr<IRemoteLoca> source = remoteLoca_;
  if (source == nullptr) co_return;
  std::optional<LanguageDiffData> changes = co_await source->GetRemoteLocaChanges(token);
  // The token is tested first because languageData_ is a member: once the service is gone, the
  // short circuit keeps it from being read.
  if (token.IsCancellationRequested() || !changes.has_value() || languageData_ == nullptr) co_return;
  // Cloud texts become format strings: only those that pass the checks are written over the table.
  const LanguageDiffData accepted = LocaDiffValidation::Validated(*changes, *languageData_);
  // With nothing accepted the texts are the same, so listeners are spared a refresh.
  if (accepted.Changes.empty()) co_return;
  languageData_->ApplyDiff(accepted);
  if (isInitialised_) OnLanguageChanged.Invoke();
}

std::string LocalizationService::GetLocalizedStream(const std::vector<std::string>& keys) {
  const auto* configured = platform::ConfigsCollection::Get().GetConfig<LocalizationConfiguration>();
  const LocalizationConfiguration& configuration =
      configured != nullptr ? *configured : DefaultConfiguration();
  LocalizedStreamData data;
  for (Languages language : platform::EnumValues<Languages>()) {
    const LanguageData* table = LoadTable(configuration, language);
    // A language whose table does not load gets no set at all, rather than one with empty values.
    if (table == nullptr) continue;
    LocalizedStreamData::StreamSet& set = data.streamSets.emplace_back();
    set.languageKey = std::string(platform::EnumName(language));
    // Takes the raw table value: unlike GetLocalizedText, it neither falls back to the key nor
    // turns "\n" into a line break.
    for (const std::string& key : keys) set.entries.push_back({key, table->Get(key)});
  }
  return platform::json::ToJson(data, false);
}

}  // namespace hollin
