#pragma once
// The waiting spinner. Show and hide requests are counted: the first show shows the spinner, and it
// hides when the hides have caught up with the shows. A surplus hide is logged and the count stays at 0.

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"

namespace hollin {

class SpinnerSceneView;

class SpinnerSceneController final : public ASceneController<SpinnerSceneController, SpinnerSceneView> {
 public:
  static constexpr std::string_view SURPLUS_HIDE_MESSAGE =
      "HideSpinner() called more times than ShowSpinner()!";

  void ShowSpinner();
  void HideSpinner();
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

class SpinnerSceneView final : public ASceneView<SpinnerSceneView, SpinnerSceneController> {};

// One show request for as long as this lives, handed back on every way out (also an exception); nothing
// when the spinner scene does not exist.
class SpinnerShown {
 public:
  SpinnerShown();
  SpinnerShown(const SpinnerShown&) = delete;
  SpinnerShown& operator=(const SpinnerShown&) = delete;
  ~SpinnerShown();

 private:
  bool shown_ = false;
};

}  // namespace hollin
