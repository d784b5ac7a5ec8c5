/*
 * Drives the city popup's bank tab and builds its prefab. RefreshProgress draws the energy already
 * claimed, then StartFillStep animates one stretch at a time and calls itself from the tween's
 * completion until the claimed energy reaches the total. The service and a local copy of the data
 * advance together when a step ends, so closing the tab halfway leaves that step's energy
 * unclaimed. The token source made in OnEnable and cancelled in OnDisable ends the chain. The
 * builder at the bottom sets the widget pointers, which the methods test for null before use.
 */
#include "economy/piggy_bank/piggy_bank_ui_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/views/economy_widgets.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/time/time_provider_static.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"
#include "platform/tween/canvas_shortcuts.h"
#include "ui/audio/audio_service.h"
#include "ui/clickables/clickable_button.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/label_extensions.h"
#include "ui/popups/popup_button.h"

namespace hollin {

namespace {

constexpr const char* LAST_CHANCE_KEY = "piggybank_last_chance";
constexpr int COUNTDOWN_DEPTH = 3;

}  // namespace

PiggyBankUIView::PiggyBankUIView() = default;
PiggyBankUIView::~PiggyBankUIView() = default;

void PiggyBankUIView::OnEnable() {
  // A fresh source is needed after OnDisable: StartFillStep refuses a cancelled token, so keeping
  // the old one would leave the bar still after the tab is reopened.
  enabled_ = platform::async::CancellationTokenSource();
  if (NotificationFlagService* flags = NotificationFlagService::TryGet()) {
    flags->RegisterConsumer(*this);
    consuming_ = true;
    // Asks for the flag's present value, so the badge does not have to wait for the next change to
    // be right.
    flags->ForceUpdateConsumers(PiggyBankService::PIGGY_BANK_NOTIFICATION);
  }
}

void PiggyBankUIView::OnDisable() {
  // Cancelled before the kill, so a completion callback that still ran would see the cancelled
  // token and return before claiming energy.
  enabled_.Cancel();
  fill_.Kill();
  // The service may have been absent in OnEnable or may be gone by now, so the flag records
  // whether a registration was made and the lookup is repeated.
  if (consuming_) {
    if (NotificationFlagService* flags = NotificationFlagService::TryGet()) flags->DeregisterListener(*this);
    consuming_ = false;
  }
}

void PiggyBankUIView::OnDestroy() {
  fill_.Kill();
  fadeProgress_.Kill();
  fadeComplete_.Kill();
  // The countdown was built with a reference to this view, so it must not outlive it.
  countdown_.reset();
}

void PiggyBankUIView::OnNotificationFlagChanged(std::string_view flag, bool value) {
  if (flag == PiggyBankService::PIGGY_BANK_NOTIFICATION && itemAlertBadge) itemAlertBadge->SetActive(value);
}

void PiggyBankUIView::SetText(const std::string& text) {
  if (discountTimerLabel) discountTimerLabel->set_text(text);
}

std::string PiggyBankUIView::Localize(const std::string& key) const {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, {});
}

// Can be called again on each refresh: the label object is made once and then set up anew with the
// given end. Without a time provider nothing changes, and a countdown set up earlier stays as it
// was.
void PiggyBankUIView::StartDiscountCountdown(platform::DateTime endUtc) {
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  if (time == nullptr) return;
  if (!countdown_) countdown_ = std::make_unique<CountdownLabel>(*this);
  CountdownLabelConfig config;
  config.EndDate = endUtc;
  config.Depth = COUNTDOWN_DEPTH;
  config.CompletedLocaKey = LAST_CHANCE_KEY;
  countdown_->Setup(std::move(config), *time);
}

void PiggyBankUIView::SetProgress(int value, int requirement, float fraction) {
  if (progressLabel) progressLabel->set_text(platform::Format("{0}/{1}", value, requirement));
  // Sets the bar without raising the slider's change event, as this is display and not input.
  if (progressSlider) progressSlider->SetValueWithoutNotify(fraction);
}

