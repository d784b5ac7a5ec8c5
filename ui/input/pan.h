#pragma once
// A drag of one finger (or of any number, when multitouch panning is allowed) that moved its centre
// past the start threshold, ending with an impulse for the camera's glide.
//
// Per gesture frame: two or more fingers mark the multitouch time (game clock). A running pan goes on
// while there are enough fingers and one of them is still down, else it ends with the first finger of
// the list. A pan at rest starts once the fingers' centre moved panningThreshold reference pixels from
// where they touched; that frame raises only OnPanStarted, later ones OnPanning.
//
// The end impulse is zero within noPanningDelayAfterMultitouch seconds of the last multitouch frame.
// Otherwise it is the history impulse (or, without a history, the finger's last screen delta), zero
// when its scaled length is below panEndImpulseThreshold. The history impulse walks the recent
// positions oldest pair first, each step normalised to one frame at the target frame rate (60 when
// none is set) and folded in with the decay; pairs without time between them are skipped. It is never
// longer than the largest single step. The history is emptied at every end.

#include <memory>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/touch/finger.h"
#include "ui/input/a_gesture_handler.h"
#include "ui/input/values_history.h"

namespace hollin {

class Pan : public AGestureHandler {
 public:
  static constexpr int FALLBACK_TARGET_FPS = 60;

  Pan(InputManager& inputManager, bool withHistory);

  // Position, started over the GUI.
  platform::Event<platform::Vector2, bool> OnPanStarted;
  // Position, screen delta, started over the GUI.
  platform::Event<platform::Vector2, platform::Vector2, bool> OnPanning;
  // Position, end impulse, started over the GUI.
  platform::Event<platform::Vector2, platform::Vector2, bool> OnPanEnded;

  bool IsPanning() const { return isPanning_; }
  bool IsEnoughFingersForGesture(int fingerCount) const;

  void Subscribe() override;
  void Unsubscribe() override;

 private:
  using Fingers = std::vector<platform::touch::Finger*>;

  void HandleGesture(const Fingers& fingers);
  bool IsThresholdPassed(const Fingers& fingers) const;
  void StartPan(const Fingers& fingers);
  void ContinuePan(const Fingers& fingers);
  void EndPan(const platform::touch::Finger* finger);
  platform::Vector2 HistoryImpulse();
  void Record(platform::Vector2 position);

  bool isPanning_ = false;
  bool startedOverUi_ = false;
  float lastMultitouchTime_ = 0;
  bool allowMultitouch_;
  float noPanningDelayAfterMultitouch_;
  float panningToImpulseRecordsMaxAge_;
  float panningToImpulseRecordsDecay_;
  float sqrThreshold_;
  float sqrImpulseThreshold_;
  std::unique_ptr<ValuesHistory<platform::Vector2>> history_;
  std::vector<ValuesHistory<platform::Vector2>::DataEntry> records_;
};

}  // namespace hollin
