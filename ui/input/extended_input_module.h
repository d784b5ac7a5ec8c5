#pragma once
// The scene's UI input module, with access to the pointer data the standalone module keeps. The last
// one created is `instance`; it reads as empty once that module is destroyed.

#include "platform/canvas/standalone_input_module.h"
#include "platform/engine/ptr.h"

namespace hollin {

class ExtendedInputModule : public platform::ui::StandaloneInputModule {
 public:
  static inline platform::Ptr<ExtendedInputModule> instance;

  // The pointer's event data, created when the pointer is not known yet.
  platform::ui::PointerEventData* GetEventData(int pointerId);
  // The UI object the pointer is over (its event data's enter object), or null.
  platform::GameObject* PressedUiElement(int pointerId);

 protected:
  void Awake() override;
};

}  // namespace hollin
