// Conditions on neighbours reached through their hooks (tutorials, the store, vendors, support, the
// events list), against doubles: before a neighbour is installed they answer false and watch nothing.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/has_support_message_matcher.h"
#include "conditions/offer_availability_matcher.h"
#include "conditions/party_carousel_matcher.h"
#include "conditions/shop_initialized_state_matcher.h"
#include "conditions/survey_availability_matcher.h"
#include "conditions/tutorial_matcher.h"
#include "frame/features/feature_data.h"
#include "frame/features/feature_service.h"
#include "platform/engine/player_prefs.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "tests/conditions/conditions_fixture.h"
#include "tutorial/i_tutorial_progress_hook.h"
#include "tutorial/tutorial_signals.h"

namespace hollin::testing {
namespace {

using Flips = std::vector<bool>;

struct TutorialsDouble final : ITutorialProgressHook {
  // The transparent comparison lets contains take a string_view directly; with the default one the
  // lookup below would not compile.
  std::set<std::string, std::less<>> completed;
  std::string current;
  bool IsTutorialCompleted(std::string_view id) const override { return completed.contains(id); }
  std::string CurrentTutorial() const override { return current; }
};

struct StoreDouble final : IInAppPurchaseServiceHook {
  // Changing this flag raises no event. A test sets it and then invokes OnInitializeSuccess, so it
  // can tell a matcher that reacts to the event from one that would notice the state alone.
  bool initialized = false;
  bool Initialized() const override { return initialized; }
};

struct VendorsDouble final : IVendorsHook {
  std::set<std::string> shop;
  bool HasVendor(const std::string& id, VendorContext context) const override {
    // Vendors are known in the Shop context only, so the same id asked for in another context is
    // answered with false.
    return context == VendorContext::Shop && shop.contains(id);
  }
};

struct SupportDouble final : ISupportServiceHook {
  int unread = 0;
  int UnreadMessages() const override { return unread; }
};

struct SurveyDouble final : ISurveyServiceHook {
  // Empty stands for a player with no response, which is a different case from a response that is
  // neither completed nor disqualified.
  std::optional<SurveyResponseData> last;
  std::optional<SurveyResponseData> LastResponse() const override { return last; }
};

struct NotificationsDouble final : IInGameNotificationsHook {
  bool coolingDown = false;
  // The config is ignored: one flag answers for every notification.
  bool IsOnCoolDown(const InGameNotificationConfig* /*config*/) const override { return coolingDown; }
};

struct EventsListDouble final : IEventsListHook {
  // Kept apart from the OnSetCardFocus event, so a test can make the current focus and the focus
  // named by an event disagree.
  std::string focused;
  std::string CurrentlyFocusedEventCode() const override { return focused; }
};

class ServiceConditions : public ConditionsFixture {
 protected:
  // The hooks are reached through the class and point at members of this fixture. Left set, they
  // would lead the next test to destroyed doubles. All seven are reset here, though no test
  // installs more than three of them.
  void TearDown() override {
    Hook<ITutorialProgressHook>::ResetIf(&tutorials);
    Hook<IInAppPurchaseServiceHook>::ResetIf(&store);
    Hook<IVendorsHook>::ResetIf(&vendors);
    Hook<ISupportServiceHook>::ResetIf(&support);
    Hook<IEventsListHook>::ResetIf(&eventsList);
    Hook<ISurveyServiceHook>::ResetIf(&survey);
    Hook<IInGameNotificationsHook>::ResetIf(&notifications);
    // The survey decision is stored in the player prefs, outside this fixture, and would otherwise
    // carry over into the next test.
    platform::PlayerPrefs::DeleteKey(ISurveyServiceHook::SURVEY_DECISION_KEY);
    ConditionsFixture::TearDown();
  }

