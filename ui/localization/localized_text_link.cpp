/*
 * Shows the text of one key in a label and keeps it current when the texts change. Start and Setup
 * may run in either order: both subscribe, guarded by subscribed_, and then call Refresh, which
 * also handles OnLanguageChanged.
 */
#include "ui/localization/localized_text_link.h"

#include <utility>

#include "frame/log/log.h"
#include "frame/utils/task_extensions.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/localization/localization_service.h"

namespace hollin {

LocalizationService* LocalizedTextLink::Service() {
  LocalizationService* live = LocalizationService::TryGet();
  if (live != service_) {
    service_ = live;
    // A subscription belongs to one service's event, so a different service needs a new one.
    subscribed_ = false;
  }
  return service_;
}

void LocalizedTextLink::Subscribe() {
  LocalizationService* service = Service();
  if (service == nullptr || subscribed_) return;
  service->OnLanguageChanged += platform::Delegate<void()>::From(this, &LocalizedTextLink::Refresh);
  subscribed_ = true;
}

void LocalizedTextLink::Start() {
  Service();
  if (uniqueLocalizationId.empty()) {
    Log::Error("Label cant be null " + name());
    return;
  }
  Subscribe();
  Refresh();
}

void LocalizedTextLink::Setup(std::string key, std::vector<std::string> formatValues) {
  uniqueLocalizationId = std::move(key);
  values = std::move(formatValues);
  label = GetComponent<platform::ui::Text>();
  // An empty key has no text to follow, so it is not subscribed; the label is still refreshed.
  if (!uniqueLocalizationId.empty()) Subscribe();
  Refresh();
}

void LocalizedTextLink::Refresh() {
  LocalizationService* service = Service();
  if (label != nullptr) {
    label->set_text(service != nullptr ? service->GetLocalizedText(uniqueLocalizationId, values)
                                       : uniqueLocalizationId);
  }
  // Several refreshes before the next frame share one rebuild: the first sets the flag, the others
  // find it set.
  if (isActiveAndEnabled() && !rebuildPending_) {
    rebuildPending_ = true;
    SafeFireAndForget(RebuildLayoutNextFrame(destroyed_.Token()));
  }
}

platform::async::Task<> LocalizedTextLink::RebuildLayoutNextFrame(platform::async::CancellationToken token) {
  // The label's new size is known only once the canvas has measured the text.
  co_await platform::async::NextFrame(platform::Timing::Update, token);
  rebuildPending_ = false;
  if (label != nullptr) platform::ui::LayoutRebuilder::MarkLayoutForRebuild(label->rectTransform());
}

void LocalizedTextLink::OnDestroy() {
  // Ends a pending wait, so the rebuild does not go on with a destroyed component.
  destroyed_.Cancel();
  // The remembered service may already be gone; it is touched only while it is still the live one.
  if (subscribed_ && service_ != nullptr && LocalizationService::TryGet() == service_) {
    service_->OnLanguageChanged -= platform::Delegate<void()>::From(this, &LocalizedTextLink::Refresh);
  }
  subscribed_ = false;
}

}  // namespace hollin
