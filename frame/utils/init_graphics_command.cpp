#include "frame/utils/init_graphics_command.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/utils/graphics_quality_helper.h"
#include "platform/engine/player_prefs.h"

namespace hollin {

void InitGraphicsCommand::Execute() {
  if (platform::PlayerPrefs::GetInt(GraphicsQualityHelper::SHADOWS_PREF, 1) == 1)
    GraphicsQualityHelper::SetShadows(true);
  IWorldHook& world = Hook<IWorldHook>::Get();
  world.ApplyCurvatureShaderParameters();
  world.SetDrawGroups(true);
}

}  // namespace hollin
