/*
 * Declares the scene components behind the buttons of a mission screen, with a function that turns
 * currency amounts into text. The public pointers are wired by the code that builds the screen,
 * before Setup uses them. Setup takes the mission where the button depends on one, and private
 * members carry what a later press needs, because the press handlers take no arguments. Views that
 * attach handlers pair Setup with Unregister.
 */
#pragma once
// The kinds of button on the mission info screen. Each decides from the mission alone whether it
// shows, what it reads and what a press does; its Setup first removes what the previous one added.

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/layout_group.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

// Forward declarations are enough here because members hold these types through pointers and
// functions take them by reference. Code that looks inside one needs its full header.
class DailyMission;
class IMission;
class MissionConfig;
class MissionInfoTimeProgressView;
class TimeMissionObjective;

// Daily missions only: swaps the mission for a new one, free once a day, then for a rising price.
class MissionInfoButtonsReRollView final : public platform::SceneComponent {
 public:
  static constexpr const char* FREE_LOCA = "shop_free_button_label";
  static constexpr const char* DESCRIPTION_LOCA = "daily_mission_reroll";
  static constexpr const char* RE_ROLL_ACTION = "dailymissionreroll";

  platform::Ptr<platform::ui::Button> reRollButton;
  platform::Ptr<platform::ui::Text> reRollButtonLabel;
  platform::Ptr<platform::ui::Text> reRollDescriptionLabel;

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();

 private:
  void OnReRoll();
  // Static, so it cannot reach the view's members: the mission id and the free flag have to be
  // passed in. Its work therefore does not depend on which mission the view holds by then.
  static void Replace(const std::string& missionId, bool isFreeReRoll);

  // Shared ownership keeps the mission alive between Setup and a later press, even if its other
  // owners let go of it meanwhile.
  std::shared_ptr<DailyMission> activeMission;
  std::string reRollCurrencyId_;
  // Starts false, so the first Setup or an early Unregister has no handler to take off.
  bool registered_ = false;
};

// One button with several possible outcomes. Setup has a regular and an event path, and both can
// express their result through Show, which takes label, icon and action together so that the three
// cannot drift apart.
class MissionInfoButtonsPlayView final : public platform::SceneComponent {
 public:
  static constexpr const char* PLAY_LOCA = "play_merge_button";
  static constexpr const char* SELECT_EVENT_LOCA = "merge_event_select_party_button_label";
  static constexpr const char* CLOSE_LOCA = "generic_close";
  static constexpr const char* EVENT_LOCA = "event_party";
  static constexpr const char* OTHER_EVENT_TITLE_LOCA = "mission_info_start_event_popup_title";
  static constexpr const char* OTHER_EVENT_DESC_LOCA = "mission_info_start_event_popup_desc";
  static constexpr const char* OKAY_LOCA = "button_label_okay";

  platform::Ptr<platform::ui::Button> playButton;
  platform::Ptr<platform::ui::Text> playButtonLabel;
  // Parent of the two icons below, so switching it off hides both whatever their own active state.
  platform::Ptr<platform::GameObject> playButtonIconContainer;
  platform::Ptr<platform::GameObject> playButtonDefaultIcon;
  platform::Ptr<platform::GameObject> playButtonEventIcon;

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();

 private:
  // What a press leads to, settled when the button is shown rather than when it is pressed. A new
  // outcome needs a value here and a matching case in the press handler.
  enum class Action { None, OpenMainBoard, OpenEventBoard, Close, OtherEventPopup };

  void SetupRegular();
  void SetupEvent(const std::string& code);
  void Show(const std::string& loca, platform::GameObject* icon, Action action);
  void OnPlay();

  // None until a Setup picks something, so a fresh view has no board, close or popup chosen.
  Action playButtonAction = Action::None;
  // A copy of the string, since SetupEvent receives its code by reference and the press comes
  // after that call has ended.
  std::string eventCode_;
  bool registered_ = false;
};

