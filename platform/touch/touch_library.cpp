/*
 * Turns the engine's touches, or the mouse when there are none, into tracked fingers and raises
 * events for them. The first enabled library hooks Process into the engine's input stage, and from
 * then on the longest-enabled library does the work with its own settings. Process first ages or
 * drops last frame's fingers, then applies the new input through Press and Lift, and raises events
 * last, so handlers see a finished frame. All libraries share one TouchState, which is wiped
 * together with the event handlers when the engine drops the hook.
 */
#include "platform/touch/touch_library.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "platform/canvas/event_system.h"
#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/raycast_result.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"

namespace platform::touch {
namespace {

constexpr int DEFAULT_REFERENCE_DPI = 200;
constexpr int DEFAULT_GUI_LAYERS = 1 << 5;

// The fingers live in owned; fingers and gesture merely point at them. Holding them by unique_ptr
// keeps their addresses valid while the vectors grow.
struct TouchState {
  std::vector<TouchLibrary*> instances;  // enabled, in enabling order
  std::vector<std::unique_ptr<Finger>> owned;
  std::vector<Finger*> fingers;
  std::vector<Finger*> gesture;
  bool bound = false;
  // The last tap, to count taps in a row.
  float lastTapTime = -std::numeric_limits<float>::infinity();
  Vector2 lastTapPosition;
  int lastTapCount = 0;
};

TouchState& State() {
  static TouchState state;
  return state;
}

void ResetState() {
  // This also clears bound, so a library enabled under the next engine hooks in again.
  State() = TouchState{};
  TouchLibrary::OnFingerDown.Clear();
  TouchLibrary::OnFingerUp.Clear();
  TouchLibrary::OnFingerTap.Clear();
  TouchLibrary::OnFingerSwipe.Clear();
  TouchLibrary::OnFingerUpdate.Clear();
  TouchLibrary::OnGesture.Clear();
}

// Held by the engine's input-stage hook; the engine dropping its hooks ends this run's touch state.
struct EngineBinding {
  EngineBinding() = default;
  EngineBinding(const EngineBinding&) = delete;
  EngineBinding& operator=(const EngineBinding&) = delete;
  ~EngineBinding() { ResetState(); }
};

Finger* Find(int index) {
  for (Finger* finger : State().fingers) {
    if (finger->Index == index) return finger;
  }
  return nullptr;
}

Finger& Track(int index) {
  TouchState& state = State();
  state.owned.push_back(std::make_unique<Finger>());
  Finger& finger = *state.owned.back();
  finger.Index = index;
  state.fingers.push_back(&finger);
  return finger;
}

// Destroys the finger, so the caller's pointer is dead afterwards. The list entry goes first,
// while the pointer is still valid.
void Forget(const Finger* finger) {
  TouchState& state = State();
  std::erase(state.fingers, finger);
  std::erase_if(state.owned,
                [finger](const std::unique_ptr<Finger>& owned) { return owned.get() == finger; });
}

void Press(Finger& finger, Vector2 position) {
  finger.StartScreenPosition = finger.LastScreenPosition = finger.ScreenPosition = position;
  finger.Down = finger.Set = true;
  finger.Up = finger.Tap = finger.Swipe = false;
  finger.Age = 0;
  finger.TapCount = 0;
  finger.Snapshots.clear();
  finger.StartedOverGui = TouchLibrary::PointOverGui(position);
}

// Decides what a lift was, from the age and the distance between start and current position, so
// ScreenPosition must be up to date before the call. A finger held longer than TapThreshold is
// neither tap nor swipe. Distances are scaled first: at a factor of 0.5, a move of 30 pixels is
// compared as 15.
void Lift(Finger& finger, const TouchLibrary& settings) {
  finger.Set = false;
  finger.Up = true;
  if (finger.Age > settings.TapThreshold) return;
  const float moved =
      (finger.ScreenPosition - finger.StartScreenPosition).magnitude() * TouchLibrary::ScalingFactor();
  if (moved >= settings.SwipeThreshold) {
    finger.Swipe = true;
    return;
  }
  finger.Tap = true;
  TouchState& state = State();
  // The gap runs from the previous tap's lift to this finger's press, not from lift to lift. With
  // a TapThreshold of 0.3, a tap lifted at 10.0 and another pressed at 10.2 are in a row wherever
  // in its own time the second is lifted, provided they are close enough together.
  const float pressedAt = Time::unscaledTime - finger.Age;
  const float apart =
      (finger.ScreenPosition - state.lastTapPosition).magnitude() * TouchLibrary::ScalingFactor();
  const bool inARow =
      pressedAt - state.lastTapTime <= settings.TapThreshold && apart < settings.SwipeThreshold;
  finger.TapCount = inARow ? state.lastTapCount + 1 : 1;
  state.lastTapTime = Time::unscaledTime;
  state.lastTapPosition = finger.ScreenPosition;
  state.lastTapCount = finger.TapCount;
}

void Record(Finger& finger, const TouchLibrary& settings) {
  auto& snapshots = finger.Snapshots;
  // A resting finger adds no snapshots, since a new one needs a move of at least RecordThreshold,
  // here in unscaled pixels.
  if (snapshots.empty() ||
      (finger.ScreenPosition - snapshots.back().ScreenPosition).magnitude() >= settings.RecordThreshold) {
    snapshots.push_back({finger.Age, finger.ScreenPosition});
  }
  if (settings.RecordLimit > 0) {
    // Snapshots are in order of age, so everything before the first recent one can go: with a
    // limit of 1 and an age of 2.5, those taken before 1.5 are dropped. A limit of 0 or less keeps
    // the whole path.
    const float oldest = finger.Age - settings.RecordLimit;
    const auto kept =
        std::find_if(snapshots.begin(), snapshots.end(),
                     [oldest](const FingerSnapshot& snapshot) { return snapshot.Age >= oldest; });
    snapshots.erase(snapshots.begin(), kept);
  }
}

// The member pointer picks which position to average, so one function serves the start, previous
// and current centres.
Vector2 Center(const std::vector<Finger*>& fingers, Vector2 Finger::*position) {
  if (fingers.empty()) return Vector2::zero();
  Vector2 sum;
  for (const Finger* finger : fingers) sum += finger->*position;
  return sum / static_cast<float>(fingers.size());
}

// Mean distance from the centre. It divides by the count and so needs at least one finger;
// GetPinchScale asks for two.
float Spread(const std::vector<Finger*>& fingers, Vector2 Finger::*position) {
  const Vector2 center = Center(fingers, position);
  float sum = 0;
  for (const Finger* finger : fingers) sum += Vector2::Distance(finger->*position, center);
  return sum / static_cast<float>(fingers.size());
}

template <class... A>
void Raise(const Event<A...>& event, A... args) {
  GuardedCall([&] { event.Invoke(args...); });
}

}  // namespace

TouchLibrary* TouchLibrary::Instance() {
  const auto& instances = State().instances;
  return instances.empty() ? nullptr : instances.front();
}

void TouchLibrary::OnEnable() {
  BindToEngine();
  State().instances.push_back(this);
}

// Hooks in once per engine. The lambda's shared_ptr keeps the binding alive as long as the hook,
// while allowing the lambda to be copied; when the last copy goes, the binding's destructor resets
// the state. Without an engine nothing is bound, and the next OnEnable tries again.
void TouchLibrary::BindToEngine() {
  TouchState& state = State();
  if (state.bound) return;
  Engine* engine = Engine::current();
  if (!engine) return;
  auto binding = std::make_shared<EngineBinding>();
  engine->AddStageHook(FrameStage::Input, [binding] {
    if (TouchLibrary* library = TouchLibrary::Instance()) library->Process();
  });
  state.bound = true;
}

void TouchLibrary::OnDisable() {
  TouchState& state = State();
  // Must be read before the erase, which may put another library in front. If one remains, it
  // takes over the fingers as they are.
  const bool wasWorking = Instance() == this;
  std::erase(state.instances, this);
  if (wasWorking && state.instances.empty()) {
    // Nobody tracks the fingers any more: they are dropped without events.
    state.fingers.clear();
    state.owned.clear();
  }
}

float TouchLibrary::ScalingFactor() {
  const float dpi = Screen::dpi();
  if (dpi <= 0) return 1;
  const TouchLibrary* library = Instance();
  // With a reference of 200, a 400 dpi screen gives 0.5, so the same physical distance counts
  // alike on both. An unknown dpi leaves pixels unscaled.
  return static_cast<float>(library ? library->ReferenceDpi : DEFAULT_REFERENCE_DPI) / dpi;
}

const std::vector<Finger*>& TouchLibrary::Fingers() {
  return State().fingers;
}

bool TouchLibrary::PointOverGui(Vector2 screenPoint) {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events) return false;
  const TouchLibrary* library = Instance();
  const int layers = library ? library->GuiLayers : DEFAULT_GUI_LAYERS;
  ui::PointerEventData pointer(events);
  pointer.position = screenPoint;
  std::vector<ui::RaycastResult> hits;
  events->RaycastAll(pointer, hits);
  return std::any_of(hits.begin(), hits.end(), [layers](const ui::RaycastResult& hit) {
    const GameObject* object = hit.gameObject.get();
    // The range check comes before the shift, because shifting an int by a negative amount or by
    // 32 or more is undefined.
    return object && object->layer >= 0 && object->layer < 32 && (layers & (1 << object->layer)) != 0;
  });
}

