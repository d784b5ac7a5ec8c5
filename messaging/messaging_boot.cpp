#include "messaging/messaging_boot.h"

#include "frame/boot/boot_table.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddMessagingBootEntries(BootTable& table) {
  table.AddSlot("RequestTrackingAuthorizationCommand").RightAfter("LocalizationService");
  table.AddSlot("TrackingService").RightAfter("RequestTrackingAuthorizationCommand");
  table.AddSlot("HandleResponseToNotificationCommand").RightAfter("FirebaseService");
  table.AddSlot("AttributionService").After("TimeService");
  table.AddSlot("SetFirebaseAnalyticsUserPropertiesCommand").After("AttributionService");
  table.AddSlot("StatisticsService").After("TimeZoneSync");
  table.AddSlot("InboxService").After("TutorialService");
  table.AddSlot("InGameNotificationService").After("InboxService");
  table.AddSlot("LocalNotificationService").After("InGameNotificationService");
  table.AddSlot("SurveyService").After("LocalNotificationService");
  table.AddSlot("ScreenNotifications").After("OnBeforeScenesLoad", "EventsList");
  table.AddSlot("SupportService").After("Game", "VehicleTapRewardsService");
}

}  // namespace hollin
