#pragma once
// The touch-gesture library: fingers built from the engine's raw input once per frame, in the engine's
// input stage (before any Update), with events for what they did.
//
// One persistent scene component holds the settings; the first enabled one does the work. Per frame:
// fingers lifted last frame leave the list; every touch updates its finger (the mouse's left button
// makes finger -1 while there are no touches); then, in this order, OnFingerDown for fingers that went
// down, OnFingerUpdate for every finger touching, OnFingerUp (then OnFingerTap or OnFingerSwipe) for
// fingers lifted, and OnGesture once with every finger touching or lifted this frame, when there is one.
// Subscribers run in subscription order. One that throws is logged and ends that event's raise (as for
// every engine event); the library's other events and frames go on.
//
// Tap and swipe: a finger lifted within TapThreshold seconds of going down is a tap when it moved less
// than SwipeThreshold reference pixels from where it went down, else a swipe (screen pixels times the
// scaling factor are reference pixels). Over the GUI: the UI event system's hit test at the point finds a
// UI object on one of GuiLayers.
//
// The events and fingers are reset when the engine shuts down.

#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene_component.h"
#include "platform/touch/finger.h"

namespace platform::touch {

class TouchLibrary : public SceneComponent {
 public:
  float TapThreshold = 0.2f;   // seconds
  float SwipeThreshold = 100;  // reference pixels
  int ReferenceDpi = 200;
  int GuiLayers = 1 << 5;  // the UI layer
  // The mouse's finger also exists while hovering (not touching), when there are no touches.
  bool UseHover = false;
  // Fingers record their path: a snapshot each time they moved RecordThreshold pixels, the last
  // RecordLimit seconds of it kept (all of it when 0 or less).
  bool RecordFingers = false;
  float RecordThreshold = 5;
  float RecordLimit = 10;

  // The component doing the work; null without an enabled one.
  static TouchLibrary* Instance();

  // ReferenceDpi / the screen's dpi; 1 when the dpi is 0 or less.
  static float ScalingFactor();
  // Every finger tracked this frame, lifted ones included, in the order they went down.
  static const std::vector<Finger*>& Fingers();
  static bool PointOverGui(Vector2 screenPoint);

  static inline Event<Finger&> OnFingerDown;
  static inline Event<Finger&> OnFingerUp;
  static inline Event<Finger&> OnFingerTap;
  static inline Event<Finger&> OnFingerSwipe;
  static inline Event<Finger&> OnFingerUpdate;
  static inline Event<const std::vector<Finger*>&> OnGesture;

  // Over a set of fingers (zero for none).
  static Vector2 GetScreenCenter(const std::vector<Finger*>& fingers);
  static Vector2 GetStartScreenCenter(const std::vector<Finger*>& fingers);
  // How far their centre moved since the last frame.
  static Vector2 GetScreenDelta(const std::vector<Finger*>& fingers);
  // Their spread now over their spread in the last frame; 1 for fewer than two fingers.
  static float GetPinchScale(const std::vector<Finger*>& fingers);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void BindToEngine();
  void Process();
};

}  // namespace platform::touch
