#include "frame/utils/init_graphics_command.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/utils/graphics_quality_helper.h"
#include "platform/engine/player_prefs.h"

namespace hollin {

void InitGraphicsCommand::Execute() {
  // Both ways: the pipeline starts with shadows on, so a player's "off" must be applied each start.
  GraphicsQualityHelper::SetShadows(platform::PlayerPrefs::GetInt(GraphicsQualityHelper::SHADOWS_PREF, 1) ==
                                    1);
  IWorldHook& world = Hook<IWorldHook>::Get();
  world.ApplyCurvatureShaderParameters();
  world.SetDrawGroups(true);
}

}  // namespace hollin
