// The settings scene "GameSettings" as an editor would have wired it: a framed popup over a dimmed
// screen with the three tabs and their pages, the customisation switches on the general page, and the
// templates of the language list and the notification switches. Designer values come from
// GameSettingsSceneConfig; the layout is for the 1080 x 2340 portrait screen.

#include <string>

#include "frame/configs/config_service.h"
#include "frame/scenes/scene_widgets.h"
#include "messaging/local_notification_settings_toggle.h"
#include "messaging/settings_notifications_tab_view.h"
#include "messaging/settings_support_tab_view.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "ui/clickables/clickable_button.h"
#include "ui/components/dialog_widgets.h"
#include "ui/language/language_select_view.h"
#include "ui/language/language_toggle_view.h"
#include "ui/localization/language_setup.h"
#include "ui/settings/customisation_settings_toggle.h"
#include "ui/settings/game_settings_scene_config.h"
#include "ui/settings/game_settings_scene_controller.h"
#include "ui/settings/settings_customisation_tab_view.h"
#include "ui/settings/settings_general_tab_view.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tab_group.h"
#include "ui/tabs/toggle_group_public.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Each name serves as the key for Prefab::Get, as the key of the PLATFORM_PREFAB registration and
// as the name of the built object, so the constants keep the three in step.
constexpr const char* LANGUAGE_SELECT_VIEW = "LanguageSelectView";
constexpr const char* LANGUAGE_TOGGLE_VIEW = "LanguageToggleView";
constexpr const char* NOTIFICATION_SETTINGS_TOGGLE = "LocalNotificationSettingsToggle";

constexpr platform::Color SWITCH_TRACK{0.75f, 0.7f, 0.62f, 1};
constexpr platform::Color SWITCH_ON{0.45f, 0.75f, 0.3f, 1};

// A switch: a track with a mark that shows while it is on.
ui::Toggle& Switch(Transform& parent, const char* name, Vector2 size, Vector2 offset) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  auto& track = object.AddComponent<ui::Image>();
  track.set_sprite("ui_button");
  track.set_color(SWITCH_TRACK);
  auto& toggle = object.AddComponent<ui::Toggle>();
  // The mark sits in the right half of the track: for a 160 by 80 switch it is 72 by 64, shifted
  // 35.2 to the right.
  auto& mark =
      SceneWidgets::Centred(object.transform(), "Mark", {size.x * 0.45f, size.y * 0.8f}, {size.x * 0.22f, 0})
          .AddComponent<ui::Image>();
  mark.set_sprite("ui_button");
  mark.set_color(SWITCH_ON);
  // The mark takes no pointer hits itself, which leaves them to the track that carries the toggle.
  mark.raycastTarget = false;
  toggle.graphic = &mark;
  return toggle;
}

// Builds a slider from a track, a stretched fill and a round-about handle, and links the last two
// to the component, which moves them with its value.
ui::Slider& Slider(Transform& parent, const char* name, Vector2 size, Vector2 offset) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  auto& track = object.AddComponent<ui::Image>();
  track.set_sprite("ui_slot_dark");
  auto& slider = object.AddComponent<ui::Slider>();
  GameObject& fill = SceneWidgets::UiStretched(object.transform(), "Fill");
  auto& fillImage = fill.AddComponent<ui::Image>();
  fillImage.set_sprite("ui_button");
  fillImage.set_color(SWITCH_ON);
  fillImage.raycastTarget = false;
  slider.fillRect = &ui::RectOf(fill);
  // The handle is a square 1.4 times the track's height, so it stands out above and below: 56 for
  // a track 40 high.
  GameObject& handle = SceneWidgets::Centred(object.transform(), "Handle", {size.y * 1.4f, size.y * 1.4f});
  auto& handleImage = handle.AddComponent<ui::Image>();
  handleImage.set_sprite("ui_button_pressed");
  handleImage.raycastTarget = false;
  slider.handleRect = &ui::RectOf(handle);
  // Starts full, without notifying, until an owner sets the real value.
  slider.SetValueWithoutNotify(1);
  return slider;
}