void PiggyBankUIView::SetOpenButton(PiggyBankOpenType type, bool canOpen, const std::string& label) {
  // Hiding all three first leaves at most one visible. It also means that an unknown type throws
  // with none shown, and that a missing button for a valid type leaves the tab without one.
  for (const platform::Ptr<PopupButton>* button : {&openButton, &discountIapOpenButton, &iapOpenButton})
    if (*button) (*button)->gameObject().SetActive(false);
  PopupButton* picked = nullptr;
  switch (type) {
    case PiggyBankOpenType::OpenWithKey:
      picked = openButton.get();
      break;
    case PiggyBankOpenType::DiscountedIAP:
      picked = discountIapOpenButton.get();
      break;
    case PiggyBankOpenType::RegularIAP:
      picked = iapOpenButton.get();
      break;
    default:
      throw std::invalid_argument("PiggyBankUIView::SetOpenButton: no open button for the type " +
                                  std::to_string(static_cast<int>(type)));
  }
  if (picked == nullptr) return;
  picked->SetType(canOpen ? PopupButton::Type::Regular : PopupButton::Type::Neutral);
  picked->SetInteractable(canOpen);
  picked->SetLabel(label);
  picked->gameObject().SetActive(true);
  // The new label can change the button's size, so the layout is rebuilt now, once the button is
  // active, instead of being a frame late.
  if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&picked->transform()))
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Snaps the widgets to what was claimed before, without animation, and then starts the steps for
// the rest. Calling it again is how new data reaches the tab.
void PiggyBankUIView::RefreshProgress(const PiggyBankRewardData& data) {
  if (piggyBankView) piggyBankView->RefreshRewards(data);
  const PiggyBankConfig* config = data.piggyBankConfig;
  const int requirement = config != nullptr ? config->itemEnergyRequirement : 0;
  const int claimed = data.piggyBankData.ClaimedEnergyCount;
  const bool complete = config != nullptr && claimed == config->MaxEnergy();
  // A fade left from an earlier fill would go on writing the alphas set just below.
  fadeProgress_.Kill();
  fadeComplete_.Kill();
  if (progressGroup) progressGroup->alpha = complete ? 0.f : 1.f;
  if (completeGroup) completeGroup->alpha = complete ? 1.f : 0.f;
  // Guards the modulo and the division against a missing config or a zero requirement. With 130
  // claimed and a requirement of 50 the bar shows 30/50, a fraction of 0.6.
  if (requirement > 0) {
    const int value = claimed % requirement;
    SetProgress(value, requirement, static_cast<float>(value) / static_cast<float>(requirement));
  }
  StartFillStep(data, enabled_.Token());
}

// Animates from the claimed energy to the end of the current item, or to the remainder when no
// item is left to reveal, and then continues from its completion callback. The tween is stored in
// fill_, so one step runs at a time.
void PiggyBankUIView::StartFillStep(const PiggyBankRewardData& data,
                                    platform::async::CancellationToken token) {
  const PiggyBankConfig* config = data.piggyBankConfig;
  const int requirement = config != nullptr ? config->itemEnergyRequirement : 0;
  const int claimed = data.piggyBankData.ClaimedEnergyCount;
  const int energy = data.piggyBankData.EnergyCount;
  // This is where the chain ends: nothing left to claim, no usable requirement, or the tab was
  // disabled.
  if (requirement <= 0 || claimed >= energy || token.IsCancellationRequested()) return;
  const bool unlocks = data.ClaimedRewardCount() < data.RewardCount();
  const int from = claimed % requirement;
  // With a requirement of 100, 30 claimed, 250 energy and an item still to reveal, the step runs
  // from 30 to 100. Later, with 200 claimed and no item pending, it runs from 0 to 250 % 100 = 50.
  const int to = unlocks ? requirement : energy % requirement;
  const int diff = std::abs(to - from);
  // At the default settings a diff of 70 takes 0.02 * 70 = 1.4, a diff of 10 is raised from 0.2 to
  // 0.4, and a diff of 100 is cut from 2.0 to 1.5.
  const float duration = std::clamp(progressDurationPerEnergy * static_cast<float>(diff),
                                    progressAnimationDurationMin, progressAnimationDurationMax);
  fill_.Kill();
  fill_ = platform::tween::VirtualFloat(
      static_cast<float>(from), static_cast<float>(to), duration, [this, requirement](float value) {
        // Rounded once for both widgets, so the label and the bar move in the same whole units of
        // energy.
        const int whole = static_cast<int>(std::lround(value));
        SetProgress(whole, requirement, static_cast<float>(whole) / static_cast<float>(requirement));
      });
  fill_.SetDelay(progressAnimationDelay);
  fill_.OnStart([] {
    if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::citybank_energy_progress_fill);
  });
  // The data is captured by copy because the caller's reference may be gone when the tween ends;
  // the callback itself passes a local to the next step.
  fill_.OnComplete([this, next = data, diff, unlocks, token] {
    // Locals first: starting the next step replaces this tween and its callback.
    PiggyBankRewardData step = next;
    const platform::async::CancellationToken stepToken = token;
    if (stepToken.IsCancellationRequested()) return;
    if (PiggyBankService* bank = PiggyBankService::TryGet()) bank->ClaimEnergy(diff);
    // Mirrors the claim just made on the service. The next step and SetReward both read this copy,
    // so it has to be raised before either is called.
    step.piggyBankData.ClaimedEnergyCount += diff;
    if (unlocks && piggyBankView) piggyBankView->SetReward(step);
    // The last item is in, so the bar fades out while the completion text fades in at the same
    // place.
    if (step.piggyBankConfig != nullptr &&
        step.piggyBankData.ClaimedEnergyCount == step.piggyBankConfig->MaxEnergy()) {
      if (progressGroup) fadeProgress_ = platform::tween::DOFade(*progressGroup, 0, COMPLETE_FADE_SECONDS);
      if (completeGroup) fadeComplete_ = platform::tween::DOFade(*completeGroup, 1, COMPLETE_FADE_SECONDS);
    }
    StartFillStep(step, stepToken);
  });
}

