/*
 * Translates a mission's config and phase, or its remaining time, into calls on a pin view;
 * nothing is stored here. Each look sets every part it depends on, because the same pin can pass
 * from one look to the other and would otherwise keep old values.
 */
#include "missions/pins/mission_pin_looks.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider_static.h"
#include "missions/configs/mission_config.h"
#include "missions/model/i_mission.h"
#include "missions/pins/mission_pin_properties.h"
#include "missions/pins/mission_pin_view.h"
#include "missions/service/mission_group_service.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

void MissionPinLooks::ApplyRegularLook(MissionPinView& pin, const IMission& mission) {
  ApplyRegularLook(pin, mission, MissionGroupService::TryGet());
}

void MissionPinLooks::ApplyRegularLook(MissionPinView& pin, const IMission& mission,
                                       const MissionGroupService* groups) {
  const auto* config = dynamic_cast<const MissionConfig*>(&mission.MissionConfig());
  // A config of another type gives null here, and the pin then falls back to its own colours and
  // icons, an empty label and the single-step look.
  const MissionPinProperties* properties =
      config != nullptr ? config->GetCustomProperty<MissionPinProperties>() : nullptr;
  pin.SetColors(properties != nullptr && properties->OverrideColors() ? properties : nullptr);
  const bool completable = mission.GetMissionPhaseState() == MissionPhaseState::Completable;
  pin.SetIcons(completable, properties != nullptr && properties->OverrideIcons() ? properties : nullptr);
  pin.SetLabel(properties != nullptr ? properties->LabelText(Hook<ILocalizedTextProvider>::Get())
                                     : std::string());

  const bool grouped = config != nullptr && config->HasCustomProperty<MissionGroupProperties>() &&
                       (properties == nullptr || !properties->ForceSingleMissionDisplay());
  // The -1 stands for no usable group and fails the test below, as does a group count of zero.
  // With index 2 and count 5 the view fills its ring to 0.4.
  const int total = grouped && groups != nullptr ? groups->GetGroupMissionCount(config) : -1;
  if (total > 0) {
    pin.SetState(completable, groups->GetGroupIndex(config), total);
  } else {
    pin.SetState(completable);
  }
}

void MissionPinLooks::ApplyTimeLook(MissionPinView& pin, int64_t secondsLeft) {
  CountdownLabelConfig countdown;
  // Negative time is raised to zero, so -30 seconds gives an end date of now, not one in the past.
  if (const ITimeProvider* clock = TimeProviderStatic::TryGet())
    countdown.EndDate =
        clock->GetTime().UtcDateTime().AddSeconds(static_cast<double>(secondsLeft > 0 ? secondsLeft : 0));
  countdown.Depth = 2;
  countdown.CompletedLocaKey = COMPLETED_KEY;
  countdown.RemoveZeroValues = false;
  pin.SetState(countdown);
  // The label is not among the parts a state change switches, so a text from the regular look must
  // be cleared here.
  pin.SetLabel("");
}

}  // namespace hollin