// A row label on the left of the page.
void RowLabel(Transform& page, const char* name, const char* key, float y) {
  DialogWidgets::Label(page, name, {460, 90}, {-200, y}, 46, key).set_alignment(ui::TextAlignment::Left);
}

// Builds a label and a switch around one point and puts the preference component on the switch's
// own object. With the points at x -225 and 225 two of these fit side by side: the left switch
// ends at -25 and the right label begins at -15.
CustomisationSettingsToggle& CustomisationSwitch(Transform& page, const char* name, const char* key,
                                                 const char* code, bool defaultValue, Vector2 at) {
  DialogWidgets::Label(page, name, {280, 80}, {at.x - 100, at.y}, 32, key)
      .set_alignment(ui::TextAlignment::Left);
  // The joined name is a temporary that lives until the end of this statement, long enough for the
  // call.
  auto& toggle = Switch(page, (std::string(name) + "Switch").c_str(), {140, 70}, {at.x + 130, at.y});
  auto& setting = toggle.gameObject().AddComponent<CustomisationSettingsToggle>();
  // The setting's Awake reads these three fields and gives up without a toggle, so they have to be
  // filled in before it runs.
  setting.customisationOptionCode = code;
  setting.defaultValue = defaultValue;
  setting.toggle = &toggle;
  return setting;
}

// The tabs differ in name, text key and x; everything else comes from the config. At 300 wide and
// placed at -310, 0 and 310 they leave gaps of 10 and take 920 of the row's 940.
Tab& BuildTab(Transform& row, const char* name, const char* key, float x,
              const GameSettingsSceneConfig& config) {
  GameObject& object = SceneWidgets::Centred(row, name, {300, 110}, {x, 0});
  auto& image = object.AddComponent<ui::Image>();
  image.set_sprite("ui_button");
  // The same colour as colorDefault below, so a tab that has not had the focus already looks
  // unfocused.
  image.set_color(config.tabColorDefault);
  auto& tab = object.AddComponent<Tab>();
  tab.moveTransform = &ui::RectOf(object);
  tab.moveOffset = config.tabMoveOffset;
  tab.moveDuration = config.tabMoveDuration;
  tab.moveEasing = config.tabMoveEasing;
  tab.colorImage = &image;
  tab.colorFocus = config.tabColorFocus;
  tab.colorDefault = config.tabColorDefault;
  tab.colorDuration = config.tabColorDuration;
  tab.colorEasing = config.tabColorEasing;
  DialogWidgets::Label(object.transform(), "Label", {290, 100}, {}, 28, key, {1, 1, 1, 1});
  return tab;
}

// The page shows while its tab has the focus.
GameObject& Page(Transform& frame, const char* name, Tab& tab) {
  GameObject& page = SceneWidgets::Centred(frame, name, {900, 1200}, {0, -90});
  // The handler keeps this tracked pointer by value rather than the reference, so a focus change
  // after the page is destroyed finds null and does nothing.
  platform::Ptr<GameObject> shown = &page;
  tab.focusChanged += platform::Delegate<void(bool)>::FromLambda([shown](bool focused) {
    if (shown) shown->SetActive(focused);
  });
  // Pages start hidden, and their content is added by the callers while they are inactive. A page
  // appears when its tab raises focusChanged with true.
  page.SetActive(false);
  return page;
}