// ---- the prefab ----

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;

// The three open buttons share this size and position, so they would overlap if shown together.
// They start inactive and SetOpenButton picks one.
PopupButton& OpenButton(Transform& parent, const char* name) {
  GameObject& object = SceneWidgets::Centred(parent, name, {420, 130}, {0, -430});
  ui::Text& label = EconomyWidgets::Label(object.transform(), "Label", {400, 120}, {}, 48);
  label.set_color({1, 1, 1, 1});
  PopupButton& button = AddStandardPopupButton(object, label);
  // A bank that cannot open shows its button greyed.
  button.neutral = "ui_button_disabled";
  object.SetActive(false);
  return button;
}

GameObject& BuildPiggyBankTab(Transform* parent) {
  GameObject& root = ui::CreateUiObject(PiggyBankUIView::PREFAB, parent);
  ui::RectTransform& rect = ui::RectOf(root);
  rect.set_anchorMin({0.5f, 0.5f});
  rect.set_anchorMax({0.5f, 0.5f});
  rect.set_sizeDelta({900, 1200});
  root.AddComponent<ui::Image>().set_sprite("ui_panel");
  auto& view = root.AddComponent<PiggyBankUIView>();
  Transform& content = root.transform();

  PiggyBankView& bank = BuildPiggyBankView(content);
  ui::RectOf(bank.gameObject()).set_anchoredPosition({0, 220});
  view.piggyBankView = &bank;

  GameObject& progress = SceneWidgets::Centred(content, "Progress", {700, 90}, {0, -160});
  // The group's alpha fades the bar and its label as one. The completion text below has the same
  // rectangle and starts at alpha 0.
  view.progressGroup = &progress.AddComponent<ui::CanvasGroup>();
  GameObject& bar = SceneWidgets::Centred(progress.transform(), "Bar", {640, 50});
  bar.AddComponent<ui::Image>().set_color({0.85f, 0.8f, 0.72f, 1});
  GameObject& fill = SceneWidgets::UiStretched(bar.transform(), "Fill");
  fill.AddComponent<ui::Image>().set_color({0.95f, 0.6f, 0.2f, 1});
  auto& slider = bar.AddComponent<ui::Slider>();
  slider.fillRect = &ui::RectOf(fill);
  // The slider only displays progress; the player must not be able to drag it.
  slider.set_interactable(false);
  view.progressSlider = &slider;
  view.progressLabel = &EconomyWidgets::Label(progress.transform(), "Label", {300, 60}, {}, 40);

  GameObject& complete = SceneWidgets::Centred(content, "Complete", {700, 90}, {0, -160});
  view.completeGroup = &complete.AddComponent<ui::CanvasGroup>();
  view.completeGroup->alpha = 0;
  LabelExtensions::Localized(EconomyWidgets::Label(complete.transform(), "Label", {700, 90}, {}, 44),
                             "piggybank_keypopup_info_ready");

  GameObject& info = SceneWidgets::Centred(content, "InfoButton", {90, 90}, {380, 540});
  info.AddComponent<ui::Image>().set_sprite("ui_button");
  info.AddComponent<ui::Button>();
  view.infoButton = &info.AddComponent<ClickableButton>();
  EconomyWidgets::Label(info.transform(), "Label", {90, 90}, {}, 48).set_text("i");

  GameObject& badge = SceneWidgets::Centred(content, "ItemAlertBadge", {60, 60}, {400, 360});
  badge.AddComponent<ui::Image>().set_color({0.9f, 0.15f, 0.15f, 1});
  EconomyWidgets::Label(badge.transform(), "Label", {60, 60}, {}, 40).set_text("!");
  badge.SetActive(false);
  view.itemAlertBadge = &badge;

  view.openButton = &OpenButton(content, "OpenButton");
  view.iapOpenButton = &OpenButton(content, "IapOpenButton");
  view.discountIapOpenButton = &OpenButton(content, "DiscountIapOpenButton");
  // The regular price and the countdown belong to the discounted purchase and show only with it.
  Transform& discounted = view.discountIapOpenButton->transform();
  view.discountOriginalPriceLabel =
      &EconomyWidgets::Label(discounted, "OriginalPrice", {300, 50}, {0, 95}, 34);
  // Crossed out: a line over the old price.
  GameObject& strike =
      SceneWidgets::Centred(view.discountOriginalPriceLabel->transform(), "Strike", {140, 4});
  auto& line = strike.AddComponent<ui::Image>();
  line.set_color({0.25f, 0.2f, 0.15f, 1});
  // Keeps the line from catching clicks meant for the button beneath it.
  line.raycastTarget = false;
  view.discountTimerLabel = &EconomyWidgets::Label(discounted, "DiscountTimer", {400, 50}, {0, -90}, 34);
  return root;
}

// The literal equals PiggyBankUIView::PREFAB, which also names the root object, so the two have to
// change together.
PLATFORM_PREFAB("PiggyBankTab", &BuildPiggyBankTab);

}  // namespace

}  // namespace hollin
