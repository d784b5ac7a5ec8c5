/*
 * Shader values are set here through renderer property blocks, global shader state and material
 * instances, and then read back by property ID. Most components follow one path: they take a list
 * of properties, write each into a block and hand the block to their renderers. Whether that block
 * starts from the renderer's old one or from an empty one differs, and the tests check both.
 * Random picks come from RandomUtils::Hash, so the tests can repeat the arithmetic and expect
 * exact entries. Failures show in the log, which is why the number of logged errors is checked
 * next to the values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/configs/color_value.h"
#include "frame/configs/color_values.h"
#include "frame/configs/float_values.h"
#include "frame/configs/string_value.h"
#include "frame/utils/random_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/testing/engine_fixture.h"
#include "ui/graphics/projector_properties.h"
#include "ui/graphics/property_block_helper.h"
#include "ui/graphics/set_block_shader_properties.h"
#include "ui/graphics/set_global_shader_properties.h"
#include "ui/graphics/set_material_property_block.h"
#include "ui/graphics/set_random_property_block.h"
#include "ui/graphics/tween_renderer_property.h"

namespace hollin {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;
using platform::Vector4;
using platform::render::MaterialPropertyBlock;
using platform::render::MeshRenderer;
using platform::render::Shader;
using Property = PropertyBlockHelper::Property;

int Id(const char* name) {
  return Shader::PropertyToID(name);
}

// Global shader values and keywords are static, so they are reset before and after each test. The
// fixture also owns the list of floats that the pick tests choose from.
class ShaderPropertiesTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Shader::ResetGlobals();
    // Seven entries whose values are their indices, so a value read back is the index picked.
    for (int i = 0; i < 7; ++i) indices.values.push_back(static_cast<float>(i));
  }
  void TearDown() override {
    Shader::ResetGlobals();
    EngineFixture::TearDown();
  }

  // The property points at the fixture's own list, so it is valid as long as the test runs. A test
  // can break a single field of the result to get a faulty case.
  Property Floats(int32_t hashOffset = 0) const {
    Property property;
    property.type = Property::Types::Floats;
    property.floatValues = &indices;
    property.propertyName = "_Pick";
    property.hashOffset = hashOffset;
    return property;
  }

  // Each call fills a fresh block, so the array holds nothing from an earlier pick. A failed
  // SetValue is recorded, but the helper still returns whatever the block has.
  static std::vector<float> Picks(const Property& property, int count, uint32_t seed) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(property.SetValue(block, count, seed));
    return block.GetFloatArray(Id("_Pick"));
  }

  MeshRenderer& Renderer(const char* name = "Drawn", platform::Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<platform::render::MeshFilter>();
    return object.AddComponent<MeshRenderer>();
  }

  FloatValues indices;
};

TEST_F(ShaderPropertiesTest, HashedPicksAreStableDifferByOffsetAndReadTheHashAsUnsigned) {
  EXPECT_EQ(Picks(Floats(), 16, 1234), Picks(Floats(), 16, 1234));
  // An offset shifts the sequence: with offset 5, element 0 picks what element 5 picks with no
  // offset. Two properties with the same seed can thus differ.
  EXPECT_NE(Picks(Floats(), 16, 1234), Picks(Floats(5), 16, 1234));
  const std::vector<float> picks = Picks(Floats(5), 16, 1234);
  for (uint32_t i = 0; i < 16; ++i) {
    // Element i picks the entry Hash(seed + i + offset) % 7. For i = 3 that is Hash(1234 + 3 + 5)
    // = Hash(1242), reduced to one of the seven indices.
    EXPECT_EQ(picks[i], static_cast<float>(RandomUtils::Hash(1234 + i + 5) % 7)) << i;
  }

  // A seed whose hash is above 2^31 and whose signed remainder would pick another entry.
  uint32_t seed = 0;
  // For a hash of 2147483648 the unsigned remainder is 2, but as int32_t the number is negative
  // and its remainder is -2. The loop looks for a seed where the two differ, so a signed pick
  // cannot pass by luck.
  while (RandomUtils::Hash(seed) < 0x80000000u || static_cast<int32_t>(RandomUtils::Hash(seed)) % 7 ==
                                                      static_cast<int32_t>(RandomUtils::Hash(seed) % 7)) {
    ++seed;
  }
  EXPECT_EQ(Picks(Floats(), 1, seed).front(), static_cast<float>(RandomUtils::Hash(seed) % 7));

  // The hash form sums in 64 bits: 1 + (2^32 - 1) = 2^32, which is 4 mod 7 (32 bits would give 0).
  MaterialPropertyBlock block;
  // The second hash does not come near the limit: 3 + 1 = 4. Both elements therefore land on entry
  // 4, and the array has one element for each hash passed in.
  const std::vector<uint32_t> hashes{0xFFFFFFFFu, 3};
  ASSERT_TRUE(Floats(1).SetValue(block, hashes));
  EXPECT_EQ(block.GetFloatArray(Id("_Pick")), (std::vector<float>{4, 4}));
}

TEST_F(ShaderPropertiesTest, APropertyReadsItsTypeByNameOrNumber) {
  // Both spellings must give the same property. The offset is negative to show that it is read as
  // a signed number.
  for (const char* text : {R"({"type": "Floats", "propertyName": "_Pick", "hashOffset": -3})",
                           R"({"type": 2, "propertyName": "_Pick", "hashOffset": -3})"}) {
    const auto property = platform::json::FromJson<Property>(text);
    EXPECT_EQ(property.type, Property::Types::Floats);
    EXPECT_TRUE(property.IsArrayProperty());
    EXPECT_EQ(property.hashOffset, -3);
  }
}

TEST_F(ShaderPropertiesTest, OneColourAlwaysYieldsItInLinearSpace) {
  ColorValues one;
  // With a single entry each element must pick index 0, whatever its hash. The alpha of 0.5
  // differs from the other channels, so a mix-up would show.
  one.values = {Color(0.5f, 0.25f, 1, 0.5f)};
  Property property;
  property.type = Property::Types::Colors;
  property.colorValues = &one;
  property.propertyName = "_Tint";
  MaterialPropertyBlock block;
  ASSERT_TRUE(property.SetValue(block, 5, 99));
  const Color linear = one.values.front().linear();
  // The colours go into the block as plain vectors, so they have to be converted to linear space
  // beforehand. Alpha is not converted and stays 0.5.
  EXPECT_EQ(block.GetVectorArray(Id("_Tint")),
            std::vector<Vector4>(5, Vector4(linear.r, linear.g, linear.b, 0.5f)));
}

TEST_F(ShaderPropertiesTest, AMissingOrEmptyListOrAnUnknownTypeLogsAndSetsNothing) {
  struct Case {
    const char* name;
    Property property;
  };
  FloatValues empty;
  // Each faulty property is a good one with a single thing changed, so an error can be traced to
  // that change.
  Property emptyList = Floats();
  emptyList.floatValues = &empty;
  Property noList = Floats();
  noList.floatValues = nullptr;
  Property noValue = Floats();
  // The type asks for a single colour, but only the float list was set, so there is no value to
  // read.
  noValue.type = Property::Types::Color;
  Property unknown = Floats();
  // A number outside the named types can arrive through JSON, where the type may be given as a
  // number.
  unknown.type = static_cast<Property::Types>(9);
  for (const Case& c : {Case{"empty list", emptyList}, Case{"no list", noList}, Case{"no colour", noValue},
                        Case{"unknown type", unknown}}) {
    SCOPED_TRACE(c.name);
    ClearLogs();
    MaterialPropertyBlock block;
    // The last argument names the owner in the log, so a message can be traced to the object whose
    // property is faulty.
    EXPECT_FALSE(c.property.SetValue(block, 3, 1, "TownTiles"));
    // A false result means that the block was left untouched, so the caller can go on with its
    // other properties.
    EXPECT_TRUE(block.isEmpty());
    ASSERT_EQ(loggedErrors().size(), 1u);
    EXPECT_NE(loggedErrors().front().find("TownTiles: property '_Pick'"), std::string::npos);
  }
  // A single-value type has no hash form.
  MaterialPropertyBlock block;
  Property single = Floats();
  single.type = Property::Types::Float;
  EXPECT_FALSE(single.SetValue(block, std::vector<uint32_t>{1}));
  EXPECT_TRUE(block.isEmpty());
}

TEST_F(ShaderPropertiesTest, ARandomBlockIsSeededByTheRendererAndKeepsOtherOverrides) {
  MeshRenderer& renderer = Renderer();
  MaterialPropertyBlock existing;
  existing.SetFloat("_Kept", 3);
  renderer.SetPropertyBlock(&existing);
  // The component sits on its own object and reaches the renderer through its list. The list is
  // filled before the Step whose frame applies it.
  SetRandomPropertyBlock& component = GameObject::Create("Variation").AddComponent<SetRandomPropertyBlock>();
  component.properties = {Floats(2)};
  component.renderers = {&renderer};
  Step();

  MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  // The instance ID is hashed before it is used as a seed. With raw IDs, element 1 of renderer 10
  // and element 0 of renderer 11 would share the seed 11 and always pick the same entry.
  const uint32_t seed = RandomUtils::Hash(static_cast<uint32_t>(renderer.GetInstanceID()));
  EXPECT_EQ(block.GetFloatArray(Id("_Pick")),
            (std::vector<float>{static_cast<float>(RandomUtils::Hash(seed + 2) % 7)}));
  // The override set earlier survives, so the component must read the renderer's block first and
  // add to it.
  EXPECT_FLOAT_EQ(block.GetFloat(Id("_Kept")), 3);

  // A renderer gone from the list logs and the others still apply.
  MeshRenderer& other = Renderer("Other");
  component.renderers.push_back(&other);
  // The destroyed renderer's entry stays in the list ahead of the other one, so Apply meets it
  // first and must carry on after logging. The reference renderer must not be used from here on.
  platform::Object::DestroyImmediate(&renderer.gameObject());
  component.Apply();
  EXPECT_TRUE(other.HasPropertyBlock());
  EXPECT_EQ(loggedErrors().size(), 1u);
}

TEST_F(ShaderPropertiesTest, OneMaterialColourDrawsNoRandomNumberAndSeveralArePickedPerRenderer) {
  ColorValues colors;
  colors.values = {Color::red()};
  StringValue property;
  property.value = "_BaseColor";
  MeshRenderer& first = Renderer("First");
  MeshRenderer& second = Renderer("Second");
  MaterialPropertyBlock stale;
  // This component replaces the block instead of adding to it, unlike the random one above, so the
  // old float has to be gone afterwards.
  stale.SetFloat("_Old", 1);
  first.SetPropertyBlock(&stale);
  auto& component = GameObject::Create("Colours").AddComponent<SetMaterialPropertyBlock>();
  component.targets = {&first, &second};
  component.colors = &colors;
  component.propertyName = &property;

  // The same seed gives the same sequence. If Call had drawn a number, the value read after it
  // would be the second of the sequence and would differ from the first one read after reseeding.
  platform::Random::InitState(7);
  component.Call();
  const float next = platform::Random::value();
  platform::Random::InitState(7);
  EXPECT_EQ(platform::Random::value(), next);  // no draw happened
  MaterialPropertyBlock block;
  first.GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor(Id("_BaseColor")), Color::red());
  EXPECT_FALSE(block.HasProperty(Id("_Old")));  // a fresh block replaces the old

  // The component refers to the list and does not copy it, so the new colours count from the next
  // Call on.
  colors.values = {Color::green(), Color::blue()};
  // The pick is random, so the test repeats it and asks only that each result comes from the list.
  // It does not demand that both colours turn up.
  for (int round = 0; round < 8; ++round) {
    component.Call();
    second.GetPropertyBlock(block);
    const Color picked = block.GetColor(Id("_BaseColor"));
    EXPECT_TRUE(picked == Color::green() || picked == Color::blue());
  }
}

// Counts how often the base class runs Call, which depends on the bits set in states.
class CallCounter : public BehaviourStateBase {
 public:
  int calls = 0;
  void Call() override { ++calls; }
};

TEST_F(ShaderPropertiesTest, StateFlagsPickCreationStartAndEachEnable) {
  struct Case {
    uint8_t states;
    int afterStart;
    int afterReEnable;
  };
  // Only enabling happens more than once. With all three flags the counter stands at 3 after the
  // first frame, and re-enabling adds one more to make 4; creation and start do not repeat.
  for (const Case& c :
       {Case{BehaviourStateBase::None, 0, 0}, Case{BehaviourStateBase::OnCreation, 1, 1},
        Case{BehaviourStateBase::OnStart, 1, 1}, Case{BehaviourStateBase::OnEnabled, 1, 2},
        Case{BehaviourStateBase::OnCreation | BehaviourStateBase::OnStart | BehaviourStateBase::OnEnabled, 3,
             4}}) {
    SCOPED_TRACE(static_cast<int>(c.states));
    GameObject& object = GameObject::Create("Counter");
    // The flags must be set before the object wakes, since creation and the first enable happen
    // then and would otherwise go by the default flags.
    object.SetActive(false);
    auto& counter = object.AddComponent<CallCounter>();
    counter.states = c.states;
    object.SetActive(true);
    Step();
    EXPECT_EQ(counter.calls, c.afterStart);
    counter.set_enabled(false);
    counter.set_enabled(true);
    // This frame gives a start that wrongly ran again the chance to show up in the count.
    Step();
    EXPECT_EQ(counter.calls, c.afterReEnable);
  }
}

// Works for both the block and the global property type, as each has a type and a propertyID; the
// caller then sets the value field that belongs to the type.
template <class P>
P Entry(BasePropertyType type, const char* id) {
  P property;
  property.type = type;
  property.propertyID = id;
  return property;
}

TEST_F(ShaderPropertiesTest, AKeywordFailsInABlockButSwitchesTheGlobalKeyword) {
  using Block = SetBlockShaderProperties::ShaderBlockProperty;
  auto tint = Entry<Block>(BasePropertyType::Color, "_Tint");
  tint.colorValue = Color::yellow();
  auto glow = Entry<Block>(BasePropertyType::Int, "_Glow");
  glow.integerValue = 3;
  auto keyword = Entry<Block>(BasePropertyType::Keyword, "_CURVED");
  keyword.keywordState = true;

  // Children are reached even when inactive; their own overrides stay.
  GameObject& root = GameObject::Create("Sign");
  MeshRenderer& child = Renderer("Child", &root.transform());
  child.gameObject().SetActive(false);
  MaterialPropertyBlock existing;
  existing.SetFloat("_Kept", 1);
  child.SetPropertyBlock(&existing);
  auto& block = root.AddComponent<SetBlockShaderProperties>();
  // The keyword stands before the integer, so reading _Glow back shows that a failed entry does
  // not stop the rest. The entry with an empty ID is skipped without a message, which is why just
  // one error is expected.
  block.properties = {tint, keyword, glow, Entry<Block>(BasePropertyType::Float, "")};
  block.Apply();
  MaterialPropertyBlock read;
  child.GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor(Id("_Tint")), Color::yellow());
  EXPECT_EQ(read.GetInt(Id("_Glow")), 3);
  EXPECT_FLOAT_EQ(read.GetFloat(Id("_Kept")), 1);
  EXPECT_FALSE(read.HasProperty(Id("_CURVED")));
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors().front().find("SetBlockShaderProperties: property '_CURVED' of type Keyword"),
            std::string::npos);
  // The block component must not fall back on switching the keyword globally, since that would
  // affect every renderer.
  EXPECT_FALSE(Shader::IsKeywordEnabled("_CURVED"));

  using Global = SetGlobalShaderProperties::ShaderGlobalProperty;
  auto on = Entry<Global>(BasePropertyType::Keyword, "_CURVED");
  on.keywordState = true;
  auto fog = Entry<Global>(BasePropertyType::Vector, "_Fog");
  fog.vectorValue = {1, 2, 3, 4};
  GameObject& settings = GameObject::Create("Globals");
  // The component applies its list when it is enabled, so the list must be filled while the object
  // is still inactive.
  settings.SetActive(false);
  auto& globals = settings.AddComponent<SetGlobalShaderProperties>();
  globals.properties = {on, fog};
  settings.SetActive(true);  // applied on enable
  EXPECT_TRUE(Shader::IsKeywordEnabled("_CURVED"));
  EXPECT_EQ(Shader::GetGlobalVector("_Fog"), Vector4(1, 2, 3, 4));
  // Changing an entry has no effect by itself; Apply passes the new state on and must also be able
  // to switch a keyword off.
  globals.properties.front().keywordState = false;
  globals.Apply();
  EXPECT_FALSE(Shader::IsKeywordEnabled("_CURVED"));
  // The one error is the keyword refused by the block above; the global component has added none.
  EXPECT_EQ(loggedErrors().size(), 1u);
}

TEST_F(ShaderPropertiesTest, ABlockTweenRunsFromZeroToOneWhateverValueHoldsAndResetEmptiesTheBlock) {
  MeshRenderer& renderer = Renderer();
  auto& tween = renderer.gameObject().AddComponent<TweenRendererProperty>();
  tween.usePropertyBlock = true;
  tween.type = TweenRendererProperty::Types::Float;
  // With a property block this value must not act as the end point: the tween still goes from 0 to
  // 1, so halfway reads 0.5 and not 2.5.
  tween.value = 5;
  tween.propertyName = "_Dissolve";
  tween.duration = 1;
  tween.InvokeTween();
  MaterialPropertyBlock block;
  // Two frames of 0.25 s are half of the duration of one second.
  Step(2, 0.25);
  renderer.GetPropertyBlock(block);
  EXPECT_NEAR(block.GetFloat(Id("_Dissolve")), 0.5f, 1e-4f);
  // Now 1.25 s have passed, more than the duration, so the value must stop at exactly 1 and the
  // tween must have ended.
  Step(3, 0.25);
  renderer.GetPropertyBlock(block);
  EXPECT_FLOAT_EQ(block.GetFloat(Id("_Dissolve")), 1);
  EXPECT_FALSE(tween.isTweening());

  // A colour runs from resetColor to color.
  tween.type = TweenRendererProperty::Types::Color;
  tween.propertyName = "_Color";
  tween.resetColor = Color::black();
  tween.color = Color(1, 0, 0, 1);
  tween.InvokeTween(true);
  // Red goes from 0 in resetColor to 1 in color, so halfway it is 0.5.
  Step(2, 0.25);
  renderer.GetPropertyBlock(block);
  EXPECT_NEAR(block.GetColor(Id("_Color")).r, 0.5f, 1e-4f);

  tween.ResetTween();
  EXPECT_FALSE(tween.isTweening());
  EXPECT_FALSE(renderer.HasPropertyBlock());
  // A tween that was still alive after the reset would write the block again during these frames.
  Step(4, 0.25);
  EXPECT_FALSE(renderer.HasPropertyBlock());
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(ShaderPropertiesTest, WithoutABlockTheMaterialInstanceTweensAndTheSharedMaterialStays) {
  // The renderer refers to this material by address. Other renderers could share it, so the tween
  // must change only the instance that material() returns.
  platform::render::Material shared;
  shared.SetColor("_Color", Color::black());
  MeshRenderer& renderer = Renderer();
  renderer.sharedMaterial = &shared;
  GameObject& driver = GameObject::Create("Driver");
  auto& tween = driver.AddComponent<TweenRendererProperty>();
  // The driver has no renderer of its own, so the tween has to be told to use the target's.
  tween.useTargetRenderer = true;
  tween.targetRenderer = &renderer;
  tween.duration = 1;
  tween.color = Color(0, 1, 0, 1);
  tween.InvokeTween();
  Step(2, 0.25);
  // The instance starts with the shared material's black, and green is halfway to 1.
  EXPECT_NEAR(renderer.material()->GetColor("_Color").g, 0.5f, 1e-4f);
  EXPECT_EQ(shared.GetColor("_Color"), Color::black());
  tween.resetColor = Color::blue();
  tween.ResetTween();
  // These frames bring the time to a full second, where a tween still running would have left the
  // instance green instead of blue.
  Step(2, 0.25);
  EXPECT_EQ(renderer.material()->GetColor("_Color"), Color::blue());
  EXPECT_EQ(shared.GetColor("_Color"), Color::black());

  // No renderer to tween: logged, nothing runs.
  tween.targetRenderer = nullptr;
  tween.InvokeTween();
  EXPECT_FALSE(tween.isTweening());
  // Without useTargetRenderer the tween looks on its own object, which has no renderer here. This
  // and the null target above make the two errors counted below.
  auto& alone = GameObject::Create("Alone").AddComponent<TweenRendererProperty>();
  alone.InvokeTween();
  EXPECT_FALSE(alone.isTweening());
  EXPECT_EQ(loggedErrors().size(), 2u);
}

TEST_F(ShaderPropertiesTest, TheProjectorMatrixMapsItsFourCornersOntoTheUnitSquare) {
  GameObject& projector = GameObject::Create("Decal");
  platform::Transform& t = projector.transform();
  // Position, two angles and unequal scales are all used at once, so a matrix that missed or
  // misplaced one of them would move the corners.
  t.SetPositionAndRotation({5, 2, -1}, platform::Quaternion::Euler({0, 30, 10}));
  t.set_localScale({4, 2, 1});
  MeshRenderer& renderer = Renderer();
  auto& properties = projector.AddComponent<ProjectorProperties>();
  properties.meshRenderers = {&renderer};
  properties.weightsOverride = true;
  properties.maskGreen = 1;
  Step();

  MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  const platform::Matrix4x4 matrix = block.GetMatrix(Id("_ProjectorMatrix"));
  // The scale turns the unit directions into the edges of the projected area, 4 wide and 2 high.
  const Vector3 right = t.right() * 4;
  const Vector3 up = t.up() * 2;
  // The top left corner is the origin of the unit square. From there u grows to the right and v
  // grows downwards, so going down by up leads to (0, 1).
  const Vector3 topLeft = t.position() - right * 0.5f + up * 0.5f;
  struct Corner {
    Vector3 world;
    float u, v;
  };
  for (const Corner& c : {Corner{topLeft, 0, 0}, Corner{topLeft + right, 1, 0}, Corner{topLeft - up, 0, 1},
                          Corner{topLeft + right - up, 1, 1}}) {
    const Vector3 square = matrix.MultiplyPoint3x4(c.world);
    EXPECT_NEAR(square.x, c.u, 1e-4f);
    EXPECT_NEAR(square.y, c.v, 1e-4f);
    // The corners lie in the projector's own plane, where depth is 0.
    EXPECT_NEAR(square.z, 0, 1e-4f);
  }
  // Only the green mask was set, so the other three weights stay 0.
  EXPECT_EQ(block.GetVector(Id("_ProjectorWeights")), Vector4(0, 1, 0, 0));
  // No map was given, so the property is left out of the block and the material's own texture
  // remains in effect.
  EXPECT_FALSE(block.HasProperty(Id("_ProjectorMap")));
}

}  // namespace
}  // namespace hollin
