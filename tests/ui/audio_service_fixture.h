#pragma once
// The audio service started on the game's content (its configuration and the default world theme's
// sound bank), with the voice table of the middleware it made, on the headless engine.

#include <algorithm>
#include <string>
#include <vector>

#include "conditions/conditions_types.h"
#include "economy/economy_types.h"
#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "frame/services/application_lifecycle.h"
#include "frame/utils/asset_factory.h"
#include "merge_board/merge_board_types.h"
#include "merge_engine/merge_engine_types.h"
#include "missions/missions_types.h"
#include "platform/audio/audio_middleware.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"
#include "ui/audio/audio_middleware_provider.h"
#include "ui/audio/audio_service.h"
#include "ui/ui_types.h"

namespace hollin::testing {

class AudioServiceFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    testing::RegisterAllGameTypes();
    ApplicationLifecycle::Create();
  }

  void TearDown() override {
    GameServicesFixture::TearDown();
    // The template stays cached across reloads in the game; a test must not hand it to the next one.
    AssetFactory::ReleaseGlobal();
  }

  AudioService& StartAudio() {
    StartService<ConfigService>();
    AudioService& audio = StartService<AudioService>();
    auto* provider = dynamic_cast<AudioMiddlewareProvider*>(audio.Provider());
    EXPECT_NE(provider, nullptr) << "the default audio template did not load";
    middleware_ = provider != nullptr ? provider->Middleware() : nullptr;
    return audio;
  }

  platform::audio::AudioMiddleware& Middleware() { return *middleware_; }
  platform::audio::AudioMixer& Mixer() { return middleware_->mixer(); }
  float MixerLevel(const char* parameter) { return Mixer().GetFloat(parameter).value_or(12345); }

  // The groups that play, in the order they started.
  std::vector<std::string> Playing() const {
    std::vector<std::string> groups;
    for (const auto& voice : middleware_->Voices()) groups.push_back(voice.group);
    return groups;
  }
  // What plays now, then silence, so that the next call sees only what starts after it.
  std::vector<std::string> TakePlaying() {
    std::vector<std::string> groups = Playing();
    middleware_->StopAll();
    return groups;
  }

 private:
  platform::audio::AudioMiddleware* middleware_ = nullptr;
};

}  // namespace hollin::testing