  TutorialsDouble tutorials;
  StoreDouble store;
  VendorsDouble vendors;
  SupportDouble support;
  EventsListDouble eventsList;
  SurveyDouble survey;
  NotificationsDouble notifications;
};

// The answer turns true when the tutorial's first step starts and stays true through its
// completion, so the recorder holds one flip for the whole sequence.
TEST_F(ServiceConditions, ATutorialConditionWithTheActiveOneHoldsFromItsFirstStepForGood) {
  auto matcher = std::make_shared<TutorialMatcher>();
  matcher->tutorialId = "tut_merge";
  matcher->includeActive = true;
  FlipRecorder recorder;
  EXPECT_FALSE(matcher->Subscribe(recorder.Handler())) << "no tutorial service";
  EXPECT_EQ(Bus().SubscriberCount<TutorialStepStartedSignal>(), 0u) << "watches nothing";
  // The matcher was started without a service and watches nothing, so setting the hook alone would
  // not wake it. It has to be stopped and started again to find the service.
  matcher->Unsubscribe(recorder.Handler());

  Hook<ITutorialProgressHook>::Set(&tutorials);
  EXPECT_FALSE(matcher->Subscribe(recorder.Handler()));
  tutorials.current = "tut_merge";
  Bus().Fire(TutorialStepStartedSignal{"tut_merge", false});
  EXPECT_EQ(recorder.flips, Flips{}) << "only the first step is looked at";
  // The running tutorial is already "tut_merge" here, yet a first step of another one changes
  // nothing: the id in the signal has to match as well.
  Bus().Fire(TutorialStepStartedSignal{"tut_other", true});
  EXPECT_EQ(recorder.flips, Flips{});
  Bus().Fire(TutorialStepStartedSignal{"tut_merge", true});
  EXPECT_EQ(recorder.flips, Flips{true});
  EXPECT_TRUE(matcher->IsPersistentState());

  // The tutorial goes from running to completed. Both count as holding, so the completion signal
  // must not produce a second flip.
  tutorials.current.clear();
  tutorials.completed.insert("tut_merge");
  Bus().Fire(TutorialCompletedSignal{"tut_merge"});
  EXPECT_EQ(recorder.flips, Flips{true});
  EXPECT_TRUE(matcher->IsPersistentState());
  matcher->Unsubscribe(recorder.Handler());

  // includeActive is off unless set, so a tutorial that is only running does not satisfy this one,
  // and its state may still change.
  TutorialMatcher doneOnly;
  doneOnly.tutorialId = "tut_bubbles";
  tutorials.current = "tut_bubbles";
  EXPECT_FALSE(doneOnly.Matches());
  EXPECT_FALSE(doneOnly.IsPersistentState());
}

TEST_F(ServiceConditions, OffersNeedTheShopTheStoreAndOneOfTheVendors) {
  FeatureData saved;
  FeatureService& features = Services::Register<FeatureService>();
  features.SetData(&saved);
  Hook<IInAppPurchaseServiceHook>::Set(&store);
  Hook<IVendorsHook>::Set(&vendors);
  vendors.shop = {"vendor_gems"};

  auto offer = std::make_shared<OfferAvailabilityMatcher>();
  // Only the second of the two vendors is in the shop; one match in the list is enough.
  offer->vendorIds = {"vendor_coins", "vendor_gems"};
  FlipRecorder recorder;
  EXPECT_FALSE(offer->Subscribe(recorder.Handler()));
  // Three things are needed and are supplied one at a time. The vendor is there from the start,
  // the feature comes on here, and the store's event below completes the set and causes the flip.
  features.SetFeatureEnabled(OfferAvailabilityMatcher::SHOP_FEATURE, true);
  EXPECT_EQ(recorder.flips, Flips{}) << "the store has not initialised";
  store.initialized = true;
  store.OnInitializeSuccess.Invoke();
  EXPECT_EQ(recorder.flips, Flips{true});
  vendors.shop.clear();
  vendors.OnNewOffersAvailable.Invoke();
  // The extra parentheses keep the comma inside the braces from being read as a separator between
  // the macro's arguments.
  EXPECT_EQ(recorder.flips, (Flips{true, false}));
  offer->Unsubscribe(recorder.Handler());

  // The vendor is put back so that the two false answers below have their own causes: an empty
  // list, and a context in which the vendor is not offered.
  vendors.shop = {"vendor_gems"};
  OfferAvailabilityMatcher empty;
  EXPECT_FALSE(empty.Matches()) << "an empty list never holds";
  OfferAvailabilityMatcher popup;
  popup.vendorIds = {"vendor_gems"};
  popup.vendorContext = VendorContext::OfferPopup;
  EXPECT_FALSE(popup.Matches());

  // The store's state once initialised is final.
  auto initialized = std::make_shared<ShopInitializedStateMatcher>();
  EXPECT_TRUE(initialized->Subscribe(recorder.Handler()));
  EXPECT_TRUE(initialized->IsPersistentState());
  initialized->Unsubscribe(recorder.Handler());
}

TEST_F(ServiceConditions, TheStoreSupportAndCarouselConditionsFollowTheirEvents) {
  FlipRecorder storeFlips;
  auto initialized = std::make_shared<ShopInitializedStateMatcher>();
  Hook<IInAppPurchaseServiceHook>::Set(&store);
  EXPECT_FALSE(initialized->Subscribe(storeFlips.Handler()));
  EXPECT_FALSE(initialized->IsPersistentState());
  // A failed start leaves the answer false and does not end the watching, since the success that
  // follows is still reported.
  store.OnInitializeFail.Invoke("", "NoProducts");
  EXPECT_EQ(storeFlips.flips, Flips{});
  store.initialized = true;
  store.OnInitializeSuccess.Invoke();
  EXPECT_EQ(storeFlips.flips, Flips{true});
  initialized->Unsubscribe(storeFlips.Handler());
  // A handler left behind in the store's event could still be called after its matcher is gone, so
  // stopping has to remove it.
  EXPECT_EQ(store.OnInitializeSuccess.size(), 0u) << "nothing left watching";

  FlipRecorder supportFlips;
  auto message = std::make_shared<HasSupportMessageMatcher>();
  Hook<ISupportServiceHook>::Set(&support);
  EXPECT_FALSE(message->Subscribe(supportFlips.Handler()));
  support.unread = 2;
  support.OnSupportMessage.Invoke();
  // Back to zero unread messages, the condition turns false again; unlike the store's, its state
  // is not final.
  support.unread = 0;
  support.OnSupportMessage.Invoke();
  EXPECT_EQ(supportFlips.flips, (Flips{true, false}));
  message->Unsubscribe(supportFlips.Handler());

  // Started before the events list exists: false, and it watches the list from its next start.
  FlipRecorder carouselFlips;
  auto carousel = std::make_shared<PartyCarouselMatcher>();
  carousel->eventCode = "festival";
  EXPECT_FALSE(carousel->Subscribe(carouselFlips.Handler()));
  Hook<IEventsListHook>::Set(&eventsList);
  eventsList.OnSetCardFocus.Invoke("festival");
  EXPECT_EQ(carouselFlips.flips, Flips{});
  carousel->Unsubscribe(carouselFlips.Handler());
  // Subscribe takes its first answer from the list's current focus, so this is set without raising
  // the event.
  eventsList.focused = "festival";
  EXPECT_TRUE(carousel->Subscribe(carouselFlips.Handler()));
  // The double's current focus is still "festival". The flip to false therefore comes from the
  // code carried by the event.
  eventsList.OnSetCardFocus.Invoke("harvest");
  EXPECT_EQ(carouselFlips.flips, Flips{false});
  carousel->Unsubscribe(carouselFlips.Handler());
  EXPECT_EQ(eventsList.OnSetCardFocus.size(), 0u);
}

TEST_F(ServiceConditions, TheSurveyIsOfferedUntilDismissedOrRewarded) {
  Services::Register<GameDataService>();
  PlayerInfoService& info = Services::Register<PlayerInfoService>();
  Hook<ISurveyServiceHook>::Set(&survey);
  Hook<IInGameNotificationsHook>::Set(&notifications);
  // The decision is stored before the event is raised, so a matcher that reads the stored value
  // while handling the event already finds the new one.
  const auto decide = [&](SurveyPopupDecision decision) {
    platform::PlayerPrefs::SetInt(ISurveyServiceHook::SURVEY_DECISION_KEY, static_cast<int>(decision));
    survey.OnDecisionTaken.Invoke(decision);
  };

  survey.last = SurveyResponseData{false, false};
  auto matcher = std::make_shared<SurveyAvailabilityMatcher>();
  FlipRecorder recorder;
  EXPECT_TRUE(matcher->Subscribe(recorder.Handler())) << "an open response";
  // This condition cannot be written to the wire form, and asking for it throws instead of giving
  // an empty text.
  EXPECT_THROW(matcher->Serialize(), std::logic_error);

  struct Case {
    const char* name;
    SurveyPopupDecision decision;
    std::optional<SurveyResponseData> last;
    bool coolingDown;
    bool holds;
  };
  // The cases run in order on one matcher, and a flip is recorded only when the answer changes.
  // Starting from true, the six answers false, true, false, false, false, true leave four flips:
  // false, true, false, true.
  const Case cases[] = {
      {"dismissed, whatever the response", SurveyPopupDecision::Dismissed, SurveyResponseData{}, true, false},
      {"snoozed on cooldown", SurveyPopupDecision::Snoozed, std::nullopt, true, true},
      {"snoozed after the cooldown, no response", SurveyPopupDecision::Snoozed, std::nullopt, false, false},
      {"a completed response", SurveyPopupDecision::Default, SurveyResponseData{true, false}, false, false},
      {"a disqualified response", SurveyPopupDecision::Default, SurveyResponseData{false, true}, false,
       false},
      {"an open response", SurveyPopupDecision::Default, SurveyResponseData{}, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    survey.last = each.last;
    notifications.coolingDown = each.coolingDown;
    decide(each.decision);
    // The last flip is the current answer only once there has been one. The first case turns the
    // starting true into false, so the list is not empty when it is read here; a first case that
    // held would leave nothing to read.
    EXPECT_EQ(recorder.flips.back(), each.holds);
  }

  // No decision is taken here, so the fifth flip shows that the matcher also watches the player
  // info. The last case had left the answer true, and the reward alone ends it.
  info.SetData(SurveyAvailabilityMatcher::SURVEY_REWARD_KEY, true);
  EXPECT_EQ(recorder.flips, (Flips{false, true, false, true, false})) << "the reward was given last";
  matcher->Unsubscribe(recorder.Handler());
  EXPECT_EQ(survey.OnDecisionTaken.size(), 0u);
}

}  // namespace
}  // namespace hollin::testing
