/*
 * Fetches the text corrections for the selected language in a coroutine. GetRemoteLocaChanges
 * admits one run at a time and passes it to Fetch, which waits for the service and the sign-in,
 * reads and converts the document, then checks that the language is still the selected one.
 * Services are looked up afresh after each wait, because they may have been replaced while the
 * coroutine was suspended.
 */
#include "ui/localization/cloud_remote_loca.h"

#include <exception>

#include "frame/log/log.h"
#include "platform/async/awaiters.h"
#include "platform/cloud/database.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/version.h"
#include "save/firebase/firebase_service.h"
#include "ui/localization/language_option.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

using platform::async::CancellationToken;
using platform::async::Task;

bool Cancelled(const CancellationToken& token) {
  return token.IsCancellationRequested();
}

// Once per frame in the update phase until `ready`; false when the token was cancelled first.
Task<bool> WaitFor(bool (*ready)(), CancellationToken token) {
  // Tested before the first wait, so a condition that already holds costs no frame.
  while (!ready()) {
    if (Cancelled(token)) co_return false;
    try {
      co_await platform::async::NextFrame(platform::Timing::Update, token);
    } catch (const platform::async::OperationCanceledException&) {
      // NextFrame reports cancellation by throwing; it becomes false here, so callers need only
      // the one check.
      co_return false;
    }
  }
  // The condition may come true in the same frame as the cancellation; the cancellation wins.
  co_return !Cancelled(token);
}

bool FirebaseRegistered() {
  return FirebaseService::TryGet() != nullptr;
}

// Also false while the service is missing, so the wait simply goes on if it disappears after the
// first check.
bool SignedIn() {
  const FirebaseService* firebase = FirebaseService::TryGet();
  return firebase != nullptr && (firebase->IsLoggedIn() || firebase->IsLoggedInAnonymously());
}

// The document's Changes as a map of key to text; anything else throws json::JsonError naming the
// field. (The JSON records have no map of texts, so the document is read by hand.)
LanguageDiffData ReadDiff(const platform::json::Value& data, const std::string& id) {
  const auto changes = data.find("Changes");
  // A missing field and one of another type are refused alike. An empty map passes and gives an
  // empty diff, which is not the same answer as none.
  if (changes == data.end() || !changes->is_object())
    throw platform::json::JsonError("locaDiffs/" + id + ": Changes is no map of texts");
  LanguageDiffData diff;
  for (const auto& [key, text] : changes->items()) {
    // One value that is no text rejects the whole document, so corrections are never taken over in
    // part.
    if (!text.is_string())
      throw platform::json::JsonError("locaDiffs/" + id + ": Changes." + key + " is no text");
    diff.Changes.emplace(key, text.get<std::string>());
  }
  return diff;
}

// Clears the flag however the fetch ends.
struct FetchFlag {
  // Refers to a member of the CloudRemoteLoca, which therefore has to outlive the running fetch.
  bool& flag;
  ~FetchFlag() { flag = false; }
};

}  // namespace

std::string CloudRemoteLoca::DocumentId(std::string_view version, bool android,
                                        std::string_view languageIso) {
  const std::optional<platform::Version> parsed = platform::Version::TryParse(version);
  // A version that does not parse also gives -1, so on iOS with the language code de the id is
  // "-1_iOS_de".
  const int build = parsed ? parsed->build : -1;
  return std::to_string(build) + "_" + (android ? "Android" : "iOS") + "_" + std::string(languageIso);
}

Task<std::optional<LanguageDiffData>> CloudRemoteLoca::GetRemoteLocaChanges(CancellationToken token) {
  // Nothing suspends between this test and setting the flag, so a call made during the waits below
  // already finds it set.
  if (isGettingChanges_) co_return std::nullopt;
  isGettingChanges_ = true;
  FetchFlag clear{isGettingChanges_};
  // Awaited here instead of handing out Fetch's task, so that the flag is cleared when the fetch
  // ends and not when it starts.
  co_return co_await Fetch(token);
}

Task<std::optional<LanguageDiffData>> CloudRemoteLoca::Fetch(CancellationToken token) {
  if (!co_await WaitFor(&FirebaseRegistered, token)) co_return std::nullopt;
  if (!co_await WaitFor(&SignedIn, token)) co_return std::nullopt;
  // Each round builds its id from the current selection. If de is selected at the start and fr is
  // chosen during the read, the first answer is dropped and the second round reads the document
  // for fr.
  while (true) {
    const LocalizationService* localization = LocalizationService::TryGet();
    const LanguageOption* option = localization != nullptr ? localization->SelectedLanguageOption() : nullptr;
    if (option == nullptr) {
      Log::Error(NO_SELECTED_OPTION);
      co_return std::nullopt;
    }
    // Kept as a value for the comparison after the read, when the option pointer may no longer
    // describe the selection.
    const Languages fetchedFor = option->language;
    FirebaseService* firebase = FirebaseService::TryGet();
    platform::cloud::LocalBackend* backend = firebase != nullptr ? firebase->Backend() : nullptr;
    if (backend == nullptr) co_return std::nullopt;
    const std::string id = DocumentId(platform::Application::version(),
                                      platform::Application::platform() == platform::RuntimePlatform::Android,
                                      option->languageIso);
    std::optional<LanguageDiffData> changes;
    try {
      const platform::cloud::DocumentSnapshot snapshot =
          co_await backend->database()
              .Collection(std::string(REMOTE_LOCA_DIFFS_COLLECTION))
              .Document(id)
              .GetAsync(platform::cloud::Source::Default);
      if (Cancelled(token) || !snapshot.exists()) co_return std::nullopt;
      changes = ReadDiff(snapshot.data(), id);
    } catch (const platform::json::JsonError& error) {
      // Handled ahead of the general case, so the log tells a document that does not convert from
      // a read that failed.
      Log::Warning("The text corrections " + id + " do not read: " + error.what());
      co_return std::nullopt;
    } catch (const std::exception& error) {
      Log::Warning("The text corrections " + id + " could not be read: " + error.what());
      co_return std::nullopt;
    }
    // The player may have chosen another language meanwhile: this answer is not for the table in use.
    const LocalizationService* now = LocalizationService::TryGet();
    if (now == nullptr || Cancelled(token)) co_return std::nullopt;
    if (now->SelectedLanguage() == fetchedFor) co_return changes;
  }
}

}  // namespace hollin
