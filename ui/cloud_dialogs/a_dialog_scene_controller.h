#pragma once
// A dialog someone waits on: Closed() ends when the dialog is closed after its latest show (or when
// its scene goes), so that the caller of a Show...Dialog completes exactly then. UI state Default.

#include "frame/scenes/scene_controller.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace hollin {

template <class TController, class TView>
class ADialogSceneController : public ASceneController<TController, TView> {
 public:
  hollin::UIState UIState() const override { return hollin::UIState::Default; }

  // At once when the dialog is not open.
  platform::async::Task<> Closed() const { return closed_.task(); }
  void CloseDialog() {
    if (this->IsOpen()) this->Hide();
    closed_.TrySetResult();
  }

 protected:
  void OnShow() override {
    if (closed_.task().IsCompleted()) closed_ = {};
  }
  void OnHide() override { closed_.TrySetResult(); }
  void OnDispose() override { closed_.TrySetResult(); }

 private:
  platform::async::TaskCompletionSource<> closed_;
};

}  // namespace hollin
