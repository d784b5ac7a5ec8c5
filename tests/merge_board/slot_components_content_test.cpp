// The game's content builds the item picture, the slot background and the markers from the templates
// it names, with the designer values of their config assets.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/collectible_highlight_component.h"
#include "merge_board/slot_views/components/inactive_slot_component.h"
#include "merge_board/slot_views/components/label_component.h"
#include "merge_board/slot_views/components/locked_item_component.h"
#include "merge_board/slot_views/components/progress_bar_component.h"
#include "merge_board/slot_views/components/reward_highlight_component.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_board/slot_views/slot_view_component_pool.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/render/sprites.h"
#include "slot_view_content_fixture.h"
#include "ui/effects/set_texture_coordinate_value.h"
#include "ui/effects/thick_outline.h"

namespace hollin {
namespace {

platform::Color Html(const char* code) {
  // Dereferences the parse result directly, so the code passed in must be a valid colour.
  return *platform::Color::FromHtml(code);
}

// What a slot shows of an object tree: names and order, activation, components and the values the
// pictures, labels and rects are drawn from.
void Describe(const platform::GameObject& object, std::ostringstream& out, int depth = 0) {
  // Writes one line for the object, one for each of its components, then descends into the
  // children in order. Objects are indented two spaces per depth and components one more, so at
  // depth 2 they start after 4 and 5 spaces. Numbers use the stream's default six significant
  // digits, so finer differences do not show.
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name()
      << " self=" << object.activeSelf() << " hierarchy=" << object.activeInHierarchy()
      << " layer=" << object.layer << "\n";
  for (const auto& each : object.components()) {
    const platform::Component& component = *each;
    // typeid on a reference gives the component's actual class. The spelling of the name depends
    // on the compiler, so the text is good for comparing two trees in one run, not for storing.
    out << std::string(static_cast<std::size_t>(depth) * 2 + 1, ' ') << typeid(component).name();
    // The casts are independent and not alternatives: an image passes those of its base classes
    // too, so its colour and its sprite land on the same line. A field left out of this function
    // is not compared by the test below.
    if (const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&component)) {
      out << " anchors=" << rect->anchorMin().x << "," << rect->anchorMin().y << "," << rect->anchorMax().x
          << "," << rect->anchorMax().y << " pivot=" << rect->pivot().x << "," << rect->pivot().y
          << " size=" << rect->sizeDelta().x << "," << rect->sizeDelta().y
          << " at=" << rect->anchoredPosition().x << "," << rect->anchoredPosition().y;
    }
    if (const auto* behaviour = dynamic_cast<const platform::Behaviour*>(&component))
      out << " enabled=" << behaviour->enabled();
    if (const auto* graphic = dynamic_cast<const platform::ui::Graphic*>(&component)) {
      const platform::Color c = graphic->color();
      out << " color=" << c.r << "," << c.g << "," << c.b << "," << c.a << " hits=" << graphic->raycastTarget;
    }
    if (const auto* image = dynamic_cast<const platform::ui::Image*>(&component)) {
      out << " sprite=" << image->sprite() << " fill=" << image->fillAmount()
          << " aspect=" << image->preserveAspect();
    }
    if (const auto* text = dynamic_cast<const platform::ui::Text*>(&component))
      out << " text=" << text->text();
    out << "\n";
  }
  const platform::Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    Describe(transform.GetChild(i)->gameObject(), out, depth + 1);
}

std::string Describe(const platform::GameObject& object) {
  std::ostringstream out;
  Describe(object, out);
  return out.str();
}

// Checks the object and then its subtree, and stops at the first object that is active in the
// hierarchy.
bool AnyAwake(const platform::GameObject& object) {
  if (object.activeInHierarchy()) return true;
  const platform::Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    if (AnyAwake(transform.GetChild(i)->gameObject())) return true;
  }
  return false;
}

using SlotComponentsContent = testing::SlotViewContentTest;

