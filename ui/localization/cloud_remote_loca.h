#pragma once
// The cloud's corrections of the shipped texts: one document of REMOTE_LOCA_DIFFS_COLLECTION per build,
// platform and language ("{build}_{Android|iOS}_{languageIso}"), its field Changes a map of key to text,
// read through the backend FirebaseService uses. Created by the localization service at its start.
//
// One fetch at a time: a request while one runs is answered at once with none. A fetch waits, once per
// frame in the update phase, until FirebaseService is registered and then until a user is signed in
// (with an account or anonymously); a cancelled token ends it with none. Every failure (no selected
// language, no document, a document that does not convert, a database error) answers none. An answer
// fetched for another language than the one selected by then is dropped, and the current language's is
// fetched instead.

#include <optional>
#include <string>
#include <string_view>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/cloud/document_rules.h"
#include "ui/localization/i_remote_loca.h"

namespace hollin {

class CloudRemoteLoca final : public IRemoteLoca {
 public:
  static constexpr std::string_view REMOTE_LOCA_DIFFS_COLLECTION = platform::cloud::LOCA_DIFFS_COLLECTION;
  static constexpr std::string_view NO_SELECTED_OPTION = "selectedLanguageOption is null.";

  platform::async::Task<std::optional<LanguageDiffData>> GetRemoteLocaChanges(
      platform::async::CancellationToken token) override;

  bool IsGettingChanges() const { return isGettingChanges_; }

  // "27_Android_de" for version 1.4.27 on Android in a language whose code is de; -1 for a version
  // without a third number.
  static std::string DocumentId(std::string_view version, bool android, std::string_view languageIso);

 private:
  platform::async::Task<std::optional<LanguageDiffData>> Fetch(platform::async::CancellationToken token);

  bool isGettingChanges_ = false;
};

}  // namespace hollin
