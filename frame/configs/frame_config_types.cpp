/*
 * Ties config classes to the strings by which collection entries name them. The strings are
 * content keys: if one changed here, entries still using the old name would no longer match a
 * registered type.
 */
#include "frame/configs/frame_config_types.h"

#include "frame/configs/application_quit_config.h"
#include "frame/configs/color_value.h"
#include "frame/configs/color_values.h"
#include "frame/configs/float_value.h"
#include "frame/configs/float_values.h"
#include "frame/configs/game_initial_values_setup.h"
#include "frame/configs/interface_config.h"
#include "frame/configs/object_values.h"
#include "frame/configs/string_value.h"
#include "frame/features/feature_conditions_config.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/render/ui_look.h"

namespace hollin {

void FrameConfigTypes::Register() {
  using platform::ConfigsCollection;
  // The singular types hold one value and the plural ones a list under another field name, so a
  // swapped string would bind an entry to a class that does not fit its fields.
  ConfigsCollection::RegisterType<ColorValue>("ColorValue");
  ConfigsCollection::RegisterType<FloatValue>("FloatValue");
  ConfigsCollection::RegisterType<StringValue>("StringValue");
  ConfigsCollection::RegisterType<ColorValues>("ColorValues");
  ConfigsCollection::RegisterType<FloatValues>("FloatValues");
  ConfigsCollection::RegisterType<ObjectValues>("ObjectValues");
  ConfigsCollection::RegisterType<InterfaceConfig>("InterfaceConfig");
  ConfigsCollection::RegisterType<GameInitialValuesSetup>("GameInitialValuesSetup");
  ConfigsCollection::RegisterType<ApplicationQuitConfig>("ApplicationQuitConfig");
  ConfigsCollection::RegisterType<FeatureConditionsConfig>("FeatureConditionsConfig");
  // UiLook registers itself, so its name is not repeated here.
  platform::render::UiLook::RegisterType();
}

}  // namespace hollin