void TouchLibrary::Process() {
  TouchState& state = State();
  const float dt = Time::unscaledDeltaTime;

  // Last frame's lifts are over; everyone else carries on.
  std::vector<Finger*> lifted;
  // Collected first and forgotten afterwards, since Forget erases from the list being walked.
  for (Finger* finger : state.fingers) {
    if (finger->Up) lifted.push_back(finger);
  }
  for (Finger* finger : lifted) Forget(finger);
  for (Finger* finger : state.fingers) {
    finger->Down = finger->Tap = finger->Swipe = false;
    // Taken before the new input is applied, so ScreenDelta is this frame's movement.
    finger->LastScreenPosition = finger->ScreenPosition;
    if (finger->Set) finger->Age += dt;
  }

  const auto& touches = Input::touches();
  // A touch that vanished without ending (the window lost it) is lifted where it was last.
  for (Finger* finger : state.fingers) {
    if (finger->Index == MOUSE_FINGER_INDEX || !finger->Set) continue;
    const bool present = std::any_of(touches.begin(), touches.end(), [finger](const Touch& touch) {
      return touch.fingerId == finger->Index;
    });
    if (!present) Lift(*finger, *this);
  }
  Finger* mouse = Find(MOUSE_FINGER_INDEX);
  // Touches take precedence: a mouse finger that is down is lifted, with its events, before they
  // are applied.
  if (!touches.empty()) {
    if (mouse && mouse->Set) {
      Lift(*mouse, *this);
    } else if (mouse) {
      Forget(mouse);  // a hover finger
    }
    for (const Touch& touch : touches) {
      Finger* finger = Find(touch.fingerId);
      const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
      if (!finger || !finger->Set) {
        if (ending && !finger) continue;  // never seen touching
        if (!finger) finger = &Track(touch.fingerId);
        Press(*finger, touch.position);
      }
      // Set before Lift, which measures the move up to this point.
      finger->ScreenPosition = touch.position;
      if (ending) Lift(*finger, *this);
    }
  } else {
    const bool held = Input::GetMouseButton(0);
    const bool pressed = Input::GetMouseButtonDown(0);
    const Vector3 pointer = Input::mousePosition();
    const Vector2 position(pointer.x, pointer.y);
    // Testing pressed as well catches a click shorter than a frame, which gets Down and Up
    // together.
    if (held || pressed) {
      if (!mouse) mouse = &Track(MOUSE_FINGER_INDEX);
      if (!mouse->Set) Press(*mouse, position);
      mouse->ScreenPosition = position;
      if (!held) Lift(*mouse, *this);  // pressed and released within the frame
    } else if (mouse && mouse->Set) {
      mouse->ScreenPosition = position;
      Lift(*mouse, *this);
    } else if (UseHover) {
      if (!mouse) {
        mouse = &Track(MOUSE_FINGER_INDEX);
        mouse->StartScreenPosition = mouse->LastScreenPosition = position;
      }
      mouse->ScreenPosition = position;
    } else if (mouse) {
      Forget(mouse);
    }
  }

  if (RecordFingers) {
    for (Finger* finger : state.fingers) {
      if (finger->Set) Record(*finger, *this);
    }
  }

  // A handler may not change the list while it is walked.
  const std::vector<Finger*> fingers = state.fingers;
  // Separate passes put all downs before the updates and all updates before the lifts, whatever
  // the order of the fingers. Up comes before the Tap or Swipe of the same finger.
  for (Finger* finger : fingers) {
    if (finger->Down) Raise<Finger&>(OnFingerDown, *finger);
  }
  for (Finger* finger : fingers) {
    if (finger->Set) Raise<Finger&>(OnFingerUpdate, *finger);
  }
  for (Finger* finger : fingers) {
    if (!finger->Up) continue;
    Raise<Finger&>(OnFingerUp, *finger);
    if (finger->Tap) Raise<Finger&>(OnFingerTap, *finger);
    if (finger->Swipe) Raise<Finger&>(OnFingerSwipe, *finger);
  }
  state.gesture.clear();
  for (Finger* finger : fingers) {
    // Fingers lifted this frame still belong to the gesture, so its handlers see the final
    // movement.
    if (finger->Set || finger->Up) state.gesture.push_back(finger);
  }
  if (!state.gesture.empty()) Raise<const std::vector<Finger*>&>(OnGesture, state.gesture);
}

Vector2 TouchLibrary::GetScreenCenter(const std::vector<Finger*>& fingers) {
  return Center(fingers, &Finger::ScreenPosition);
}

Vector2 TouchLibrary::GetStartScreenCenter(const std::vector<Finger*>& fingers) {
  return Center(fingers, &Finger::StartScreenPosition);
}

Vector2 TouchLibrary::GetScreenDelta(const std::vector<Finger*>& fingers) {
  return Center(fingers, &Finger::ScreenPosition) - Center(fingers, &Finger::LastScreenPosition);
}

// Compares the fingers' spread with that of the previous frame: two fingers going from 100 to 150
// pixels apart have spreads of 50 and 75, giving 1.5. Fewer than two fingers, or fingers that all
// were at one point, give 1, meaning no change.
float TouchLibrary::GetPinchScale(const std::vector<Finger*>& fingers) {
  if (fingers.size() < 2) return 1;
  const float last = Spread(fingers, &Finger::LastScreenPosition);
  if (last <= 0) return 1;
  return Spread(fingers, &Finger::ScreenPosition) / last;
}

}  // namespace platform::touch
