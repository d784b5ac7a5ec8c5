#pragma once
// A counter of one currency. It shows the visual balance (what has landed, leaving out what still
// flies towards it), so it counts up as a flight arrives. It subscribes at Start, and the subscription
// hands it the current state at once, so it is right from its first frame.

#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace hollin {

struct CurrencyUpdatedSignal;

class BaseCurrencyView : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Text> label;

  virtual std::string CurrencyId() const = 0;
  virtual void SetCurrencyId(std::string currencyId) = 0;
  virtual void ResetToDefaultValue();
  // The label shows the balance in invariant decimal form.
  virtual void SetCurrencyBalance(int balance);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCurrencyUpdated(const CurrencyUpdatedSignal& signal);

  bool subscribed_ = false;
};

// The counter of the currency named in the scene.
class CurrencyView : public BaseCurrencyView {
 public:
  std::string currencyId;

  std::string CurrencyId() const override { return currencyId; }
  void SetCurrencyId(std::string id) override { currencyId = std::move(id); }
};

}  // namespace hollin
