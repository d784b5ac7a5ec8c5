/*
 * Builds the widgets for the bottom row, the corner buttons and the timer of a mission screen,
 * then passes each shown mission on to the views that drive them. BuildTimeProgress runs before
 * Build, which takes its result by reference and shares it between the row and the complete
 * button. Build only creates and wires objects; no mission is involved until Setup. Setup and
 * Unregister walk the views in the same order, with the town's button reached through a hook in
 * between.
 */
#include "missions/info/mission_info_buttons_view.h"

#include "city/i_mission_info_my_city_button_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "missions/info/countdown_text.h"
#include "missions/info/mission_info_button_kinds.h"
#include "missions/info/mission_info_time_progress_view.h"
#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace hollin {

namespace {

using platform::GameObject;
using Widgets = MissionScreenWidgets;

// The bar's back is partly transparent while its fill is opaque, so the filled part stands out
// against it.
constexpr platform::Color BAR_BACK{0.55f, 0.45f, 0.33f, 0.6f};
constexpr platform::Color BAR_FILL{0.45f, 0.75f, 0.3f, 1};
constexpr platform::Color UNAVAILABLE_INK{0.55f, 0.5f, 0.45f, 1};
constexpr platform::Color WARNING_INK{0.8f, 0.2f, 0.15f, 1};

// Stretches the label over the whole button. Rich text is on because a label may hold the inline
// currency icons that FormatCurrencyAmounts writes.
platform::ui::Text& ButtonLabel(platform::ui::Button& button) {
  platform::ui::Text& label = Widgets::Label(SceneWidgets::UiStretched(button.transform(), "Label"), 44);
  label.set_richText(true);
  return label;
}

// A small picture at the button's left edge, hidden until a label rule shows it.
GameObject& ButtonIcon(platform::ui::Button& button, const char* name, const char* sprite) {
  // The offset is from the button's centre. On a button 380 wide the left edge is at -190 and the
  // 64-wide icon spans -182 to -118, which leaves a margin of 8.
  GameObject& icon = SceneWidgets::Centred(button.transform(), name, {64, 64}, {-150, 0});
  Widgets::Picture(icon, sprite);
  icon.SetActive(false);
  return icon;
}

}  // namespace

// Creates the timer block as a sibling of the button row and returns its view. The caller hands
// that view to Build, so this has to run first.
MissionInfoTimeProgressView& MissionInfoButtonsView::BuildTimeProgress(platform::Transform& frame) {
  GameObject& root = SceneWidgets::Centred(frame, "TimeProgress", {840, 330}, {0, 70});
  auto& view = root.AddComponent<MissionInfoTimeProgressView>();

  GameObject& bar = SceneWidgets::Centred(root.transform(), "Bar", {700, 48}, {0, -30});
  Widgets::Picture(bar, "", BAR_BACK);
  auto& slider = bar.AddComponent<platform::ui::Slider>();
  // The slider only displays progress; the player must not be able to drag it.
  slider.set_interactable(false);
  GameObject& fill = SceneWidgets::UiStretched(bar.transform(), "Fill");
  Widgets::Picture(fill, "", BAR_FILL);
  // The fill must be a child of the bar and be set as fillRect, or the slider has nothing to draw
  // its value with.
  slider.fillRect = &platform::ui::RectOf(fill);
  view.timeLeftProgressSlider = &slider;

  GameObject& time = SceneWidgets::Centred(root.transform(), "TimeLeft", {700, 70}, {0, 50});
  // The view is given the countdown component rather than the bare label, so the time text is
  // written through CountdownText.
  auto& countdown = time.AddComponent<CountdownText>();
  countdown.label = &Widgets::Label(time, 48);
  view.timeLeftLabel = &countdown;
  // The view component sits on root itself, so this hides bar, countdown and view as one until a
  // mission needs them.
  root.SetActive(false);
  return view;
}