// A pooled item is made straight from its template's builder rather than copied from the parked
// template: it must come out as the copy did, asleep until lent, and each item its own objects.
TEST_F(SlotComponentsContent, EveryTemplateMakesPooledItemsAsItsCopyWouldBeAndAsleepUntilLent) {
  const SlotViewComponentsConfig& config = configs_->Load<SlotViewComponentsConfig>();
  // Counts the types that had a template, because those without one are skipped. The lower bound
  // at the end keeps the test from passing with nearly everything skipped.
  int checked = 0;
  for (const std::string& type : SlotViewComponentsFactory::ComponentTypes()) {
    SCOPED_TRACE(type);
    const platform::PrefabReference* reference = config.FindTemplate(type);
    if (reference == nullptr) continue;
    const platform::Prefab* prefab = platform::Prefab::Find(reference->name);
    ASSERT_NE(prefab, nullptr);
    platform::GameObject& root = platform::GameObject::Create("Pool");
    // The root is inactive while the template is instantiated, and the template is switched off
    // before the root comes back on. In that order the parked template is never active in the
    // hierarchy.
    root.SetActive(false);
    platform::GameObject& parked = *platform::Object::Instantiate(*prefab, &root.transform());
    parked.SetActive(false);
    root.SetActive(true);
    const ASlotViewComponent* templateComponent = nullptr;
    // Finds the slot component through its base class, since the concrete type is known here only
    // as a string.
    for (const auto& each : parked.components()) {
      if (auto* found = dynamic_cast<const ASlotViewComponent*>(each.get())) templateComponent = found;
    }
    ASSERT_NE(templateComponent, nullptr);

    platform::Transform& copiesRoot = platform::GameObject::Create("Copies").transform();
    // The plain pool stands for the expected result, as it copies the parked template. The pool
    // under test gets the same template, and the two are compared item by item.
    GameObjectPool<ASlotViewComponent> copies(1, 0, *templateComponent, &copiesRoot);
    SlotViewComponentPool pool(*templateComponent, root.transform());
    std::vector<std::string> madeAwake;
    // Runs whenever either pool creates an item and records the name of any that is awake at that
    // moment. Once an item is lent it may be active, so checking after SpawnItem would be too
    // late.
    auto asleep = [&madeAwake](ASlotViewComponent& item) {
      if (AnyAwake(item.gameObject())) madeAwake.push_back(item.gameObject().name());
    };
    copies.OnItemCreated += platform::Delegate<void(ASlotViewComponent&)>::FromLambda(asleep);
    pool.OnItemCreated += platform::Delegate<void(ASlotViewComponent&)>::FromLambda(asleep);
    // The generic pool knows nothing of slot components, so the test itself calls OnCreated on its
    // copies and binds them to a pool. Without these steps the copy might differ from the pooled
    // items for reasons other than how it was built.
    copies.OnItemCreated +=
        platform::Delegate<void(ASlotViewComponent&)>::FromLambda([&pool](ASlotViewComponent& item) {
          item.OnCreated();
          item.BindPool(pool);
        });

    // Taken before any item is spawned, so that a child left behind under the template by the
    // builder shows up as a higher count.
    const int templateChildren = parked.transform().childCount();
    ASlotViewComponent& copy = copies.SpawnItem(&copiesRoot);
    ASlotViewComponent& first = pool.SpawnItem();
    // A second item is needed to show that the builder can run twice with the same result, and
    // that the two do not share an object.
    ASlotViewComponent& second = pool.SpawnItem();
    EXPECT_EQ(madeAwake, std::vector<std::string>{});
    EXPECT_EQ(typeid(first), typeid(*templateComponent));
    // Both sides are described after being lent, so activation flags, object names and component
    // order must all agree, along with the drawn values.
    EXPECT_EQ(Describe(first.gameObject()), Describe(copy.gameObject()));
    EXPECT_EQ(Describe(second.gameObject()), Describe(copy.gameObject()));
    EXPECT_NE(&first.gameObject(), &second.gameObject());
    EXPECT_EQ(parked.transform().childCount(), templateChildren) << "nothing stays under the template";
    ++checked;
    // Both pools are emptied before the next type is handled, while the template they refer to
    // still exists.
    pool.Dispose();
    copies.Dispose();
  }
  EXPECT_GE(checked, 20);
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
}

