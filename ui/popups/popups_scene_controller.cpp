/*
 * Builds the popups scene in code and runs the controller that tracks its one popup. Awake
 * installs the hooks through which other layers ask for popups, and Uninstall takes them back.
 * ShowSimplePopup queues the opening command, which hands body and config back through the two
 * setters. Closing, the back button and the background all work from that pair, and a missing
 * config means that no popup is open. OnHide drops the config, which ends the popup's life here.
 */
#include "ui/popups/popups_scene_controller.h"

#include <memory>
#include <utility>

#include "frame/commands/action_command.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "ui/game_ui_service.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/generic_popup_sound_view.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popup_hooks.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {
namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;

// A child centred in its parent at `offset` from the centre.
GameObject& Centred(const char* name, Transform& parent, platform::Vector2 size,
                    platform::Vector2 offset = {}) {
  return SceneWidgets::Centred(parent, name, size, offset);
}

GameObject& Stretched(const char* name, Transform& parent) {
  return SceneWidgets::UiStretched(parent, name);
}

ui::Text& Label(GameObject& object, float size, platform::Color color) {
  auto& label = object.AddComponent<ui::Text>();
  label.set_fontSize(size);
  label.set_alignment(ui::TextAlignment::Center);
  label.set_wordWrapping(true);
  label.set_color(color);
  // Text must not take clicks meant for the button or background beneath it.
  label.raycastTarget = false;
  return label;
}

constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};
constexpr platform::Color DIM{0, 0, 0, 0.6f};

// The button every body copies; its styles are the look's button shapes.
PopupButton& BuildButtonTemplate(Transform& parent) {
  GameObject& object = Centred("PopupButton", parent, {360, 140});
  PopupButton& popupButton =
      AddStandardPopupButton(object, Label(Stretched("Label", object.transform()), 56, {1, 1, 1, 1}));
  object.SetActive(false);
  return popupButton;
}

// Offsets are from the parent's centre with y upwards. The picture, 300 high at -80, ends at -230,
// exactly where the button row begins (140 high at -300), so making either taller makes them
// overlap.
SimpleGenericPopup& BuildSimpleBody(Transform& parent, std::shared_ptr<const GenericPopupSoundView> sound) {
  GameObject& object = Stretched("SimpleGenericPopup", parent);
  auto& body = object.AddComponent<SimpleGenericPopup>();
  body.soundView = std::move(sound);
  body.contentLabel = &Label(Centred("Content", object.transform(), {800, 300}, {0, 120}), 52, INK);

  GameObject& extra = Centred("ExtraContent", object.transform(), {800, 200}, {0, -80});
  body.extraContentContainer = &extra.transform();
  body.extraContentContainerLayout = &extra.AddComponent<ui::VerticalLayoutGroup>();
  // The extra content and the picture are centred on the same spot, and both start hidden.
  extra.SetActive(false);

  GameObject& picture = Centred("Image", object.transform(), {300, 300}, {0, -80});
  body.extraContentImage = &picture.AddComponent<ui::Image>();
  picture.SetActive(false);

  body.buttonsContainer =
      &SceneWidgets::CentredRow(object.transform(), "Buttons", {800, 140}, {0, -300}, 40).transform();
  // Lives inside the body, so copying the body copies its button template as well.
  body.buttonTemplate = &BuildButtonTemplate(object.transform());
  return body;
}

void BuildPopupsScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("Popups", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<PopupsSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;

  GameObject& dim = Stretched("Background", root.transform());
  view.popupBackgroundImage = &dim.AddComponent<ui::Image>();
  view.popupBackgroundImage->set_color(DIM);

  GameObject& backgroundClose = Stretched("BackgroundCloseButton", root.transform());
  // Alpha 0: the image is there as the button's click area, not to be seen.
  backgroundClose.AddComponent<ui::Image>().set_color({0, 0, 0, 0});
  view.backgroundCloseButton = &backgroundClose.AddComponent<ui::Button>();

  GameObject& frame = Centred("Frame", root.transform(), {940, 1000});
  view.moveRoot = &frame.transform();
  auto& panel = frame.AddComponent<ui::Image>();
  panel.set_sprite("ui_panel");

  view.titleLabel = &Label(Centred("Title", frame.transform(), {840, 120}, {0, 400}), 80, INK);
  view.descriptionLabel = &Label(Centred("Description", frame.transform(), {840, 80}, {0, 300}), 44, INK);
  // Stands out above the frame on purpose of its numbers: it spans 420 to 620, while the frame's
  // top edge is at 500.
  view.decorationContainer = &Centred("Decoration", frame.transform(), {940, 200}, {0, 520}).transform();
  view.popupContainer = &Stretched("PopupContainer", frame.transform()).transform();

  // Overhangs the frame's corner slightly: its right edge is 420 + 55 = 475 against 470, its top
  // edge 450 + 55 = 505 against 500.
  GameObject& close = Centred("CloseButton", frame.transform(), {110, 110}, {420, 450});
  close.AddComponent<ui::Image>().set_sprite("ui_button_pressed");
  view.closeButton = &close.AddComponent<ui::Button>();
  close.SetActive(false);

  // Templates stay inactive; the command copies them into the popup container.
  GameObject& templates = Stretched("Templates", frame.transform());
  auto sound = std::make_shared<const GenericPopupSoundView>();
  // A new kind of body needs its template added here; opening a type that no entry carries throws.
  view.popupTemplates.emplace_back(&BuildSimpleBody(templates.transform(), sound));
  templates.SetActive(false);
}

