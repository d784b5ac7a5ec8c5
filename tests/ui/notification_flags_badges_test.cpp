/*
 * Checks the badge views, which write into a text label and switch their own object on or off.
 * Each test builds a badge with MakeBadge, hands the label to the view, calls it and reads back
 * the label's text and, where hiding matters, the object's active state.
 */
#include <string>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "ui/notifications/badge_view.h"
#include "ui/notifications/deal_badge_view.h"

namespace hollin {
namespace {

class NotificationBadgesTest : public platform::testing::EngineFixture {
 protected:
  // A badge object with its label on a child, as the shop's offer views have it.
  template <class T>
  T& MakeBadge(platform::ui::Text*& label) {
    // The label goes back through the reference parameter because the views keep it in different
    // fields, label or discountLabel. The caller must set that field before using the view.
    platform::GameObject& badge = platform::ui::CreateUiObject("Badge");
    platform::GameObject& text = platform::ui::CreateUiObject("Label", &badge.transform());
    label = &text.AddComponent<platform::ui::Text>();
    return badge.AddComponent<T>();
  }
};

struct BadgeCase {
  std::string name;
  std::string message;
  bool expectedActive;
  std::string expectedText;
};

class BadgeViewTable : public NotificationBadgesTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeViewTable, ShowsAMessageAndHidesWithout) {
  platform::ui::Text* label = nullptr;
  BadgeView& badge = MakeBadge<BadgeView>(label);
  badge.label = label;
  // Leaves a visible badge with text first, so the empty message has something to undo: the old
  // text must go and the object must turn inactive.
  badge.Show("old");

  badge.Show(GetParam().message);

  EXPECT_EQ(badge.gameObject().activeSelf(), GetParam().expectedActive);
  EXPECT_EQ(label->text(), GetParam().expectedText);
}

// The case name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Messages, BadgeViewTable,
                         ::testing::Values(BadgeCase{"Message", "New!", true, "New!"},
                                           BadgeCase{"EmptyMessageHides", "", false, ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(NotificationBadgesTest, HideEmptiesTheLabelAndDeactivates) {
  platform::ui::Text* label = nullptr;
  BadgeView& badge = MakeBadge<BadgeView>(label);
  badge.label = label;
  badge.Show("3");
  badge.Hide();
  EXPECT_FALSE(badge.gameObject().activeSelf());
  EXPECT_EQ(label->text(), "");
}

TEST_F(NotificationBadgesTest, ADealShowsItsDiscountWithAMinusAndAPercentSign) {
  platform::ui::Text* label = nullptr;
  DealBadgeView& deal = MakeBadge<DealBadgeView>(label);
  deal.discountLabel = label;
  deal.Setup(25);
  EXPECT_EQ(label->text(), "-25%");
}

}  // namespace
}  // namespace hollin
