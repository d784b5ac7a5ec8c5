#pragma once
// Keeps a label showing the text of a key in the player's language.
//
// When it starts it subscribes to the localization service's OnLanguageChanged and refreshes; a link
// with an empty key logs and never follows changes. Setup sets the key and values, subscribes (once,
// however often it is called) and refreshes. A refresh writes the label at once and marks its layout for
// rebuild a frame later, so layout groups fit the new text.

#include <string>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class LocalizationService;

class LocalizedTextLink : public platform::SceneComponent {
 public:
  std::string uniqueLocalizationId;
  platform::ui::Text* label = nullptr;
  std::vector<std::string> values;

  // Writes the key's text into the Text component of this object.
  void Setup(std::string key, std::vector<std::string> formatValues = {});
  void Refresh();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The registered service; a different one than before (a reload) means no subscription is held.
  LocalizationService* Service();
  void Subscribe();
  platform::async::Task<> RebuildLayoutNextFrame(platform::async::CancellationToken token);

  LocalizationService* service_ = nullptr;
  bool subscribed_ = false;
  bool rebuildPending_ = false;
  platform::async::CancellationTokenSource destroyed_;
};

}  // namespace hollin
