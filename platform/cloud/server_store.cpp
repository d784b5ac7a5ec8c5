#include "platform/cloud/server_store.h"

#include <utility>

#include "platform/cloud/postgres_server_store.h"
#include "platform/cloud/sqlite_server_store.h"

namespace platform::cloud {

bool IsPostgresLocation(const std::filesystem::path& location) {
  const std::string& text = location.native();
  return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

std::string DescribeLocation(const std::filesystem::path& location) {
  std::string text = location.string();
  if (!IsPostgresLocation(location)) return text;
  // "scheme://user:password@host/...": the password runs from the first ':' after the scheme to the
  // last '@' before the path.
  const std::size_t start = text.find("://") + 3;
  const std::size_t end = text.find_first_of("/?", start);
  const std::size_t at = text.rfind('@', end == std::string::npos ? std::string::npos : end);
  if (at == std::string::npos || at < start) return text;
  const std::size_t colon = text.find(':', start);
  if (colon == std::string::npos || colon > at) return text;
  return text.replace(colon + 1, at - colon - 1, "***");
}

std::unique_ptr<ServerStore> MakeServerStore(ServerStore::Options options) {
  if (IsPostgresLocation(options.file)) return std::make_unique<PostgresServerStore>(std::move(options));
  return std::make_unique<SqliteServerStore>(std::move(options));
}

}  // namespace platform::cloud
