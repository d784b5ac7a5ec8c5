// The fixed flight targets of the screens: of two registerers of one pair the one enabled last
// receives, and disabling it hands the flights back to the other; a hit sound plays at most once per
// random pause however often entities arrive; a hit's punch finishes what its transform was doing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/doobering/doober_punch_scale_animation.h"
#include "economy/doobering/doober_target_registerer.h"
#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_operation.h"
#include "economy/doobering/simple_doobering_target.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/transform_shortcuts.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

using platform::GameObject;

class DooberTargets : public testing::AudioServiceFixture {
 protected:
  void SetUp() override {
    AudioServiceFixture::SetUp();
    StartService<SignalBusService>();
    registry = std::make_unique<DooberTargetsManager>(Bus());
  }
  void TearDown() override {
    registry.reset();
    AudioServiceFixture::TearDown();
  }
  // A registerer woken with its fields set, as a scene builder makes it.
  DooberTargetRegisterer& Registerer(const char* name, Sound sound = Sound::none) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    auto& target = object.AddComponent<SimpleDooberingTarget>();
    target.target = &object.transform();
    auto& registerer = object.AddComponent<DooberTargetRegisterer>();
    registerer.dooberingTarget = &target;
    registerer.dooberingGroupId = "CurrencyUi";
    registerer.dooberingTargetUid = "SoftCurrency";
    registerer.soundOnTargetHit = sound;
    object.SetActive(true);
    return registerer;
  }
  IDooberingTarget* Receiver() const { return registry->GetDooberTarget("CurrencyUi", "SoftCurrency"); }

  std::unique_ptr<DooberTargetsManager> registry;
};

TEST_F(DooberTargets, TheRegistererEnabledLastReceivesAndDisablingItHandsBack) {
  DooberTargetRegisterer& first = Registerer("First");
  DooberTargetRegisterer& second = Registerer("Second");
  EXPECT_EQ(Receiver(), second.dooberingTarget.get());
  EXPECT_EQ(Receiver()->DooberingGroupId(), "CurrencyUi");
  second.gameObject().SetActive(false);
  EXPECT_EQ(Receiver(), first.dooberingTarget.get());
  first.set_enabled(false);
  EXPECT_EQ(Receiver(), nullptr);
}

TEST_F(DooberTargets, ADestroyedTargetLeavesTheRegistryEvenWithoutARegisterer) {
  GameObject& object = GameObject::Create("Popup");
  auto& target = object.AddComponent<SimpleDooberingTarget>();
  target.target = &object.transform();
  target.Configure("CurrencyUi", "SoftCurrency");
  Bus().Fire(DooberTargetStateChangedSignal{true, &target});
  ASSERT_EQ(Receiver(), &target);
  platform::Object::Destroy(&object);
  Step();
  EXPECT_EQ(Receiver(), nullptr);
}

TEST_F(DooberTargets, HitsEveryFramePlayTheSoundAtMostOncePerPause) {
  StartAudio();
  DooberTargetRegisterer& registerer = Registerer("Counter", Sound::tile_eject);
  DooberingOperation operation(1, 100, 1, nullptr, registerer.dooberingTarget.get());
  int sounds = 0;
  for (int frame = 0; frame < 60; ++frame) {
    operation.completedValue += 1;
    registerer.dooberingTarget->OnEntityHit(operation);
    for (const std::string& group : TakePlaying()) sounds += group == "tile_eject" ? 1 : 0;
    Step(1, 1.0 / 60);
  }
  // One second: pauses of 0.05 to 0.12 s, met on whole frames.
  EXPECT_GE(sounds, 7);
  EXPECT_LE(sounds, 21);
}

TEST_F(DooberTargets, APunchFinishesTheRunningScaleFirst) {
  auto& punch = GameObject::Create("Target").AddComponent<DooberPunchScaleAnimation>();
  platform::tween::DOScale(punch.transform(), 2, 5);
  Step(3, 0.1);
  punch.Do();
  EXPECT_EQ(punch.transform().localScale(), platform::Vector3(2, 2, 2))
      << "the scale tween jumped to its end";
  bool punched = false;
  for (int frame = 0; frame < 8; ++frame) {
    Step(1, 0.05);
    punched = punched || punch.transform().localScale() != platform::Vector3(2, 2, 2);
  }
  EXPECT_TRUE(punched);
  Step(10, 0.1);
  EXPECT_EQ(punch.transform().localScale(), platform::Vector3(2, 2, 2)) << "back after 0.9 s";
}

}  // namespace
}  // namespace hollin
