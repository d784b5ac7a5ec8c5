#pragma once
// A text that counts down: a CountdownLabel drawn into `label`, rendered again when the player changes
// the language. Rows of time objectives use it; it counts only once Setup has run.

#include <memory>
#include <string>

#include "frame/time/countdown_label.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class CountdownText final : public platform::SceneComponent, public ICountdownLabelView {
 public:
  platform::Ptr<platform::ui::Text> label;

  void Setup(CountdownLabelConfig config, const ITimeProvider& provider);
  // "" before Setup.
  std::string GetFormattedRemainingTime() const;
  bool IsCompleted() const { return countdown_ != nullptr && countdown_->IsCompleted(); }

  void SetText(const std::string& text) override;
  std::string Localize(const std::string& key) const override;

 protected:
  void OnDestroy() override;

 private:
  void OnLanguageChanged();

  std::unique_ptr<CountdownLabel> countdown_;
  bool listening_ = false;
};

}  // namespace hollin