TEST_F(SlotComponentsContent, TheTemplatesTheContentNamesBuildEachComponentWithItsDesignerValues) {
  platform::Transform& poolsRoot = platform::GameObject::Create("Pools").transform();
  SlotViewComponentsFactory factory(configs_->Load<SlotViewComponentsConfig>(), poolsRoot);

  auto* background = factory.Create<BackgroundComponent>();
  ASSERT_NE(background, nullptr);
  // Pairs a pointer to a colour field with its expected code. The fields belong to
  // BackgroundValues, which BackgroundComponent derives from, so they can be read directly from
  // the component.
  struct Colour {
    platform::Color BackgroundValues::*field;
    const char* html;
  };
  for (const Colour& c : std::vector<Colour>{{&BackgroundValues::defaultColor, "#F3E9D2"},
                                             {&BackgroundValues::blockedColor, "#6E6A64"},
                                             {&BackgroundValues::lockedColor, "#9AA7B8"},
                                             {&BackgroundValues::chargedColor, "#8FD694"},
                                             {&BackgroundValues::passiveChargedColor, "#7CC8C0"},
                                             {&BackgroundValues::completableColor, "#F2C14E"}}) {
    EXPECT_EQ(background->*c.field, Html(c.html)) << c.html;
  }
  // The duration and easing are those of the component built from the template, so a template that
  // left out the config's values would be caught here.
  EXPECT_FLOAT_EQ(background->duration, 0.2f);
  EXPECT_EQ(background->easing, platform::tween::Ease::InOutSine);
  EXPECT_FALSE(background->attachToItemSpring) << "the background stays with its slot during a drag";
  EXPECT_NE(background->stripes, nullptr);
  EXPECT_NE(background->shine, nullptr);

  auto* picture = factory.Create<SpriteItemComponent>();
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(picture->glowFadeDistance, 80);
  EXPECT_FLOAT_EQ(picture->nudgeReminderSpan, 10);
  EXPECT_FLOAT_EQ(picture->nudgeReminderForce, 5);
  EXPECT_FLOAT_EQ(picture->nudgeReminderDuration, 0.5f);
  EXPECT_NE(picture->highlight, nullptr);
  EXPECT_NE(picture->saturationHelper, nullptr);
  // Checked before the loop, which would otherwise pass without looking at anything if the list
  // were empty.
  ASSERT_GE(picture->blockedItemSprites.size(), 2u);
  for (const platform::SpriteReference& sprite : picture->blockedItemSprites)
    EXPECT_NE(platform::render::Sprites::Picture(sprite.name), nullptr) << sprite.name;
  picture->SetGrayscale(true);
  // Any value below 1 will do: the test asks that greying out lowers the saturation, not by how
  // much.
  EXPECT_LT(picture->Saturation(), 1);

  auto* inactive = factory.Create<InactiveSlotComponent>();
  ASSERT_NE(inactive, nullptr);
  EXPECT_GE(inactive->inactiveSlotSprites.size(), 2u);
  auto* label = factory.Create<LabelComponent>();
  ASSERT_NE(label, nullptr);
  label->SetText("3");
  // Reads the text from the label object itself, which shows that the template has wired the
  // component to it.
  EXPECT_EQ(label->label->text(), "3");
  auto* bar = factory.Create<ProgressBarComponent>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->filler, nullptr);
  auto* reward = factory.Create<RewardHighlightComponent>();
  ASSERT_NE(reward, nullptr);
  EXPECT_NE(reward->animatedSprite, nullptr);
  // For these two it is enough that a template exists and yields a component.
  EXPECT_NE(factory.Create<LockedItemComponent>(), nullptr);
  EXPECT_NE(factory.Create<CollectibleHighlightComponent>(), nullptr);

  // Building a template may log an error and still return a component, so the log is checked as
  // well. This happens before Dispose and covers the creation of everything above.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
  factory.Dispose();
}

}  // namespace
}  // namespace hollin
