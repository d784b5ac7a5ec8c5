/*
 * Drives the engine through pause, focus and quit and checks what components are told, in which
 * order, and what is saved or destroyed along the way. A recorder component appends each callback
 * to the log behind Calls(), which the tests compare whole, so an extra or misplaced callback
 * fails as surely as a missing one. The last test covers log messages reaching the application
 * event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "call_log.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/ptr.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using Strings = std::vector<std::string>;

class AppRecorder : public SceneComponent {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The object's name goes first, as in "a.Quit", so that one log can show the order across
  // several objects.
  void Note(const char* what) { Calls().push_back(gameObject().name() + "." + what); }
};

class PauseAndQuitTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The tests compare the whole log, so entries left from before would break them.
    Calls().clear();
  }
};

// One step of a table-driven test. The action is a plain function pointer, so its lambda can
// capture nothing and gets the engine as an argument.
struct LifecycleChange {
  const char* name;
  void (*act)(Engine&);
  Strings expected;
};

TEST_F(PauseAndQuitTest, PauseAndFocusReportChangesInOrder) {
  // The rows run on one engine, and each starts from the state the row before left. "pause without
  // focus" expects no Focus(false) because the row above already took the focus away, so the rows
  // can't be reordered freely.
  const LifecycleChange cases[] = {
      {"pause", [](Engine& e) { e.SetPaused(true); }, {"a.Focus(false)", "a.Pause(true)"}},
      {"pause again", [](Engine& e) { e.SetPaused(true); }, {}},
      {"resume", [](Engine& e) { e.SetPaused(false); }, {"a.Pause(false)", "a.Focus(true)"}},
      {"lose focus", [](Engine& e) { e.SetFocus(false); }, {"a.Focus(false)"}},
      {"pause without focus", [](Engine& e) { e.SetPaused(true); }, {"a.Pause(true)"}},
      {"resume gives focus", [](Engine& e) { e.SetPaused(false); }, {"a.Pause(false)", "a.Focus(true)"}},
  };
  GameObject::Create("a").AddComponent<AppRecorder>();
  GameObject& inactive = GameObject::Create("off");
  inactive.AddComponent<AppRecorder>();
  // This recorder must stay silent: a single "off." entry would fail the row that caused it.
  inactive.SetActive(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Calls().clear();
    c.act(engine());
    EXPECT_EQ(Calls(), c.expected);
  }
}

TEST_F(PauseAndQuitTest, NoFramesRunWhilePausedButRealTimeGoesOn) {
  auto& recorder = GameObject::Create("a").AddComponent<AppRecorder>();
  Step();
  engine().SetPaused(true);
  Step(10, 0.1);
  EXPECT_EQ(recorder.updates, 1);
  EXPECT_EQ(Time::frameCount, 1);
  // The first step adds 1/60 s and the ten paused ones 10 * 0.1 = 1 s, although the frame count
  // stays at 1.
  EXPECT_NEAR(Time::realtimeSinceStartup, 1.0 / 60 + 1.0, 1e-6);
  engine().SetPaused(false);
  Step(1, 0.01);
  EXPECT_EQ(recorder.updates, 2);
  EXPECT_NEAR(Time::unscaledDeltaTime, 0.01, 1e-6);  // the time away is not one long frame
}

TEST_F(PauseAndQuitTest, QuitTellsEveryBehaviourThenDestroysEverything) {
  GameObject::Create("a").AddComponent<AppRecorder>();
  GameObject& kept = GameObject::Create("b");
  kept.AddComponent<AppRecorder>();
  // Marked to outlive scene loads, yet quitting is expected to destroy it as well.
  Object::DontDestroyOnLoad(kept);
  Ptr<GameObject> handle(kept);
  Step();
  Application::Quit();
  EXPECT_TRUE(engine().IsQuitRequested());
  // Asking to quit only sets the request; the callbacks come with the engine's own Quit below.
  EXPECT_TRUE(Calls().empty());

  engine().Quit();

  // Both objects hear of the quit before either is destroyed, so a quit handler can still reach
  // other objects.
  EXPECT_EQ(Calls(), (Strings{"a.Quit", "b.Quit", "a.OnDestroy", "b.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(Application::isPlaying());
  Step();  // nothing runs after quitting
  EXPECT_EQ(Time::frameCount, 1);
}

TEST_F(PauseAndQuitTest, QuittingForTheProcessEndTellsAndSavesButLeavesObjectsToShutdown) {
  GameObject::Create("a").AddComponent<AppRecorder>();
  // "b" has no recorder and so never logs; the handle alone shows whether it is still alive.
  Ptr<GameObject> handle(GameObject::Create("b"));
  Step();
  PlayerPrefs::SetInt("before quit", 3);

  engine().QuitKeepingObjects();

  EXPECT_EQ(Calls(), Strings{"a.Quit"});
  EXPECT_TRUE(handle);
  EXPECT_TRUE(engine().hasQuit());
  EXPECT_FALSE(Application::isPlaying());
  // Reload replaces the values in memory with the saved ones, so finding the key afterwards proves
  // that quitting wrote it.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("before quit"), 3);
  Step();
  engine().Quit();  // already quit: neither told again nor destroyed here
  EXPECT_EQ(Time::frameCount, 1);
  EXPECT_EQ(Calls(), Strings{"a.Quit"});
  EXPECT_TRUE(handle);

  Engine::Shutdown();
  // Shutdown adds the destruction that was put off, without a second "a.Quit".
  EXPECT_EQ(Calls(), (Strings{"a.Quit", "a.OnDestroy"}));
  EXPECT_FALSE(handle);
}

TEST_F(PauseAndQuitTest, HeadlessRunStepsUntilQuitIsAsked) {
  struct QuitAfter : SceneComponent {
    void Update() override {
      // The request is made during the third frame's Update. Run finishes that frame, starts no
      // fourth and performs the quit itself, so the count stays at 3.
      if (Time::frameCount == 3) Application::Quit();
    }
    void OnApplicationQuit() override { Calls().push_back("quit"); }
  };
  GameObject::Create("q").AddComponent<QuitAfter>();
  engine().Run();
  EXPECT_EQ(Time::frameCount, 3);
  EXPECT_TRUE(engine().hasQuit());
  EXPECT_EQ(Calls(), Strings{"quit"});
}

TEST_F(PauseAndQuitTest, PreferencesAreWrittenWhenPausingAndQuitting) {
  PlayerPrefs::SetInt("before pause", 1);
  engine().SetPaused(true);
  // Set after the pause has already saved, so the reload below must drop it.
  PlayerPrefs::SetInt("unsaved", 2);
  PlayerPrefs::Reload();  // reads the file: what the pause wrote
  EXPECT_EQ(PlayerPrefs::GetInt("before pause"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "prefs.json"));

  engine().SetPaused(false);
  PlayerPrefs::SetInt("before quit", 3);
  engine().Quit();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("before quit"), 3);
}

TEST_F(PauseAndQuitTest, LogMessagesReachTheApplicationEvent) {
  std::vector<std::pair<std::string, LogType>> received;
  Application::logMessageReceived += Delegate<void(std::string_view, std::string_view, LogType)>::FromLambda(
      [&](std::string_view message, std::string_view, LogType type) {
        // The message arrives as a view, so its text is copied into an owned string to be checked
        // later.
        received.emplace_back(message, type);
      });
  Debug::Log("hello");
  Debug::LogError("bad");
  Debug::LogException(std::runtime_error("worse"));
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0], (std::pair<std::string, LogType>{"hello", LogType::Log}));
  EXPECT_EQ(received[1].second, LogType::Error);
  EXPECT_EQ(received[2].second, LogType::Exception);
  // Only the exception's text is looked for, which leaves the wording around it free.
  EXPECT_NE(received[2].first.find("worse"), std::string::npos);
}

}  // namespace
}  // namespace platform
