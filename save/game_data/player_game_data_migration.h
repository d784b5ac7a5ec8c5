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

  // Valentine items are recognised by their template id: the seasonal families' ids all start with one
  // of these prefixes.
  static constexpr const char* VALENTINE_TEMPLATE_ID_PREFIXES[] = {"valentine_"};

  static void MigrateFrom5To6(platform::json::Value& document);
  // Also takes the valentine items off every saved board and item queue (the legacy stash included).
  static void MigrateFrom6To7(platform::json::Value& document);
};

}  // namespace hollin
