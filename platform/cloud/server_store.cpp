#include "platform/cloud/server_store.h"

#include <utility>

#include "platform/cloud/postgres_server_store.h"
#include "platform/cloud/sqlite_server_store.h"

namespace platform::cloud {

bool IsPostgresLocation(const std::filesystem::path& location) {
  const std::string& text = location.native();
  return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

std::unique_ptr<ServerStore> MakeServerStore(ServerStore::Options options) {
  if (IsPostgresLocation(options.file)) return std::make_unique<PostgresServerStore>(std::move(options));
  return std::make_unique<SqliteServerStore>(std::move(options));
}

}  // namespace platform::cloud