// One button that covers collecting, upgrading, unlocking and skipping a timer. A press can end in
// one of several handlers, so label, icon, warning and handler have to be changed together for the
// same mission state.
class MissionInfoButtonsCompleteView final : public platform::SceneComponent {
 public:
  static constexpr const char* COLLECT_LOCA = "button_label_collect";
  static constexpr const char* CONTINUE_LOCA = "button_label_continue";
  static constexpr const char* UPGRADE_LOCA = "generic_upgrade";
  static constexpr const char* UNLOCK_LOCA = "unlock_button_label";
  static constexpr const char* NOT_ENOUGH_LOCA = "mission_popup_not_enough_coins_label";
  static constexpr const char* NO_CONNECTION_TITLE_LOCA = "generic_warning_attention";
  static constexpr const char* NO_CONNECTION_LOCA = "mission_no_internet";
  static constexpr const char* TOKEN_CAP_LOCA = "mission_popup_token_cap_exceeding_warning_short";
  static constexpr const char* TOKEN_CAP_TITLE_LOCA = "token_cap_exceeding_warning_popup_title";
  static constexpr const char* TOKEN_CAP_DESC_LOCA = "token_cap_exceeding_warning_popup_desc";
  static constexpr const char* SHOP_LOCA = "shop_title";

  platform::Ptr<platform::ui::Button> completeButton;
  platform::Ptr<platform::GameObject> completeButtonWarningContainer;
  platform::Ptr<platform::GameObject> completeButtonUpgradeIcon;
  platform::Ptr<platform::GameObject> completeButtonSkipIcon;
  platform::Ptr<platform::ui::Text> completeButtonWarningLabel;
  platform::Ptr<platform::ui::Text> completeButtonLabel;
  // Grey and white are only defaults: the screen's builder replaces both with its own ink colours.
  platform::Color unavailableFontColor{0.6F, 0.6F, 0.6F, 1};
  platform::Color availableFontColor{1, 1, 1, 1};
  // Whose price changes rebuild the label in skip mode.
  platform::Ptr<MissionInfoTimeProgressView> timeProgressView;
  // Around the reward shown in the token-cap popup.
  platform::ui::RectOffset tokensNotEnoughPopupLayoutOffSet;

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();

 private:
  void BuildLabel(bool unavailable);
  void OnTokenCap();
  // Passes the flag straight to BuildLabel, so a price change redraws the label without running
  // the whole Setup again.
  void OnPriceChanged(bool unavailable) { BuildLabel(unavailable); }
  void OnComplete();
  void OnSkip();
  void OnNotEnough();
  void OnNoConnection();
  void RemoveHandlers();

  std::shared_ptr<IMission> activeMission;
  // This pointer and the next own nothing and keep nothing alive. Both describe activeMission, so
  // they have to change together with it.
  const MissionConfig* activeMissionConfig = nullptr;
  const TimeMissionObjective* activeTimeObjective = nullptr;
  bool waiting_ = false;
  bool subscribed_ = false;
};

// Not pressable: it shows what the currency objective asks.
class MissionInfoButtonsIncompleteView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Button> incompleteButton;
  platform::Ptr<platform::ui::Text> incompleteButtonLabel;

  // Has no Unregister beside it: a button that cannot be pressed has no handler to remove.
  void Setup(const std::shared_ptr<IMission>& mission);
};

class MissionInfoButtonsContinueView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Button> continueButton;

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();

 private:
  void OnContinue();
  bool registered_ = false;
};

class MissionInfoButtonsCloseView final : public platform::SceneComponent {
 public:
  // A list because several buttons close the screen: the builder puts in the corner button and the
  // background.
  std::vector<platform::Ptr<platform::ui::Button>> closeButtons;

  void Setup();
  void Unregister();

 private:
  void OnClose();
  bool registered_ = false;
};

// Like the close view it needs no mission, so its Setup takes none.
class MissionInfoButtonsBackView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Button> backButton;

  void Setup();
  void Unregister();

 private:
  void OnBack();
  bool registered_ = false;
};

// Landmark missions only: one landmark is bookmarked at a time.
class MissionInfoButtonsBookmarkView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Image> bookmarkIcon;
  // Names of the two pictures for bookmarkIcon, one for each value of the flag given to
  // ShowToggle.
  std::string checkedSprite;
  std::string uncheckedSprite;
  platform::Ptr<platform::ui::Button> toggleLandmarkBookmarkButton;

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();

 private:
  void ShowToggle(bool bookmarked);
  void RemoveHandlers();
  void Bookmark();
  void Unbookmark();

  std::shared_ptr<IMission> mission_;
  // Kept as its own string, so the toggle handlers can name the landmark without an argument.
  std::string currentLandmarkId;
};

// The currency amounts of an objective, each as the currency's inline icon and the amount, joined by
// single blanks.
std::string FormatCurrencyAmounts(const std::vector<std::pair<std::string, int>>& amounts);

}  // namespace hollin
