#pragma once
// Brings an older save document up to the current version, one small step per version.

#include "platform/engine/json_fwd.h"

namespace hollin {

class PlayerGameDataMigration {
 public:
  // The oldest version a step exists for; older documents cannot be read.
  static constexpr int OLDEST_MIGRATABLE_VERSION = 5;

  // Migrates the document in place to GameData::CURRENT_VERSION; false (document untouched in part) when
  // its version is too old to migrate.
  static bool Migrate(platform::json::Value& document);

  static void MigrateFrom5To6(platform::json::Value& document);
  static void MigrateFrom6To7(platform::json::Value& document);
};

}  // namespace hollin
