#pragma once
// Helpers on tweens. SafeKill stops a tween that may already be over without the caller checking first:
// its OnKill runs, its OnComplete does not.

namespace platform::tween {
class Tween;
}

namespace hollin {

class TweenExtensionMethods {
 public:
  // Kills the tween where it is (no completion, no OnComplete) when it exists and is active; an empty,
  // finished or already killed tween is left alone.
  static void SafeKill(platform::tween::Tween& tween);
};

}  // namespace hollin