// Puts the row's view and the eight button views on one "Buttons" object. Close, back and bookmark
// widgets hang on the frame instead, because they are placed from the frame's top edge and not
// from the row. No press handler is attached here.
MissionInfoButtonsView& MissionInfoButtonsView::Build(platform::Transform& frame,
                                                      MissionInfoTimeProgressView& timeProgressView,
                                                      platform::ui::Button& backgroundClose,
                                                      float frameHeight) {
  GameObject& buttons = SceneWidgets::Centred(frame, "Buttons", {840, 160}, {0, -420});
  auto& view = buttons.AddComponent<MissionInfoButtonsView>();
  view.timeProgressView = &timeProgressView;

  // Under the row, with what it does beside it: only daily missions show it.
  auto& reRoll = buttons.AddComponent<MissionInfoButtonsReRollView>();
  // Measured from the row's centre, this button spans -200 to -100 vertically. The main buttons
  // are 140 high and end at -70, so 30 stays free between them.
  reRoll.reRollButton =
      &Widgets::SpriteButton(buttons.transform(), "ReRollButton", {220, 100}, {300, -150}, "ui_button");
  reRoll.reRollButtonLabel = &ButtonLabel(*reRoll.reRollButton);
  // A child of the button, so it is hidden along with it. Its centre lies at 300 - 400 = -100 in
  // the row, and with a width of 560 it ends at 180, just short of the button's left edge at 190.
  reRoll.reRollDescriptionLabel = &Widgets::Label(
      SceneWidgets::Centred(reRoll.reRollButton->transform(), "Description", {560, 100}, {-400, 0}), 34);
  reRoll.reRollButton->gameObject().SetActive(false);
  view.reRollButtonView = &reRoll;

  // Play on the left and complete on the right when both show; alone, each sits where it is.
  auto& play = buttons.AddComponent<MissionInfoButtonsPlayView>();
  // Spans -400 to -20, while the complete button spans 20 to 400. That leaves a gap of 40 and
  // keeps both inside the row's 840.
  play.playButton =
      &Widgets::SpriteButton(buttons.transform(), "PlayButton", {380, 140}, {-210, 0}, "ui_button");
  play.playButtonLabel = &ButtonLabel(*play.playButton);
  GameObject& icons = SceneWidgets::Centred(play.playButton->transform(), "Icons", {64, 64}, {-150, 0});
  play.playButtonIconContainer = &icons;
  play.playButtonDefaultIcon = &ButtonIcon(*play.playButton, "DefaultIcon", "icon_board");
  play.playButtonDefaultIcon->transform().SetParent(&icons.transform(), false);
  play.playButtonEventIcon = &ButtonIcon(*play.playButton, "EventIcon", "icon_party");
  play.playButtonEventIcon->transform().SetParent(&icons.transform(), false);
  view.playButtonView = &play;

  auto& complete = buttons.AddComponent<MissionInfoButtonsCompleteView>();
  complete.completeButton =
      &Widgets::SpriteButton(buttons.transform(), "CompleteButton", {380, 140}, {210, 0}, "ui_button");
  complete.completeButtonLabel = &ButtonLabel(*complete.completeButton);
  // Replaces the white and grey defaults of the view with this screen's ink colours.
  complete.availableFontColor = Widgets::INK;
  complete.unavailableFontColor = UNAVAILABLE_INK;
  // The skip and upgrade icons share one spot, so at most one of them may be active at a time.
  complete.completeButtonSkipIcon = &ButtonIcon(*complete.completeButton, "SkipIcon", "icon_time");
  complete.completeButtonUpgradeIcon = &ButtonIcon(*complete.completeButton, "UpgradeIcon", "icon_upgrade");
  // Sits just above the button: 40 high around 95, it starts at 75, and the button's top is at 70.
  GameObject& warning =
      SceneWidgets::Centred(complete.completeButton->transform(), "Warning", {380, 40}, {0, 95});
  complete.completeButtonWarningLabel = &Widgets::Label(warning, 30);
  complete.completeButtonWarningLabel->set_color(WARNING_INK);
  // The label is built on this same object, so hiding the container hides the text too.
  complete.completeButtonWarningContainer = &warning;
  warning.SetActive(false);
  complete.timeProgressView = &timeProgressView;
  complete.tokensNotEnoughPopupLayoutOffSet = {0, 0, 20, 20};
  view.completeButtonView = &complete;

  auto& incomplete = buttons.AddComponent<MissionInfoButtonsIncompleteView>();
  // Same size and place as the complete button, so the two would cover each other if both were
  // shown.
  incomplete.incompleteButton =
      &Widgets::SpriteButton(buttons.transform(), "IncompleteButton", {380, 140}, {210, 0}, "ui_button");
  incomplete.incompleteButtonLabel = &ButtonLabel(*incomplete.incompleteButton);
  view.incompleteButtonView = &incomplete;

  auto& next = buttons.AddComponent<MissionInfoButtonsContinueView>();
  // Centred, spanning -190 to 190, so it overlaps the play and complete buttons and needs the row
  // without them.
  next.continueButton =
      &Widgets::SpriteButton(buttons.transform(), "ContinueButton", {380, 140}, {0, 0}, "ui_button");
  ButtonLabel(*next.continueButton).set_text("button_label_continue");
  view.continueButtonView = &next;

  auto& close = buttons.AddComponent<MissionInfoButtonsCloseView>();
  // The first button is created here, while the background belongs to the caller and is only added
  // to the list. With a frame 1600 high the corner button is centred at 730 and its top is at 785,
  // 15 below the frame's edge.
  close.closeButtons = {
      &Widgets::SpriteButton(frame, "CloseButton", {110, 110}, {420, frameHeight / 2 - 70}, "button_close"),
      &backgroundClose};
  view.closeButtonView = &close;

  auto& back = buttons.AddComponent<MissionInfoButtonsBackView>();
  back.backButton =
      &Widgets::SpriteButton(frame, "BackButton", {110, 110}, {-420, frameHeight / 2 - 70}, "button_back");
  view.backButtonView = &back;

  auto& bookmark = buttons.AddComponent<MissionInfoButtonsBookmarkView>();
  // Left of the close button: this one ends at 355 and that one starts at 365.
  bookmark.toggleLandmarkBookmarkButton =
      &Widgets::SpriteButton(frame, "BookmarkButton", {110, 110}, {300, frameHeight / 2 - 70}, "ui_button");
  bookmark.bookmarkIcon = &Widgets::Picture(
      SceneWidgets::Centred(bookmark.toggleLandmarkBookmarkButton->transform(), "Icon", {80, 80}, {0, 0}),
      "");
  bookmark.checkedSprite = "icon_bookmark_on";
  bookmark.uncheckedSprite = "icon_bookmark_off";
  // Hidden from the start, since only landmark missions have a use for it.
  bookmark.toggleLandmarkBookmarkButton->gameObject().SetActive(false);
  view.bookmarkButtonView = &bookmark;
  return view;
}

