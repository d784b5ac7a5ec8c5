/*
 * Applies the frame rate from the stored preference and passes shadows on to the graphics hook.
 */
#include "frame/utils/graphics_quality_helper.h"

#include "frame/hooks/frame_hooks.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"

namespace hollin {

void GraphicsQualityHelper::UpdateTargetFps() {
  const bool high = platform::PlayerPrefs::GetInt(HIGH_FPS_MODE_PREF, 1) == 1;
  platform::Application::targetFrameRate = high ? HIGH_TARGET_FPS : LOW_TARGET_FPS;
}

// Does not read SHADOWS_PREF; the caller looks it up and passes the result.
void GraphicsQualityHelper::SetShadows(bool on) {
  Hook<IGraphicsParametersHook>::Get().SetMainLightCastShadows(on);
}

}  // namespace hollin