// Lays the page out from top to bottom around its centre, y 540 down to -540 in a height of 1200,
// and hands each widget to the view through its fields. No click or value handlers are attached
// here.
SettingsGeneralTabView& BuildGeneralPage(GameObject& page) {
  Transform& at = page.transform();
  auto& view = page.AddComponent<SettingsGeneralTabView>();
  RowLabel(at, "MusicLabel", "settings_music", 540);
  view.musicSlider = &Slider(at, "MusicSlider", {400, 40}, {220, 540});
  RowLabel(at, "SoundLabel", "settings_sound", 430);
  view.soundSlider = &Slider(at, "SoundSlider", {400, 40}, {220, 430});
  RowLabel(at, "VibrationLabel", "settings_vibration", 320);
  view.hapticToggle = &Switch(at, "VibrationSwitch", {160, 80}, {340, 320});

  ui::Button& language =
      DialogWidgets::Button(at, "LanguageButton", {600, 120}, {0, 190}, "settings_language");
  // The view's field takes a ClickableButton, so one is added beside the plain button on the same
  // object.
  view.openLanguageSelectorButton = &language.gameObject().AddComponent<ClickableButton>();

  // The sign-in and sign-out panels share one place and size, so just one of them should be active
  // at a time.
  GameObject& signIn = SceneWidgets::Centred(at, "CloudSignInPanel", {600, 120}, {0, 50});
  view.cloudSignInPanel = &signIn;
  view.cloudSignInButton =
      &DialogWidgets::Button(signIn.transform(), "SignInButton", {600, 120}, {}, "settings_sign_in");
  GameObject& signOut = SceneWidgets::Centred(at, "CloudSignOutPanel", {600, 120}, {0, 50});
  view.cloudSignOutPanel = &signOut;
  view.cloudSignOutButton =
      &DialogWidgets::Button(signOut.transform(), "SignOutButton", {600, 120}, {}, "settings_sign_out");
  // Sign-in is the state shown at first; whoever switches the panels has to change both.
  signOut.SetActive(false);

  // Made without a text key, unlike the row labels, since a user id is not a fixed text.
  view.userIdLabel = &DialogWidgets::Label(at, "UserIdLabel", {860, 70}, {0, -70}, 34);
  view.copyUserIdButton =
      &DialogWidgets::Button(at, "CopyUserIdButton", {300, 100}, {0, -160}, "settings_copy_user_id", 40);

  // Reaches from y -480 to -220 on the page, between the copy button, which ends at -210, and the
  // version label, which starts at -510. The switches inside are placed relative to this section.
  GameObject& section = SceneWidgets::Centred(at, "Customisation", {900, 260}, {0, -350});
  auto& customisation = section.AddComponent<SettingsCustomisationTabView>();
  Transform& options = section.transform();
  customisation.shadowsToggle =
      &CustomisationSwitch(options, "Shadows", "settings_shadows", "CUSTOMISATION_SHADOWS", true, {-225, 60});
  customisation.highFpsToggle = &CustomisationSwitch(options, "HighFps", "settings_high_fps",
                                                     "CUSTOMISATION_HIGH_FPS_MODE", true, {225, 60});
  // This switch and the next are not handed to the view: their own component loads and stores the
  // preference, so the returned references are dropped.
  CustomisationSwitch(options, "LowFeedback", "settings_low_feedback", "CUSTOMISATION_LOW_FEEDBACK_MODE",
                      false, {-225, -60});
  CustomisationSwitch(options, "WiggleHint", "settings_wiggle_hint", "CUSTOMISATION_WIGGLE_HINT", true,
                      {225, -60});

  view.versionLabel = &DialogWidgets::Label(at, "VersionLabel", {860, 60}, {0, -540}, 30);
  return view;
}

// Prepares an empty column and a template; the entries themselves are not made here.
SettingsNotificationsTabView& BuildNotificationsPage(GameObject& page) {
  auto& view = page.AddComponent<SettingsNotificationsTabView>();
  GameObject& content = SceneWidgets::Centred(page.transform(), "Content", {880, 0}, {0, 520});
  auto& column = content.AddComponent<ui::VerticalLayoutGroup>();
  column.spacing = 20;
  column.childAlignment = ui::TextAnchor::UpperCenter;
  // With expanding and size control off, each entry keeps the size its template gives it: entries
  // 110 high with spacing 20 follow each other every 130.
  column.childForceExpandHeight = false;
  column.childControlHeight = false;
  column.childControlWidth = false;
  view.contentContainer = &ui::RectOf(content);
  view.localNotificationSettingsToggleTemplate = &platform::Prefab::Get(NOTIFICATION_SETTINGS_TOGGLE);
  return view;
}

