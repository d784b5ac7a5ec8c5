#pragma once
// Designer values of touch input: what the touch library is given, and how pans start and end.
// Remote values may override it; the input service checks the overridden values before use.

#include "frame/configs/i_dynamically_overridable_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class InputManagerConfig final : public platform::ScriptableObject, public IDynamicallyOverridableConfig {
 public:
  static constexpr int DEFAULT_GUI_LAYERS = 1 << 5;  // the UI layer
  static constexpr int DEFAULT_PANNING_RECORD_HISTORY = 20;

  float tapThreshold = 0.2f;
  float swipeThreshold = 100;
  int referenceDpi = 200;
  int guiLayers = DEFAULT_GUI_LAYERS;
  bool allowMultitouchPanning = true;
  float noPanningDelayAfterMultitouch = 0.25f;  // seconds
  bool useInputHistoryForPanningEndImpulse = true;
  int panningRecordHistory = DEFAULT_PANNING_RECORD_HISTORY;
  float panningToImpulseRecordsMaxAge = 0.2f;  // seconds
  float panningToImpulseRecordsDecay = 0.5f;
  float panningThreshold = 15;       // reference pixels
  float panEndImpulseThreshold = 7;  // reference pixels
  bool useMouseHover = false;
  float mouseScrollSensitivity = 0.03f;
  bool recordFingers = false;
  float recordThreshold = 5;
  float recordTimeLimit = 10;

  // Puts every value the input code cannot work with back to `fallback`'s (or to the default when that
  // one is no better), logging each by name: thresholds below 0, a reference dpi below 1, a history
  // below one entry, a decay outside [0, 1].
  void RestoreInvalid(const InputManagerConfig& fallback);

  PLATFORM_RECORD(InputManagerConfig, tapThreshold, swipeThreshold, referenceDpi, guiLayers,
                  allowMultitouchPanning, noPanningDelayAfterMultitouch, useInputHistoryForPanningEndImpulse,
                  panningRecordHistory, panningToImpulseRecordsMaxAge, panningToImpulseRecordsDecay,
                  panningThreshold, panEndImpulseThreshold, useMouseHover, mouseScrollSensitivity,
                  recordFingers, recordThreshold, recordTimeLimit)
};

}  // namespace hollin
