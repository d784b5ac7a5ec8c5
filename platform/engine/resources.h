#pragma once
// Assets under content/resources by path without extension:
//   Resources::Load<TextAsset>("data/initial_inventories/main")  reads main.json, else main.txt
//   Resources::LoadAll<UIStateConfig>("UIStates")                every .json below the folder
// A config class (registered with ConfigsCollection::RegisterType) is read from its .json file like a
// collection entry. Loaded assets are kept for the run (config resources until the configs collection
// reloads); loading a path again gives the same object.
// Paths may come from remote values: a path that could leave the resources folder ("..", absolute,
// backslashes) gives null (or nothing) and a logged error. A missing file gives null. Malformed
// config files throw with the file and field path.

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/scriptable_object.h"
#include "platform/engine/text_asset.h"

namespace platform {

namespace detail {
// Drops the config resources loaded so far: their references point into the configs collection,
// which is being replaced.
void ForgetConfigResources();
}  // namespace detail

class Resources {
 public:
  template <class T>
  static T* Load(std::string_view path) {
    return static_cast<T*>(LoadObject(path, KindOf<T>(), typeid(T)));
  }

  // Starts reading and parsing a folder of configs on a worker, for the LoadAll of that folder that
  // comes later in the start; that call still makes the records, in order, and reports what failed as
  // if it had read the files itself. A folder whose list of files changed in between, or one of whose
  // files did, is read again.
  static void ReadAheadConfigs(std::string_view folder);
  // The same for the one config file a later Load of `path` reads.
  static void ReadAheadConfig(std::string_view path);

  // In path order, subfolders included.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> result;
    for (Object* object : LoadAllObjects(folder, KindOf<T>(), typeid(T)))
      result.push_back(static_cast<T*>(object));
    return result;
  }

 private:
  enum class Kind { Text, Config };

  template <class T>
  static constexpr Kind KindOf() {
    static_assert(std::is_same_v<T, TextAsset> || std::is_base_of_v<ScriptableObject, T>,
                  "resources are text assets or config classes");
    return std::is_same_v<T, TextAsset> ? Kind::Text : Kind::Config;
  }

  static Object* LoadObject(std::string_view path, Kind kind, std::type_index type);
  static std::vector<Object*> LoadAllObjects(std::string_view folder, Kind kind, std::type_index type);
};

}  // namespace platform
