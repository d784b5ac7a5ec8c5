// Labels bound to a key: the text at once, language changes followed, the layout rebuilt a frame later,
// and a link without a key logged and left inert.

#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/canvas.h"
#include "platform/canvas/layout_interfaces.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_component.h"
#include "tests/ui/localization_fixture.h"
#include "ui/localization/label_extensions.h"
#include "ui/localization/localized_text_link.h"
#include "ui/localization/update_language_command.h"

namespace hollin {
namespace {

using platform::GameObject;
using platform::ui::RectTransform;
using platform::ui::Text;

// A layout root that only lays out when something marks it.
class CountingLayout final : public platform::SceneComponent, public platform::ui::ILayoutGroup {
 public:
  // One layout runs a horizontal and a vertical pass; counting in one of them makes each rebuild
  // add exactly 1.
  void SetLayoutHorizontal() override { ++layouts; }
  void SetLayoutVertical() override {}
  int layouts = 0;
};

// A started service, a canvas root with the counting layout and a text label below it. The objects
// belong to the scene; the pointers here just refer to them.
class LocalizedLabel : public testing::LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // The tables are replaced before Start reads them, so these two keys are all that English and
    // German hold in these tests.
    WriteTable(Languages::English, {{"title", "Title"}, {"score", "Score {0}"}});
    WriteTable(Languages::German, {{"title", "Titel"}, {"score", "Punkte {0}"}});
    service_ = &Start();
    GameObject& root = GameObject::CreateWithTransform<RectTransform>("Panel");
    root.AddComponent<platform::ui::Canvas>();
    layout_ = &root.AddComponent<CountingLayout>();
    label_ =
        &GameObject::CreateWithTransform<RectTransform>("Caption", &root.transform()).AddComponent<Text>();
    // Lets the new objects start and the first layout happen, so that it is not mistaken for one
    // caused by a test.
    Step(2);
  }

  LocalizationService* service_ = nullptr;
  CountingLayout* layout_ = nullptr;
  Text* label_ = nullptr;
};

TEST_F(LocalizedLabel, ShowsTheTextAtOnceAndFollowsLanguageChanges) {
  LabelExtensions::Localized(*label_, "score", {"12"});
  // Checked before a frame has run: the text is set in the call itself and does not wait for the
  // link's start.
  EXPECT_EQ(label_->text(), "Score 12");
  // The frame lets the link start before the language changes. It keeps the value "12" and formats
  // it again with the German pattern.
  Step();

  UpdateLanguageCommand(Languages::German).Execute();
  EXPECT_EQ(label_->text(), "Punkte 12");
}

TEST_F(LocalizedLabel, LocalizedAgainReusesTheLinkAndSubscribesOnce) {
  LocalizedTextLink& first = LabelExtensions::Localized(*label_, "title");
  Step();
  LocalizedTextLink& second = LabelExtensions::Localized(*label_, "score", {"3"});
  // The third setup goes straight to the link, the second through the helper. Neither may add a
  // component or a second handler, which would refresh the label twice per change.
  first.Setup("score", {"4"});
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(label_->gameObject().GetComponents<LocalizedTextLink>().size(), 1u);
  EXPECT_EQ(service_->OnLanguageChanged.size(), 1u);
}

TEST_F(LocalizedLabel, RefreshMarksTheLayoutAFrameLater) {
  LocalizedTextLink& link = LabelExtensions::Localized(*label_, "title");
  Step(3);
  const int before = layout_->layouts;
  Step(3);
  // Three idle frames must add no layout; otherwise the single rebuild counted below could not be
  // put down to Refresh.
  ASSERT_EQ(layout_->layouts, before) << "nothing else lays the root out";

  link.Refresh();
  link.Refresh();
  // Refresh itself lays nothing out, so the count is still unchanged within the same frame.
  EXPECT_EQ(layout_->layouts, before);
  Step(3);
  EXPECT_EQ(layout_->layouts, before + 1) << "one rebuild for refreshes in one frame";
}

TEST_F(LocalizedLabel, ALinkStartingWithoutAKeyIsLoggedAndFollowsNothing) {
  // Adding the component directly skips the helper that supplies a key. The error appears once the
  // link starts in the next frame and ends with the game object's name, "Caption".
  LocalizedTextLink& link = label_->gameObject().AddComponent<LocalizedTextLink>();
  link.label = label_;
  Step();
  EXPECT_EQ(ErrorsContaining("Label cant be null"), std::vector<std::string>{"Label cant be null Caption"});
  EXPECT_TRUE(service_->OnLanguageChanged.empty());
}

TEST_F(LocalizedLabel, SetupAfterAKeylessStartFollowsChanges) {
  LocalizedTextLink& link = label_->gameObject().AddComponent<LocalizedTextLink>();
  Step();
  // The start has already passed without a key, so Setup has to subscribe by itself. The test
  // assigns no label, yet the text on the same object changes.
  link.Setup("title");
  UpdateLanguageCommand(Languages::German).Execute();
  EXPECT_EQ(label_->text(), "Titel");
}

TEST_F(LocalizedLabel, ADestroyedLabelIsNoLongerToldOfChanges) {
  LabelExtensions::Localized(*label_, "title");
  Step();
  // The subscription is checked after a frame, which gives the destruction time to take effect.
  platform::Object::Destroy(&label_->gameObject());
  Step();
  EXPECT_TRUE(service_->OnLanguageChanged.empty());
  // Nothing is compared here: a handler left behind would be called on the destroyed link.
  UpdateLanguageCommand(Languages::German).Execute();
}

}  // namespace
}  // namespace hollin
