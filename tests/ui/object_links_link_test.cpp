/*
 * Checks how a GameObjectLink, a data record, resolves to a transform, to clickables or to a
 * filter for board slots. Linkers register under a name when they awake, and a link looks that
 * name up in the GameObjectService at the time it is asked. Button info on a linker redirects the
 * result, and the reward fields can take the place of the name. The slot filter and the JSON
 * reading depend on the record's own fields alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_links_fixture.h"
#include "platform/engine/json.h"
#include "tutorial/tutorial_button_info.h"
#include "ui/clickables/clickable_behaviour.h"
#include "ui/links/game_object_link.h"

namespace hollin::testing {
namespace {

class GameObjectLinks : public ObjectLinksFixture {
 protected:
  // Only the name is set; the other fields keep their defaults.
  static GameObjectLink Named(std::string linkName) {
    GameObjectLink link;
    link.LinkName = std::move(linkName);
    return link;
  }
  static ClickableBehaviour& ClickableOn(platform::GameObject& object) {
    return object.AddComponent<ClickableBehaviour>();
  }
};

TEST_F(GameObjectLinks, TheTransformOfALinkNotOnScreenIsNoneAndLogged) {
  GameObjectLinker& linker = MakeLinked("Hud", "Transform.Hud");
  EXPECT_EQ(Named("Transform.Hud").Transform(), &linker.transform());

  // A miss gives null and one error naming the link. The list holds exactly that one, so the
  // successful lookup before it logged nothing.
  EXPECT_EQ(Named("Transform.Missing").Transform(), nullptr);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{"GameObjectLink: no object is linked under 'Transform.Missing'"});
  Services::Clear();
  EXPECT_EQ(Named("Transform.Hud").Transform(), nullptr);  // no service: nothing is linked
}

TEST_F(GameObjectLinks, ClickablesComeFromTheLiveLinkersInRegistrationOrder) {
  GameObjectLinker& own = MakeLinked("Own", "Clickables.Play");
  // Added after the linker has registered, so clickables have to be searched for when the link is
  // asked, not noted at registration.
  ClickableBehaviour& ownClickable = ClickableOn(own.gameObject());
  GameObjectLinker& parent = MakeLinked("Parent", "Clickables.Play");
  // The clickable sits on a child of the linked object, so the search has to go below the linker's
  // own object.
  ClickableBehaviour& childClickable =
      ClickableOn(platform::GameObject::Create("Child", &parent.transform()));
  MakeLinked("Plain", "Clickables.Play");  // no clickable: left out
  GameObjectLinker& gone = MakeLinked("Gone", "Clickables.Play");
  ClickableOn(gone.gameObject());
  // Destroyed on the spot without a Step, so the lookup below already runs without this linker.
  platform::Object::DestroyImmediate(&gone.gameObject());

  EXPECT_EQ(Named("Clickables.Play").Clickables(),
            (std::vector<AClickable*>{&ownClickable, &childClickable}));
  EXPECT_TRUE(Named("Clickables.Nothing").Clickables().empty());
}

TEST_F(GameObjectLinks, AButtonInfoRedirectsTheObjectAndTheClickable) {
  platform::GameObject& button = platform::GameObject::Create("Button");
  TutorialButtonInfo& info = button.AddComponent<TutorialButtonInfo>();
  ClickableBehaviour& buttonClickable = ClickableOn(button);
  info.aclickable = &buttonClickable;

  platform::GameObject& holder = platform::GameObject::Create("Holder");
  // A linker registers when it awakes, so the holder stays inactive until the name and the button
  // info are both set. Awake with an empty name, it would register nothing.
  holder.SetActive(false);
  // A decoy: with button info set, the holder's own clickable must not be returned.
  ClickableOn(holder);
  GameObjectLinker& linker = holder.AddComponent<GameObjectLinker>();
  linker.LinkName = "Info.Button";
  linker.ButtonInfo = &info;
  holder.SetActive(true);

  EXPECT_EQ(Named("Info.Button").Transform(), &button.transform());
  EXPECT_EQ(Named("Info.Button").Clickables(), std::vector<AClickable*>{&buttonClickable});
}

TEST_F(GameObjectLinks, AMissionRewardLinkLooksUpTheRewardIcon) {
  GameObjectLinker& icon = MakeLinked("Icon", "MissionReward-VehicleReward-VehicleReward");
  ClickableBehaviour& clickable = ClickableOn(icon.gameObject());
  // LinkName stays unset, because a mission reward link builds its name from the type and the id.
  // For a VehicleReward the type is used in place of the id, so "truck_02" finds the icon whose
  // name ends in VehicleReward.
  GameObjectLink link;
  link.IsMissionReward = true;
  link.RewardType = "VehicleReward";
  link.RewardId = "truck_02";
  EXPECT_EQ(link.Clickables(), std::vector<AClickable*>{&clickable});
}

TEST_F(GameObjectLinks, DynamicSlotFlagsMapToTheSlotsLeftOut) {
  using O = SlotIgnoreOptions;
  // A bit that is set leaves slots out. The Select flags and AllowTimeSkipIgnoringItems take bits
  // away from these defaults, while the other flags add some.
  const O defaults = O::Blocked | O::Locked | O::InBubble | O::AnyIgnoringTimeSkip;
  struct Case {
    const char* name;
    void (*set)(GameObjectLink&);
    O expected;
  };
  // Order matters in two rows. SelectLocked removes Locked, but DisposableOnly then puts it back
  // along with NonDisposable and Consumable. With both cooldown flags on, GeneratorOnCooldown
  // wins, so only NonGeneratorOnCooldown and Consumable are added.
  const std::vector<Case> cases = {
      {"a new link", [](GameObjectLink&) {}, defaults},
      {"everything selectable",
       [](GameObjectLink& l) {
         l.SelectBlocked = l.SelectLocked = l.SelectInBubble = l.AllowTimeSkipIgnoringItems = true;
       },
       O::None},
      {"disposable only drops locked items even when they are selectable",
       [](GameObjectLink& l) { l.SelectLocked = l.DisposableOnly = true; },
       O::Blocked | O::InBubble | O::AnyIgnoringTimeSkip | O::NonDisposable | O::Locked | O::Consumable},
      {"on cooldown only", [](GameObjectLink& l) { l.GeneratorOnCooldown = l.GeneratorNotOnCooldown = true; },
       defaults | O::NonGeneratorOnCooldown | O::Consumable},
      {"not on cooldown", [](GameObjectLink& l) { l.GeneratorNotOnCooldown = true; },
       defaults | O::GeneratorOnCooldown},
      {"families, generators and missions",
       [](GameObjectLink& l) {
         l.ExcludeGeneratorFamily = l.ExcludeBoosterFamily = l.GeneratorOnly =
             l.GeneratorUsedForAnActiveMission = true;
       },
       defaults | O::GeneratorFamily | O::BoosterFamily | O::NonGenerator |
           O::GeneratorNotUsedForAnyActiveMission},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObjectLink link;
    c.set(link);
    // Compared as integers, so a failure prints the two bit masks as numbers.
    EXPECT_EQ(static_cast<uint32_t>(link.GetSlotIgnoreOptions()), static_cast<uint32_t>(c.expected));
  }
}

TEST_F(GameObjectLinks, ADynamicSlotLinkPicksOnlyOnItsBoard) {
  GameObjectLink link;
  // The board already matches, since GridName defaults to "main", so it is the missing
  // IsDynamicSlot that makes this false.
  EXPECT_FALSE(link.IsDynamicSlotOn("main"));
  link.IsDynamicSlot = true;
  EXPECT_TRUE(link.IsDynamicSlotOn("main"));
  EXPECT_FALSE(link.IsDynamicSlotOn("extra_inventory"));
}

TEST_F(GameObjectLinks, EveryFieldReadsFromDesignerData) {
  auto link = platform::json::FromJson<GameObjectLink>(R"({
    "LinkName": "a", "Id": "b", "GridName": "c", "SelectLocked": true, "SelectBlocked": true,
    "SelectInBubble": true, "DisposableOnly": true, "GeneratorOnly": true, "GeneratorNotOnCooldown": true,
    "GeneratorOnCooldown": true, "AllowTimeSkipIgnoringItems": true, "GeneratorUsedForAnActiveMission": true,
    "ExcludeGeneratorFamily": true, "ExcludeBoosterFamily": true, "RewardType": "d", "RewardId": "e",
    "IsDynamicSlot": true, "IsAnyItem": true, "IsMissionReward": true})");
  // Each text field has its own letter, so a field that is skipped or swapped with another changes
  // the joined string.
  EXPECT_EQ(link.LinkName + link.Id + link.GridName + link.RewardType + link.RewardId, "abcde");
  for (bool flag :
       {link.SelectLocked, link.SelectBlocked, link.SelectInBubble, link.DisposableOnly, link.GeneratorOnly,
        link.GeneratorNotOnCooldown, link.GeneratorOnCooldown, link.AllowTimeSkipIgnoringItems,
        link.GeneratorUsedForAnActiveMission, link.ExcludeGeneratorFamily, link.ExcludeBoosterFamily,
        link.IsDynamicSlot, link.IsAnyItem, link.IsMissionReward}) {
    EXPECT_TRUE(flag);
  }
  // A field absent from the data keeps its default.
  EXPECT_EQ(platform::json::FromJson<GameObjectLink>("{}").GridName, "main");
}

}  // namespace
}  // namespace hollin::testing
