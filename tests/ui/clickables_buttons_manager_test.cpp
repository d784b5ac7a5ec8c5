/*
 * Checks which controls a ButtonsManager leaves usable as they register, get destroyed and are
 * built again under the same link name, during a tutorial and outside one. Buttons register
 * through the tutorial double when they start, so a script makes them, steps a frame and only then
 * calls the manager. The table compares two strings per script: the states of the live buttons and
 * the old-to-new pairs announced on the signal bus. The other tests take controls that are not
 * linked scene buttons, or that go without unregistering.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "clickables_fixture.h"
#include "ui/clickables/clickable_behaviour.h"
#include "ui/clickables/clickable_instance_changed_signal.h"

namespace hollin::testing {
namespace {

// Neither a scene component nor linked: what a control drawn by other means registers as.
class PlainClickable : public IClickable {
 public:
  void AddOnClick(ClickHandler) override {}
  void RemoveOnClick(const ClickHandler&) override {}
  void Enable() override { enabled = true; }
  void Disable() override { enabled = false; }
  bool enabled = true;
};

class ButtonsManagerRules : public ClickablesFixture {
 protected:
  void SetUp() override {
    ClickablesFixture::SetUp();
    Bus().Subscribe(
        SignalBus::Handler<ClickableInstanceChangedSignal>::FromLambda(
            [this](const ClickableInstanceChangedSignal& signal) {
              // The old instance is looked up among the destroyed entries and the new one among
              // the live, so each signal reads like "A->A2".
              signals.push_back(NameOf(signal.OldInstance, false) + "->" + NameOf(signal.NewInstance, true));
            }),
        InvokeTime::Immediate);
  }

  ClickableButton& Make(const std::string& name, const std::string& linkName = "") {
    ClickableButton& button = MakeButton(name, linkName);
    made.push_back({name, &button, &button});
    return button;
  }
  void MakeAndStart(const std::vector<std::pair<std::string, std::string>>& buttons) {
    for (const auto& [name, link] : buttons) Make(name, link);
    // The buttons are awake but unregistered until this frame starts them; calling the manager
    // before it would miss them.
    Step();
  }
  ClickableButton& Get(const std::string& name) {
    // Searching from the newest entry skips earlier buttons of the same name, and a destroyed one
    // no longer counts because its pointer tests as null.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
      if (it->name == name && it->button) return *it->button;
    }
    throw std::logic_error("no live button " + name);
  }
  void Destroy(const std::vector<std::string>& names) {
    // Destroy only marks the objects, so all the named ones go together in the one frame stepped
    // below.
    for (const std::string& name : names) platform::Object::Destroy(&Get(name).gameObject());
    Step();
  }

  // "A:on B:off" for the live buttons in creation order; "mixed" when flag and button disagree.
  std::string States() {
    std::string out;
    for (const Made& entry : made) {
      ClickableButton* button = entry.button.get();
      if (button == nullptr) continue;
      bool interactable = button->Button()->interactable();
      const char* state = button->IsEnabled() != interactable ? "mixed" : (interactable ? "on" : "off");
      out += (out.empty() ? "" : " ") + entry.name + ":" + state;
    }
    return out;
  }
  std::string Signals() const {
    std::string out;
    for (const std::string& signal : signals) out += (out.empty() ? "" : " ") + signal;
    return out;
  }

  void DestroyAll() {
    for (const Made& entry : made) {
      if (ClickableButton* button = entry.button.get()) platform::Object::Destroy(&button->gameObject());
    }
    Step();
    // The entries are dropped so that the next script can reuse the names without finding
    // destroyed buttons.
    made.clear();
  }

  std::vector<std::string> signals;

 private:
  struct Made {
    std::string name;
    // Kept as a bare address for comparing only: it still identifies the control in a signal after
    // the button is gone, when the pointer below reads as null.
    const IClickable* identity;
    platform::Ptr<ClickableButton> button;
  };
  // A freed control's address may be reused by a new one: the old instance is a destroyed entry.
  std::string NameOf(const IClickable* clickable, bool alive) const {
    // If A2 is built at the address A had, both entries match it; asking for the destroyed one
    // then yields A and asking for the live one yields A2.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
      if (it->identity == clickable && static_cast<bool>(it->button) == alive) return it->name;
    }
    return "?";
  }

  std::vector<Made> made;
};

TEST_F(ButtonsManagerRules, Table) {
  struct Case {
    const char* name;
    bool tutorialRunning;
    std::function<void()> script;
    const char* states;
    const char* signals;
  };
  const std::vector<Case> cases = {
      {"outside tutorials registering changes nothing", false,
       [&] {
         // A is switched off before it registers, which shows that registering outside a tutorial
         // does not switch it back on either.
         Make("A").Disable();
         MakeAndStart({{"B", ""}});
       },
       "A:off B:on", ""},
      {"during a tutorial new controls come up disabled", true,
       [&] {
         MakeAndStart({{"A", ""}, {"B", "Play"}});
       },
       "A:off B:off", ""},
      {"a rebuilt target keeps its link, stays enabled and is announced", true,
       [&] {
         MakeAndStart({{"A", "Play"}, {"B", "Shop"}});
         // This makes A the step's target. When A is destroyed its link name Play is remembered,
         // so A2 takes its place, while B2 stays off because Shop was never a target.
         manager.EnableOnly(Get("A"));
         Destroy({"A", "B"});
         MakeAndStart({{"A2", "Play"}, {"B2", "Shop"}});
       },
       "A2:on B2:off", "A->A2"},
      {"the rebuilt target is a target again: a second rebuild keeps it", true,
       [&] {
         MakeAndStart({{"A", "Play"}});
         manager.EnableOnly(Get("A"));
         Destroy({"A"});
         MakeAndStart({{"A2", "Play"}});
         // A2 was never passed to EnableOnly; it inherited the target's role, so its own name is
         // remembered in turn.
         Destroy({"A2"});
         MakeAndStart({{"A3", "Play"}});
       },
       "A3:on", "A->A2 A2->A3"},
      {"DisableAll forgets the remembered targets", true,
       [&] {
         MakeAndStart({{"A", "Play"}});
         manager.EnableOnly(Get("A"));
         Destroy({"A"});
         // Called while Play is remembered and no button is alive, so A2 arrives like any other
         // new control.
         manager.DisableAll();
         MakeAndStart({{"A2", "Play"}});
       },
       "A2:off", ""},
      {"EnableAll forgets the remembered targets and enables the rest", true,
       [&] {
         MakeAndStart({{"A", "Play"}, {"B", ""}});
         manager.EnableOnly(Get("A"));
         Destroy({"A"});
         // B, switched off by EnableOnly, comes back. The tutorial is still running, so A2 is
         // disabled as it registers.
         manager.EnableAll();
         MakeAndStart({{"A2", "Play"}});
       },
       "B:on A2:off", ""},
      {"a remembered name is taken once", true,
       [&] {
         MakeAndStart({{"A", "Play"}});
         manager.EnableOnly(Get("A"));
         Destroy({"A"});
         // A2 registers first and uses up the remembered Play; A3 finds nothing left and is
         // disabled.
         MakeAndStart({{"A2", "Play"}, {"A3", "Play"}});
       },
       "A2:on A3:off", "A->A2"},
      {"a later target of the same name replaces the earlier", true,
       [&] {
         MakeAndStart({{"A", "Play"}, {"B", "Play"}});
         manager.EnableOnly({&Get("A"), &Get("B")});
         // Two calls put the buttons in separate frames, which fixes the order: B is remembered
         // last, so the signal names B as the old instance.
         Destroy({"A"});
         Destroy({"B"});
         MakeAndStart({{"C", "Play"}});
       },
       "C:on", "B->C"},
      {"a target without a link is not remembered", true,
       [&] {
         MakeAndStart({{"A", ""}});
         manager.EnableOnly(Get("A"));
         Destroy({"A"});
         MakeAndStart({{"A2", ""}});
       },
       "A2:off", ""},
      {"a control that is no step target is not remembered", true,
       [&] {
         MakeAndStart({{"A", "Play"}, {"B", "Other"}});
         manager.EnableOnly(Get("B"));
         Destroy({"A"});
         MakeAndStart({{"A2", "Play"}});
       },
       "B:on A2:off", ""},
      {"EnableOnly with a list enables those and disables the others", false,
       [&] {
         MakeAndStart({{"A", ""}, {"B", ""}, {"C", ""}});
         manager.EnableOnly({&Get("A"), &Get("C")});
       },
       "A:on B:off C:on", ""},
      {"unregistering leaves a control enabled", true,
       [&] {
         MakeAndStart({{"A", ""}, {"B", ""}});
         // Registering during the tutorial had disabled A, so it is this call that enables it;
         // DisableAll then no longer reaches it.
         manager.Unregister(Get("A"));
         manager.DisableAll();
       },
       "A:on B:off", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the script runs, because registration decides by this flag whether a new control
    // comes up disabled.
    tutorial.running = c.tutorialRunning;
    c.script();
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(Signals(), c.signals);
    // All rows share one manager, and a link name remembered here would enable the next row's
    // button with the same link.
    manager.EnableAll();
    DestroyAll();
    // Cleared last, so signals raised while the buttons are destroyed are dropped as well.
    signals.clear();
  }
}

TEST_F(ButtonsManagerRules, EnableOnlyReachesAControlThatNeverRegistered) {
  tutorial.running = true;
  PlainClickable plain;
  plain.enabled = false;
  // The control starts disabled, so only the manager acting directly on the argument, not on its
  // list, can turn it on.
  manager.EnableOnly(plain);
  EXPECT_TRUE(plain.enabled);
  EXPECT_FALSE(manager.IsRegistered(plain));
  manager.DisableAll();  // not registered: left alone
  EXPECT_TRUE(plain.enabled);
}

TEST_F(ButtonsManagerRules, AControlThatIsNoSceneComponentComesUpDisabledDuringATutorial) {
  tutorial.running = true;
  PlainClickable plain;
  manager.Register(plain);
  EXPECT_FALSE(plain.enabled);
  manager.Register(plain);  // already registered: ignored
  // One call is enough after two registrations, since the second added nothing. It also keeps the
  // manager, which outlives this local, from holding on to it.
  manager.Unregister(plain);
  EXPECT_TRUE(plain.enabled);
  EXPECT_FALSE(manager.IsRegistered(plain));
}

TEST_F(ButtonsManagerRules, AControlDestroyedWithoutUnregisteringIsNotCalledAgain) {
  // A clickable behaviour does not take itself back when it goes.
  platform::GameObject& object = MakeInactive("Slot");
  ClickableBehaviour& slot = object.AddComponent<ClickableBehaviour>();
  object.SetActive(true);
  manager.Register(slot);
  // A live button beside the destroyed slot shows that the passes below skip the one and still
  // reach the other.
  ClickableButton& other = MakeButton("Other");
  Step();
  DestroyNow(slot);
  manager.DisableAll();  // the sanitizers fail this test if the destroyed one is called
  manager.EnableAll();
  EXPECT_TRUE(other.IsEnabled());
}

}  // namespace
}  // namespace hollin::testing