// Rows stand 140 apart from y 500 down to -200, which leaves 20 between buttons 120 high. A new
// row in the middle means shifting those below it.
SettingsSupportTabView& BuildSupportPage(GameObject& page) {
  Transform& at = page.transform();
  auto& view = page.AddComponent<SettingsSupportTabView>();
  view.tutorialButton =
      &DialogWidgets::Button(at, "TutorialButton", {640, 120}, {0, 500}, "settings_tutorial");
  RowLabel(at, "PersonalAdsLabel", "settings_personal_ads", 360);
  view.personalAdsToggle = &Switch(at, "PersonalAdsSwitch", {160, 80}, {340, 360});
  view.privacyPolicyButton =
      &DialogWidgets::Button(at, "PrivacyPolicyButton", {640, 120}, {0, 220}, "settings_privacy_policy");
  view.termsOfUseButton =
      &DialogWidgets::Button(at, "TermsOfUseButton", {640, 120}, {0, 80}, "settings_terms_of_use");
  view.discordButton =
      &DialogWidgets::Button(at, "CommunityButton", {640, 120}, {0, -60}, "settings_community");
  view.supportButton = &DialogWidgets::Button(at, "SupportButton", {640, 120}, {0, -200}, "settings_help");
  return view;
}

// Builds from the outside in: the root with its view, the closing area, the frame, the tabs, then
// the pages, which need their tabs to subscribe to. The view's fields are filled along the way.
void BuildGameSettingsScene(platform::Scene& /*scene*/) {
  // Without a config service the struct's own defaults are used. The pointer is read only while
  // this function runs, so it may point at this local.
  GameSettingsSceneConfig fallback;
  const GameSettingsSceneConfig* config = &fallback;
  if (ConfigService* configs = ConfigService::TryGet()) config = &configs->Load<GameSettingsSceneConfig>();

  GameObject& root = DialogWidgets::DimmedRoot("GameSettings", 0);
  auto& view = root.AddComponent<GameSettingsSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;

  // A tap on the dimmed screen around the frame closes the settings too.
  GameObject& outside = SceneWidgets::UiStretched(root.transform(), "BackgroundCloseButton");
  // The image is fully transparent; it is there to give the button an area that can be hit. This
  // object is made before the frame, so the frame lies over it and taps inside the frame do not
  // land here.
  outside.AddComponent<ui::Image>().set_color({0, 0, 0, 0});
  view.closeButtons.emplace_back(&outside.AddComponent<ui::Button>());

  // Below where the HUD's top row stands, dimmed under the backdrop.
  GameObject& frame = DialogWidgets::Panel(root.transform(), "Frame", {980, 1500}, {0, -180});
  // The frame alone is given as the part to move, so the dimmed backdrop is not part of it.
  view.moveRoot = &frame.transform();
  Transform& at = frame.transform();
  DialogWidgets::Label(at, "Title", {700, 120}, {0, 670}, 72, "settings_title");
  ui::Button& close = DialogWidgets::Button(at, "CloseButton", {100, 100}, {420, 680}, "");
  // Relies on the button's object carrying an Image, whose sprite is replaced here.
  close.GetComponent<ui::Image>()->set_sprite("button_close");
  view.closeButtons.emplace_back(&close);

  GameObject& row = SceneWidgets::Centred(at, "Tabs", {940, 120}, {0, 540});
  Tab& general = BuildTab(row.transform(), "GeneralTab", "settings_tab_general", -310, *config);
  Tab& notifications =
      BuildTab(row.transform(), "NotificationsTab", "settings_tab_notifications", 0, *config);
  Tab& support = BuildTab(row.transform(), "SupportTab", "settings_tab_support", 310, *config);
  auto& group = row.AddComponent<TabGroup>();
  // All pages start inactive, so none shows until a tab gets the focus; the group is told to begin
  // with the general one.
  group.defaultTab = &general;
  view.tabGroup = &group;
  view.generalTab = &general;
  view.notificationsTab = &notifications;
  view.supportTab = &support;

  // Page runs first and returns the hidden page, then the builder fills it and returns the view
  // component stored here.
  view.generalTabView = &BuildGeneralPage(Page(at, "GeneralPage", general));
  view.notificationsTabView = &BuildNotificationsPage(Page(at, "NotificationsPage", notifications));
  view.supportTabView = &BuildSupportPage(Page(at, "SupportPage", support));

  view.languageSelectViewTemplate = &platform::Prefab::Get(LANGUAGE_SELECT_VIEW);
  // Without a config service languageSetup keeps its initial value.
  if (ConfigService* configs = ConfigService::TryGet()) view.languageSetup = &configs->Load<LanguageSetup>();
}

