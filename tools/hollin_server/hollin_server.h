#pragma once
// hollin-server: the backend's server side over HTTP/1.1 (routes in platform/cloud/http_wire.h), on
// the store its configuration names. It keeps nothing of its own between requests, so several servers
// may share one PostgreSQL database behind a load balancer.
//
// The configuration file is a JSON object; paths in it are relative to its folder:
//   "store"             the SQLite file, or a postgresql:// connection URI (required)
//   "seedFile"          remote values for a database made new
//   "host", "port"      where to listen (127.0.0.1 and 8787 by default; port 0 picks a free one)
//   "certificate", "privateKey"   PEM files: serve HTTPS (both or neither)
//   "operatorKey" or "operatorKeyFile"   the operators' secret; without one the operator routes refuse
//   "maxBodyBytes", "threads", "storeConnections", "longPollSeconds", "busyTimeoutMs"   limits
//   "standInIdentityProvider"     the provider-token route, which the desktop game signs in with for
//                       lack of a real identity provider: on by default only on a loopback host
// Without a certificate the server listens only on a loopback address unless started with
// --unencrypted-network. Neither the operator key nor a token, id or document is ever logged.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace hollin::tools {

inline constexpr const char* HOLLIN_SERVER_USAGE =
    "usage: hollin-server --config FILE [--unencrypted-network]\n"
    "  --config FILE            the server's configuration (JSON)\n"
    "  --unencrypted-network    allow a non-loopback host without TLS: the connection is NOT encrypted\n";

struct ServerConfig {
  std::string store;
  std::filesystem::path seedFile;
  std::string host = "127.0.0.1";
  int port = 8787;
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
  std::string operatorKey;
  std::size_t maxBodyBytes = 4 * 1024 * 1024;
  int threads = 32;
  int storeConnections = 8;
  int longPollSeconds = 20;
  int busyTimeoutMs = 5000;
  bool standInIdentityProvider = true;
};

// Throws std::runtime_error naming the file and the member that is wrong.
ServerConfig LoadServerConfig(const std::filesystem::path& file);

class HollinServer {
 public:
  // Throws std::runtime_error when the configuration cannot be served (a non-loopback host without
  // TLS and without `unencryptedNetwork`, a certificate that does not load, a store that does not open).
  HollinServer(ServerConfig config, bool unencryptedNetwork, std::ostream& log);
  ~HollinServer();

  // Binds the port; returns it. Throws when it cannot.
  int Bind();
  // Serves until Stop(); returns false when serving failed.
  bool Run();
  void Stop();
  // "http://127.0.0.1:PORT" (or https) once bound.
  std::string Url() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The executable's work: exit code 0 after a clean stop, 1 when serving failed, 2 for a command line
// or configuration that is not understood.
int RunHollinServer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hollin::tools
