/*
 * Clears the installed pointer of each hook in the header, so Get returns the do-nothing default
 * again. The implementations are not deleted, since hooks do not own them; a new hook needs its
 * own line here.
 */
#include "frame/hooks/frame_hooks.h"

namespace hollin {

void ResetFrameHooks() {
  Hook<IGameUIService>::Reset();
  Hook<ITutorialHook>::Reset();
  Hook<IGameplayInterruptionHook>::Reset();
  Hook<IErrorPopupHook>::Reset();
  Hook<ILocalizationHook>::Reset();
  Hook<ITrackingHook>::Reset();
  Hook<IInputHook>::Reset();
  Hook<IInboxHook>::Reset();
  Hook<IInAppPurchaseHook>::Reset();
  Hook<IGameUiSceneHook>::Reset();
  Hook<IWorldHook>::Reset();
  Hook<IGraphicsParametersHook>::Reset();
  Hook<IDynamicItemsInitHook>::Reset();
  Hook<ILiveOpsActivitiesInitHook>::Reset();
  Hook<IRemoteValuesHook>::Reset();
  Hook<IServerTimeHook>::Reset();
  Hook<IAudioStateHook>::Reset();
}

}  // namespace hollin