// Ties the builder to the scene's name, so nothing else in this code calls it directly.
PLATFORM_SCENE("GameSettings", &BuildGameSettingsScene);

// --- templates -----------------------------------------------------------------------------------

GameObject& BuildLanguageSelectView(Transform* parent) {
  // The list's own root is both the container and the layout column, so entries added to the
  // container are stacked by it.
  GameObject& root = ui::CreateUiObject(LANGUAGE_SELECT_VIEW, parent);
  // Room for two entries: 2 × 110 plus a spacing of 20 makes 240 of the 260. A third would need
  // 370.
  ui::RectOf(root).set_sizeDelta({760, 260});
  auto& list = root.AddComponent<LanguageSelectView>();
  auto& column = root.AddComponent<ui::VerticalLayoutGroup>();
  column.spacing = 20;
  column.childAlignment = ui::TextAnchor::UpperCenter;
  column.childForceExpandHeight = false;
  column.childControlHeight = false;
  column.childControlWidth = false;
  list.container = &root.transform();
  list.toggleGroup = &root.AddComponent<ToggleGroupPublic>();
  list.languageToggleViewTemplate = &platform::Prefab::Get(LANGUAGE_TOGGLE_VIEW);
  return root;
}

PLATFORM_PREFAB(LANGUAGE_SELECT_VIEW, &BuildLanguageSelectView);

GameObject& BuildLanguageToggleView(Transform* parent) {
  GameObject& root = ui::CreateUiObject(LANGUAGE_TOGGLE_VIEW, parent);
  ui::RectOf(root).set_sizeDelta({700, 110});
  auto& entry = root.AddComponent<LanguageToggleView>();
  // The switch spans x 190 to 330 and the label -340 to 140, both inside the entry's half width of
  // 350; a wider entry needs these offsets changed too.
  entry.toggle = &Switch(root.transform(), "Switch", {140, 70}, {260, 0});
  // No text key: the template is shared by all languages, so each entry's text has to be set on
  // the copy.
  entry.label = &DialogWidgets::Label(root.transform(), "Label", {480, 100}, {-100, 0}, 48);
  entry.label->set_alignment(ui::TextAlignment::Left);
  return root;
}

PLATFORM_PREFAB(LANGUAGE_TOGGLE_VIEW, &BuildLanguageToggleView);

GameObject& BuildNotificationSettingsToggle(Transform* parent) {
  GameObject& root = ui::CreateUiObject(NOTIFICATION_SETTINGS_TOGGLE, parent);
  ui::RectOf(root).set_sizeDelta({860, 110});
  auto& entry = root.AddComponent<LocalNotificationSettingsToggle>();
  // The entry gets a canvas group of its own, so it can be faded or blocked as a whole, label and
  // switch together, apart from its neighbours.
  entry.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  entry.label = &DialogWidgets::Label(root.transform(), "Label", {600, 100}, {-120, 0}, 44);
  entry.label->set_alignment(ui::TextAlignment::Left);
  // Spans x 260 to 420, clear of the label, which ends at 180, and inside the entry's half width
  // of 430.
  entry.toggle = &Switch(root.transform(), "Switch", {160, 80}, {340, 0});
  return root;
}

PLATFORM_PREFAB(NOTIFICATION_SETTINGS_TOGGLE, &BuildNotificationSettingsToggle);

}  // namespace

}  // namespace hollin
