#pragma once
// A throwaway PostgreSQL cluster for tests: made with initdb in a temporary folder, listening on a
// free loopback port and a socket in that folder, stopped and deleted when the last user lets go.
// PostgreSQL refuses to run as root, so under root the cluster belongs to an unprivileged user.
//
// One cluster serves a whole test program (making one costs a second or two); each test takes a
// database of its own with CreateDatabase, so tests never see each other's rows.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hollin::testing {

class PostgresCluster {
 public:
  // The program's cluster, started on the first call; null when PostgreSQL cannot run here, with the
  // reason in `whyNot` (the binaries missing, initdb or the start failing: see the log it names).
  static std::shared_ptr<PostgresCluster> Shared(std::string* whyNot);

  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;
  ~PostgresCluster();

  int port() const { return port_; }
  const std::filesystem::path& folder() const { return folder_; }
  // "postgresql://USER@127.0.0.1:PORT/DATABASE".
  std::string Uri(const std::string& database) const;
  // A new empty database, named uniquely; its URI.
  std::string CreateDatabase();

  // Runs SQL on a database of the cluster (psql); what it printed, one row a line, columns split by
  // '|'. Throws std::runtime_error when psql fails.
  std::string Query(const std::string& uri, const std::string& sql) const;

  // Kills the server at once (SIGKILL to the postmaster, as a machine losing power would leave the
  // files), then starts it again on the same folder and port; PostgreSQL recovers from its log.
  void Crash();
  void Stop();
  void Start();

 private:
  PostgresCluster() = default;
  static std::unique_ptr<PostgresCluster> Make(std::string* whyNot);
  // Runs a PostgreSQL program as the cluster's user, its output appended to the cluster's log.
  int Run(const std::string& program, const std::vector<std::string>& args,
          const std::filesystem::path& output = {}) const;

  std::filesystem::path binaries_;
  std::filesystem::path folder_;
  std::string runAs_;  // empty: as ourselves
  std::string user_ = "hollin";
  int port_ = 0;
  int databases_ = 0;
  bool running_ = false;
};

}  // namespace hollin::testing
