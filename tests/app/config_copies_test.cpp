// Each shipped config's copy (the one every reader of the asset gets) holds what a JSON copy of the
// asset holds, for every config type the game registers.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/scriptable_object.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

using ConfigCopiesTest = testing::GameBootFixture;

TEST_F(ConfigCopiesTest, EveryShippedConfigCopiesAsItsJsonDoes) {
  const auto& assets = platform::ConfigsCollection::Get().All();
  ASSERT_FALSE(assets.empty());
  for (const platform::ScriptableObject* asset : assets) {
    SCOPED_TRACE(std::string(asset->typeName()) + " '" + asset->name() + "'");
    const auto* type = platform::detail::FindScriptableObjectType(asset->typeName());
    ASSERT_NE(type, nullptr);
    std::unique_ptr<platform::ScriptableObject> throughJson = type->create();
    type->read(type->write(*asset), *throughJson);

    std::unique_ptr<platform::ScriptableObject> copy = asset->Clone();
    EXPECT_EQ(typeid(*copy), typeid(*asset));
    EXPECT_EQ(copy->name(), asset->name());
    EXPECT_EQ(copy->ToValue().dump(), throughJson->ToValue().dump());
  }
}

}  // namespace
}  // namespace hollin
