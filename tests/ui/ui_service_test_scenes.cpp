// The test scenes of the UI service's tests, registered once for the program.

#include <stdexcept>

#include "tests/ui/ui_service_fixture.h"

namespace hollin::testing {
namespace {

void BuildBrokenScene(platform::Scene& /*scene*/) {
  throw std::runtime_error("the broken scene does not build");
}

PLATFORM_SCENE("UiHud", &BuildUiTestScene<UiHudView>);
PLATFORM_SCENE("UiWorld", &BuildUiTestScene<UiWorldView>);
PLATFORM_SCENE("UiPopup", &BuildUiTestScene<UiPopupView>);
PLATFORM_SCENE("UiConflict", &BuildUiTestScene<UiConflictView>);
PLATFORM_SCENE("UiInfo", &BuildUiTestScene<UiInfoView>);
PLATFORM_SCENE("UiShop", &BuildUiTestScene<UiShopView>);
PLATFORM_SCENE("UiBoard", &BuildUiTestScene<UiBoardView>);
PLATFORM_SCENE("UiQuest", &BuildUiTestScene<UiQuestView>);
PLATFORM_SCENE("UiBroken", &BuildBrokenScene);

}  // namespace
}  // namespace hollin::testing
