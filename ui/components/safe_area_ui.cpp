/*
 * Polls the screen's safe area and turns it into panel anchors when it has changed.
 */
#include "ui/components/safe_area_ui.h"

#include "platform/canvas/rect_transform.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"

namespace hollin {

void SafeAreaUI::Awake() {
  if (Panel == nullptr) Panel = dynamic_cast<platform::ui::RectTransform*>(&transform());
  if (Panel == nullptr)
    platform::Debug::LogError("SafeAreaUI on " + gameObject().name() + " has no rect transform");
  Refresh();
}

void SafeAreaUI::Update() {
  Refresh();
}

void SafeAreaUI::Refresh() {
  const platform::Rect safeArea = platform::Screen::safeArea();
  if (safeArea == LastSafeArea || Panel == nullptr) return;
  const float width = static_cast<float>(platform::Screen::width());
  const float height = static_cast<float>(platform::Screen::height());
  // A screen with no size yet (a window still opening) has no fractions to give.
  if (width <= 0 || height <= 0) return;
  // Remembered only once the screen has a size; stored earlier, the same area would be skipped on
  // later frames and never applied.
  LastSafeArea = safeArea;
  // On a screen 2000 high, a safe area from y 100 to 1900 gives anchors 0.05 and 0.95.
  Panel->set_anchorMin({safeArea.xMin() / width, safeArea.yMin() / height});
  Panel->set_anchorMax({safeArea.xMax() / width, safeArea.yMax() / height});
}

}  // namespace hollin