// Passes the same mission to the views, a null one included, so each view has to cope with that
// itself. The pointer checks let a row with some views left out still work.
void MissionInfoButtonsView::Setup(const std::shared_ptr<IMission>& mission) {
  // The time view first: the complete button listens to its price.
  if (timeProgressView) timeProgressView->Setup(mission);
  if (reRollButtonView) reRollButtonView->Setup(mission);
  if (playButtonView) playButtonView->Setup(mission);
  if (completeButtonView) completeButtonView->Setup(mission);
  if (incompleteButtonView) incompleteButtonView->Setup(mission);
  if (continueButtonView) continueButtonView->Setup(mission);
  // Called without a check because Get returns a reference.
  Hook<IMissionInfoMyCityButtonHook>::Get().Setup(mission);
  if (closeButtonView) closeButtonView->Setup();
  if (backButtonView) backButtonView->Setup();
  if (bookmarkButtonView) bookmarkButtonView->Setup(mission);
}

// Leaves out the incomplete view, which has no Unregister. A new view that attaches handlers has
// to be added here as well as in Setup.
void MissionInfoButtonsView::Unregister() {
  if (timeProgressView) timeProgressView->Unregister();
  if (reRollButtonView) reRollButtonView->Unregister();
  if (playButtonView) playButtonView->Unregister();
  if (completeButtonView) completeButtonView->Unregister();
  if (continueButtonView) continueButtonView->Unregister();
  Hook<IMissionInfoMyCityButtonHook>::Get().Unregister();
  if (closeButtonView) closeButtonView->Unregister();
  if (backButtonView) backButtonView->Unregister();
  if (bookmarkButtonView) bookmarkButtonView->Unregister();
}

}  // namespace hollin
