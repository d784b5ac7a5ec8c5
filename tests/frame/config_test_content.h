/*
 * Supplies small config record types and a fixture that turns in-memory assets into JSON files on
 * disk. SetUp registers the types by name and points the content root at a folder under the data
 * directory. A test then calls WriteCollection for the asset files and their index, and
 * ConfigsCollection::Reload to read them. TearDown clears the root before it reloads, so the
 * process-wide collection does not keep this test's assets.
 */
#pragma once
// Config classes and a throwaway content folder for the config tests: each test writes the
// collection it needs and loads it.

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/configs/frame_config_types.h"
#include "frame/configs/i_disposable_config.h"
#include "frame/configs/i_dynamically_overridable_config.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "platform/engine/scriptable_object.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {

class TestConfig : public platform::ScriptableObject {
 public:
  int amount = 1;
  std::string label = "default";
  PLATFORM_RECORD(TestConfig, amount, label)
};

// The record list names the inherited amount and label again beside extra.
class DerivedTestConfig : public TestConfig {
 public:
  int extra = 0;
  PLATFORM_RECORD(DerivedTestConfig, amount, label, extra)
};

class TunableConfig : public platform::ScriptableObject, public IDynamicallyOverridableConfig {
 public:
  int amount = 1;
  std::string label = "default";
  std::vector<int> steps;
  PLATFORM_RECORD(TunableConfig, amount, label, steps)
};

class MissingConfig : public platform::ScriptableObject {
 public:
  int amount = 0;
  PLATFORM_RECORD(MissingConfig, amount)
};

class DisposableConfig : public platform::ScriptableObject, public IDisposableConfig {
 public:
  int amount = 0;
  PLATFORM_RECORD(DisposableConfig, amount)
  void Dispose() override { ++disposed; }
  // Shared by all instances and not reset by the fixture, so the count carries over between tests
  // in one process.
  static inline int disposed = 0;
};

class ConfigContentFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    FrameConfigTypes::Register();
    platform::ConfigsCollection::RegisterType<TestConfig>("TestConfig");
    platform::ConfigsCollection::RegisterType<DerivedTestConfig>("DerivedTestConfig");
    platform::ConfigsCollection::RegisterType<TunableConfig>("TunableConfig");
    platform::ConfigsCollection::RegisterType<MissingConfig>("MissingConfig");
    platform::ConfigsCollection::RegisterType<DisposableConfig>("DisposableConfig");
    content_ = dataDir() / "test_content";
    // Write opens files but creates no folders, so "configs" has to exist before the first asset
    // is written.
    std::filesystem::create_directories(content_ / "configs");
    platform::ContentRoot::SetPath(content_);
  }

  void TearDown() override {
    GameServicesFixture::TearDown();
    platform::ContentRoot::SetPath({});
    // Later tests in this program must not see this test's collection.
    try {
      platform::ConfigsCollection::Reload();
    } catch (const std::exception&) {
    }
  }

  // type is one of the names registered in SetUp. name is also the file stem, so two assets with
  // the same name would share one file.
  struct Asset {
    std::string type;
    std::string name;
    std::string json;
  };

  // Writes the collection and one file per asset, then loads it.
  void WriteCollection(const std::vector<Asset>& assets) {
    platform::json::Value list = platform::json::Value::array();
    for (const Asset& asset : assets) {
      const std::string file = asset.name + ".json";
      // An asset named "VideoSprite" is listed with file "VideoSprite.json" and written to
      // configs/VideoSprite.json.
      list.push_back({{"type", asset.type}, {"name", asset.name}, {"file", file}});
      Write("configs/" + file, asset.json);
    }
    Write("configs/collection.json", list.dump(2));
  }

  void Write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk when Write
    // returns. Binary mode keeps line ends as given.
    std::ofstream(content_ / relative, std::ios::binary) << text;
  }

  std::filesystem::path content_;
};

}  // namespace hollin::testing