PLATFORM_SCENE("Popups", &BuildPopupsScene);

}  // namespace

PopupsSceneController::PopupsSceneController() = default;

// Defined here because the header only forward-declares PopupHooks, and destroying the unique_ptr
// needs the complete type.
PopupsSceneController::~PopupsSceneController() {
  Uninstall();
}

void PopupsSceneController::Awake() {
  hooks_ = std::make_unique<PopupHooks>();
  // The hooks receive raw pointers while hooks_ keeps ownership, so they have to be unset before
  // it is released.
  Hook<IErrorPopupHook>::Set(hooks_.get());
  Hook<IVersionGatePopupsHook>::Set(hooks_.get());
  if (GameUIService* service = GameUIService::TryGet())
    service->showQuitGamePopup = [] { ShowQuitGamePopupCommand().Execute(); };
}

void PopupsSceneController::Uninstall() {
  // Both OnDispose and the destructor come here; the second call finds nothing left to do.
  if (!hooks_) return;
  // Unregister first, free last: a hook still set after the reset would point to a destroyed
  // object.
  Hook<IErrorPopupHook>::ResetIf(hooks_.get());
  Hook<IVersionGatePopupsHook>::ResetIf(hooks_.get());
  hooks_.reset();
}

void PopupsSceneController::OnDispose() {
  Uninstall();
}

void PopupsSceneController::ShowSimplePopup(GenericPopupConfig config) {
  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<OpenGenericPopupCommand<SimpleGenericPopup>>(std::move(config)));
  // Queued behind the opening command so that the new body is already in the container when the
  // layout is rebuilt. The view is looked up when the step runs, as it may be gone by then.
  queue.Add(std::make_shared<ActionCommand>([this] {
    PopupsSceneView* view = View();
    if (view == nullptr || !view->popupContainer) return;
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(view->popupContainer.get()))
      platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }));
  // Nobody waits for the queue; callers learn of the popup's end through the actions in their
  // config.
  queue.Execute().Forget();
}

void PopupsSceneController::ClosePopup() {
  GenericPopup* body = PopupContent();
  if (body == nullptr || !popupConfig_) return;
  // Copied before Close, because hiding the scene resets popupConfig_ and would destroy the action
  // while it is still needed.
  std::function<void()> action = popupConfig_->closeAction;
  if (body->Close() && action) action();
}

std::function<void()> PopupsSceneController::BackButtonHandler() {
  // The state is read at each press, not when the handler is made, so one handler serves
  // successive popups.
  return [this] {
    const GenericPopupConfig* config = PopupConfig();
    if (PopupContent() == nullptr || config == nullptr) return;
    // A popup with only its own buttons ignores the back button. One with just a background close
    // does run its closeAction here, even if useCloseActionForBackgroundCloseButton is off.
    if (config->useCloseButton || config->useBackgroundCloseButton) ClosePopup();
  };
}

void PopupsSceneController::SetPopupController(GenericPopup* body) {
  genericPopupContentController_ = body;
}

void PopupsSceneController::SetPopupConfig(std::optional<GenericPopupConfig> config) {
  popupConfig_ = std::move(config);
}

void PopupsSceneController::OnShow() {
  PopupsSceneView* view = View();
  if (view == nullptr || !view->popupBackgroundImage) return;
  // Worked out anew at each show, and enabled unless an open popup asks otherwise, so one popup's
  // disabled background does not carry over to the next.
  const bool disabled = PopupContent() != nullptr && popupConfig_ && popupConfig_->disablePopupBackground;
  view->popupBackgroundImage->set_enabled(!disabled);
}

void PopupsSceneController::OnHide() {
  // The body reference stays, but without a config ClosePopup, the back button and the next Open
  // treat the popup as finished and do not run its closeAction again.
  popupConfig_.reset();
}

}  // namespace hollin
