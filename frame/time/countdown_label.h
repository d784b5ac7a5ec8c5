#pragma once
// The logic of a countdown text: the remaining time to the config's end date, re-rendered when the
// whole seconds it shows change (checked in every late update) and after a language change.
// Once less than a second is left it shows the localized completed text (nothing without a key),
// stops counting and calls the config's OnCompleteAction once. The text label sits behind
// ICountdownLabelView.

#include <cstdint>
#include <limits>
#include <string>

#include "frame/time/countdown_label_config.h"
#include "frame/time/i_time_provider.h"

namespace hollin {

class ICountdownLabelView {
 public:
  virtual ~ICountdownLabelView() = default;
  virtual void SetText(const std::string& text) = 0;
  // The text of a localization key in the player's language.
  virtual std::string Localize(const std::string& key) const = 0;
};

class CountdownLabel {
 public:
  explicit CountdownLabel(ICountdownLabelView& view);
  virtual ~CountdownLabel();
  CountdownLabel(const CountdownLabel&) = delete;
  CountdownLabel& operator=(const CountdownLabel&) = delete;

  // Starts counting down to config.EndDate (UTC) on the provider's clock; shows the text at once.
  void Setup(CountdownLabelConfig config, const ITimeProvider& provider);

  // The text while at least a second is left, else the completed text ("" without a key).
  std::string GetFormattedRemainingTime() const;

  // Reads the clock again and re-renders when the whole seconds left changed.
  void Refresh();
  // Renders again in the new language.
  void OnLanguageChanged();

  bool IsCompleted() const { return completed_; }

 protected:
  // Called on every render with the time left (negative once over).
  virtual void OnRemainingTimeChanged(platform::TimeSpan /*remaining*/) {}
  platform::TimeSpan Remaining() const;

 private:
  void Render();
  std::string CompletedText() const;
  void StopCounting();

  ICountdownLabelView& view_;
  const ITimeProvider* provider_ = nullptr;
  CountdownLabelConfig config_;
  int64_t shownSeconds_ = std::numeric_limits<int64_t>::min();
  bool completed_ = false;
  bool counting_ = false;
};

}  // namespace hollin
