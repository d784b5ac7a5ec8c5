/*
 * Shows progress as a row of segment objects plus a fill amount. Set is the usual entry: it calls
 * Setup when the number of segments differs from max, then activates the segments and sets the
 * fill.
 */
#include "ui/components/segmented_progress_bar.h"

#include <string>

#include "platform/canvas/image.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace hollin {

void SegmentedProgressBar::Set(int current, int max) {
  if (max < 1) {
    platform::Debug::LogError("SegmentedProgressBar on " + gameObject().name() +
                              " needs a max of 1 or more, got " + std::to_string(max));
    for (const auto& segment : segments) {
      if (segment) segment->SetActive(false);
    }
    // Hidden on its own as well, because the list is still empty before the first Setup.
    if (segmentTemplate != nullptr) segmentTemplate->SetActive(false);
    SetFill(0);
    return;
  }
  // The list's size serves as the record of the last max. Without a template Setup leaves the list
  // as it was, so the loop below is also bounded by its size.
  if (static_cast<int>(segments.size()) != max) Setup(max);
  for (int i = 0; i < max && i < static_cast<int>(segments.size()); ++i) {
    // Brings back segments that an earlier max below 1 had hidden.
    if (segments[i]) segments[i]->SetActive(true);
  }
  // Both are cast first: 3 of 4 gives 0.75, where integer division would give 0.
  SetFill(static_cast<float>(current) / static_cast<float>(max));
}

void SegmentedProgressBar::Setup(int max) {
  if (segmentTemplate == nullptr) {
    platform::Debug::LogError("SegmentedProgressBar on " + gameObject().name() + " has no segment template");
    return;
  }
  if (max < 1) {
    platform::Debug::LogError("SegmentedProgressBar on " + gameObject().name() +
                              " needs a max of 1 or more, got " + std::to_string(max));
    return;
  }
  // Must come before the clear, since the copies are found through the list.
  DestroyCopies();
  segments.clear();
  segments.emplace_back(segmentTemplate);
  platform::Transform* parent =
      segmentContainer != nullptr ? segmentContainer : segmentTemplate->transform().parent();
  for (int i = 1; i < max; ++i) {
    segments.emplace_back(platform::Object::Instantiate(*segmentTemplate, parent));
  }
}

void SegmentedProgressBar::DestroyCopies() {
  // Starts at 1 to spare the template in slot 0, which the next Setup copies again.
  for (std::size_t i = 1; i < segments.size(); ++i) {
    if (platform::GameObject* copy = segments[i].get()) platform::Object::Destroy(copy);
  }
}

void SegmentedProgressBar::SetFill(float amount) {
  if (fillImage != nullptr) fillImage->set_fillAmount(amount);
}

}  // namespace hollin
