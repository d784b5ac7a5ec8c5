#include "tools/hollin_server/hollin_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/http_wire.h"
#include "platform/cloud/server_service.h"
#include "platform/cloud/server_store.h"
#include "platform/cloud/token_crypto.h"
#include "platform/engine/json.h"
#include "tools/hollin_cloud/cloud_operations.h"

namespace hollin::tools {
namespace {

namespace cloud = platform::cloud;
namespace json = platform::json;
namespace wire = platform::cloud::wire;
using cloud::CloudException;
using cloud::ErrorCode;

// How often a waiting listener looks at the database for another server's writes.
constexpr std::chrono::milliseconds LISTEN_POLL{100};

int64_t NowUnixMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string ReadFile(const std::filesystem::path& file, const std::string& what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + what + " '" + file.string() + "'");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsLoopback(const std::string& host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost" || host.starts_with("127.");
}

cloud::Provider ProviderMember(const json::Value& body) {
  const auto provider = platform::EnumParse<cloud::Provider>(wire::TextMember(body, "provider"));
  if (!provider) throw CloudException(ErrorCode::InvalidArgument, "the provider is not known");
  return *provider;
}

cloud::Credential CredentialMember(const json::Value& body) {
  return {ProviderMember(body), wire::TextMember(body, "credential")};
}

json::Value SessionJson(const cloud::ServerApi::Session& session) {
  json::Value answer = json::Value::object();
  answer["user"] = wire::UserToJson(session.user);
  answer["token"] = session.token;
  return answer;
}

json::Value Lines(const std::vector<json::Value>& rows) {
  json::Value answer = json::Value::object();
  answer["lines"] = json::Value::array();
  for (const auto& row : rows) answer["lines"].push_back(row);
  return answer;
}

std::string Bearer(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  if (header.empty()) return {};
  if (!header.starts_with("Bearer ") || header.size() == 7)
    throw CloudException(ErrorCode::Unauthenticated, "the Authorization header is not a bearer token");
  return header.substr(7);
}

std::optional<std::string> OptionalText(const json::Value& body, std::string_view key) {
  if (!body.contains(key) || body[key].is_null()) return std::nullopt;
  return wire::TextMember(body, key);
}

}  // namespace

ServerConfig LoadServerConfig(const std::filesystem::path& file) {
  const std::string text = ReadFile(file, "the configuration");
  const json::Value value = json::detail::ParseTextOrDiscarded(text);
  const std::string where = "the configuration '" + file.string() + "'";
  if (!value.is_object()) throw std::runtime_error(where + " is not a JSON object");
  const auto folder = file.parent_path();
  ServerConfig config;
  auto fail = [&](const std::string& key, const std::string& why) -> void {
    throw std::runtime_error(where + ": \"" + key + "\" " + why);
  };
  auto text_of = [&](const std::string& key) -> std::optional<std::string> {
    if (!value.contains(key)) return std::nullopt;
    if (!value[key].is_string() || value[key].get_ref<const std::string&>().empty())
      fail(key, "must be a text");
    return value[key].get<std::string>();
  };
  auto path_of = [&](const std::string& key) -> std::filesystem::path {
    auto found = text_of(key);
    if (!found) return {};
    std::filesystem::path path(*found);
    return path.is_absolute() ? path : folder / path;
  };
  auto number_of = [&](const std::string& key, auto& into, int64_t min, int64_t max) {
    if (!value.contains(key)) return;
    if (!value[key].is_number_integer()) fail(key, "must be a whole number");
    const int64_t n = value[key].get<int64_t>();
    if (n < min || n > max) fail(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    into = static_cast<std::remove_reference_t<decltype(into)>>(n);
  };
  for (const auto& [key, member] : value.items()) {
    static const std::vector<std::string> known = {"store",
                                                   "seedFile",
                                                   "host",
                                                   "port",
                                                   "certificate",
                                                   "privateKey",
                                                   "operatorKey",
                                                   "operatorKeyFile",
                                                   "maxBodyBytes",
                                                   "threads",
                                                   "storeConnections",
                                                   "longPollSeconds",
                                                   "busyTimeoutMs",
                                                   "standInIdentityProvider"};
    if (std::find(known.begin(), known.end(), key) == known.end()) fail(key, "is not a setting");
  }
  auto store = text_of("store");
  if (!store) fail("store", "is missing");
  config.store = *store;
  if (!config.store.starts_with("postgres")) config.store = path_of("store").string();
  config.seedFile = path_of("seedFile");
  if (auto host = text_of("host")) config.host = *host;
  number_of("port", config.port, 0, 65535);
  config.certificate = path_of("certificate");
  config.privateKey = path_of("privateKey");
  if (config.certificate.empty() != config.privateKey.empty())
    fail(config.certificate.empty() ? "certificate" : "privateKey", "is needed with the other for TLS");
  if (value.contains("operatorKey") && value.contains("operatorKeyFile"))
    fail("operatorKeyFile", "cannot be given with \"operatorKey\"");
  if (auto key = text_of("operatorKey")) config.operatorKey = *key;
  if (auto keyFile = path_of("operatorKeyFile"); !keyFile.empty()) {
    config.operatorKey = ReadFile(keyFile, "the operator key file");
    while (!config.operatorKey.empty() && std::isspace(static_cast<unsigned char>(config.operatorKey.back())))
      config.operatorKey.pop_back();
    if (config.operatorKey.empty()) fail("operatorKeyFile", "names an empty file");
  }
  number_of("maxBodyBytes", config.maxBodyBytes, 1024, int64_t{64} * 1024 * 1024);
  number_of("threads", config.threads, 1, 1024);
  number_of("storeConnections", config.storeConnections, 1, 256);
  number_of("longPollSeconds", config.longPollSeconds, 0, 300);
  number_of("busyTimeoutMs", config.busyTimeoutMs, 0, 60000);
  // The stand-in provider mints a credential for any subject asked for, so whoever reaches the server
  // could sign into any linked account: it is on by default only while the server listens on loopback.
  config.standInIdentityProvider = IsLoopback(config.host);
  if (value.contains("standInIdentityProvider")) {
    if (!value["standInIdentityProvider"].is_boolean())
      fail("standInIdentityProvider", "must be true or false");
    config.standInIdentityProvider = value["standInIdentityProvider"].get<bool>();
  }
  return config;
}

struct HollinServer::State {
  ServerConfig config;
  std::ostream& log;
  std::mutex logMutex;
  std::unique_ptr<httplib::Server> http;
  int port = 0;

  // One store per connection; a request holds one for its duration.
  std::mutex poolMutex;
  std::condition_variable poolFree;
  std::vector<std::unique_ptr<cloud::ServerStore>> stores;
  std::vector<cloud::ServerStore*> idle;

  // Wakes waiting listeners at once after a write through this server.
  std::mutex writesMutex;
  std::condition_variable written;
  uint64_t writes = 0;
  bool stopping = false;

  State(ServerConfig c, std::ostream& l) : config(std::move(c)), log(l) {}

  void Log(const std::string& line) {
    std::lock_guard lock(logMutex);
    log << "hollin-server: " << line << '\n' << std::flush;
  }

  template <class F>
  auto WithService(F&& work) {
    cloud::ServerStore* store = nullptr;
    {
      std::unique_lock lock(poolMutex);
      poolFree.wait(lock, [&] { return !idle.empty(); });
      store = idle.back();
      idle.pop_back();
    }
    struct Return {
      State& state;
      cloud::ServerStore* store;
      ~Return() {
        {
          std::lock_guard lock(state.poolMutex);
          state.idle.push_back(store);
        }
        state.poolFree.notify_one();
      }
    } giveBack{*this, store};
    cloud::ServerService service(*store, NowUnixMs);
    service.OnChanged([this](const std::string&) {
      {
        std::lock_guard lock(writesMutex);
        ++writes;
      }
      written.notify_all();
    });
    return work(service);
  }

  // Method, route and answer only, before the answer goes out: routes hold no ids, and bodies and
  // headers are never logged.
  void LogRefusal(const httplib::Request& request, int status, ErrorCode code) {
    Log(request.method + " " + request.path + " " + std::to_string(status) + " " +
        std::string(platform::EnumName(code)));
  }

  void RequireOperator(const httplib::Request& request) {
    const std::string given = request.get_header_value(wire::OPERATOR_KEY_HEADER);
    if (config.operatorKey.empty())
      throw CloudException(ErrorCode::PermissionDenied, "this server has no operator key configured");
    if (given.empty()) throw CloudException(ErrorCode::Unauthenticated, "the operator key is missing");
    if (!cloud::crypto::ConstantTimeEquals(cloud::crypto::Sha256Hex(given),
                                           cloud::crypto::Sha256Hex(config.operatorKey)))
      throw CloudException(ErrorCode::Unauthenticated, "the operator key is wrong");
  }

  std::unique_ptr<CloudOperations> Operations() { return OperationsOnStore(config.store, config.seedFile); }

  cloud::ServerApi::Listing Listen(const std::string& token, const std::string& collection,
                                   const std::string& known, std::chrono::milliseconds wait) {
    const auto limit =
        std::min<std::chrono::milliseconds>(wait, std::chrono::seconds(config.longPollSeconds));
    const auto until = std::chrono::steady_clock::now() + limit;
    while (true) {
      uint64_t seen = 0;
      {
        std::lock_guard lock(writesMutex);
        seen = writes;
      }
      auto listing = WithService([&](cloud::ServerService& service) {
        return service.ListCollection(token, collection, known, std::chrono::milliseconds(0));
      });
      if (listing.version != known || std::chrono::steady_clock::now() >= until) return listing;
      std::unique_lock lock(writesMutex);
      written.wait_for(lock, LISTEN_POLL, [&] { return stopping || writes != seen; });
      if (stopping) return listing;
    }
  }
};

HollinServer::HollinServer(ServerConfig config, bool unencryptedNetwork, std::ostream& log)
    : state_(std::make_unique<State>(std::move(config), log)) {
  auto& s = *state_;
  const bool tls = !s.config.certificate.empty();
  if (!tls && !IsLoopback(s.config.host) && !unencryptedNetwork) {
    throw std::runtime_error("without a certificate the server listens only on a loopback address; host '" +
                             s.config.host +
                             "' needs \"certificate\" and \"privateKey\", or --unencrypted-network");
  }
  if (tls) {
    ReadFile(s.config.certificate, "the certificate");
    ReadFile(s.config.privateKey, "the private key");
    s.http = std::make_unique<httplib::SSLServer>(s.config.certificate.c_str(), s.config.privateKey.c_str());
    if (!s.http->is_valid()) throw std::runtime_error("the certificate or its private key does not load");
  } else {
    s.http = std::make_unique<httplib::Server>();
    if (!IsLoopback(s.config.host)) s.Log("WARNING: serving without TLS: the connection is NOT encrypted");
  }

  for (int i = 0; i < s.config.storeConnections; ++i) {
    cloud::ServerStore::Options options;
    options.file = s.config.store;
    options.seedFile = s.config.seedFile;
    options.busyTimeout = std::chrono::milliseconds(s.config.busyTimeoutMs);
    options.onDataLoss = [state = &s](const CloudException&) {
      state->Log("ERROR: the store is damaged; requests fail until it is repaired and the server restarted");
    };
    // The server keeps its own pool of stores, one request on each at a time.
    options.poolSize = 1;
    auto store = cloud::MakeServerStore(std::move(options));
    try {
      store->Open();
    } catch (const CloudException& error) {
      throw std::runtime_error(std::string("the store does not open: ") + error.what());
    }
    s.idle.push_back(store.get());
    s.stores.push_back(std::move(store));
  }

  auto& http = *s.http;
  const int threads = s.config.threads;
  http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  http.set_payload_max_length(s.config.maxBodyBytes);
  http.set_read_timeout(std::chrono::seconds(10));
  http.set_write_timeout(std::chrono::seconds(10));
  http.set_keep_alive_timeout(30);
  http.set_keep_alive_max_count(1000);
  http.set_tcp_nodelay(true);

  using Work = std::function<json::Value(const httplib::Request&, const json::Value& body)>;
  auto route = [&s](const char* path, Work work) {
    s.http->Post(path, [&s, work](const httplib::Request& request, httplib::Response& response) {
      try {
        const json::Value body = wire::ParseObject(request.body);
        const json::Value answer = work(request, body);
        response.status = 200;
        response.set_content(answer.dump(-1, ' ', false, json::Value::error_handler_t::replace),
                             "application/json");
      } catch (const CloudException& error) {
        response.status = wire::StatusFor(error.code());
        response.set_content(wire::ErrorBody(error), "application/json");
        s.LogRefusal(request, response.status, error.code());
      }
    });
  };
  // The service of the request's own store connection, with the request's session token.
  auto served =
      [&s, &route](
          const char* path,
          std::function<json::Value(cloud::ServerService&, const std::string& token, const json::Value& body)>
              work) {
        route(path, [&s, work](const httplib::Request& request, const json::Value& body) {
          const std::string token = Bearer(request);
          return s.WithService([&](cloud::ServerService& service) { return work(service, token, body); });
        });
      };
  auto empty = [] { return json::Value::object(); };

  route(wire::route::HEALTH, [empty](const httplib::Request&, const json::Value&) { return empty(); });
  served(wire::route::SIGN_UP_ANONYMOUSLY,
         [](cloud::ServerService& service, const std::string&, const json::Value&) {
           return SessionJson(service.SignUpAnonymously());
         });
  served(wire::route::PROVIDER_TOKEN,
         [&s](cloud::ServerService& service, const std::string&, const json::Value& body) {
           if (!s.config.standInIdentityProvider)
             throw CloudException(ErrorCode::NotFound, "this server has no stand-in identity provider");
           json::Value answer = json::Value::object();
           answer["credential"] =
               service.IssueProviderToken(ProviderMember(body), wire::TextMember(body, "subject"));
           return answer;
         });
  served(wire::route::SIGN_IN,
         [](cloud::ServerService& service, const std::string&, const json::Value& body) {
           return SessionJson(service.SignInWithCredential(CredentialMember(body)));
         });
  served(wire::route::LINK,
         [](cloud::ServerService& service, const std::string& token, const json::Value& body) {
           json::Value answer = json::Value::object();
           answer["user"] = wire::UserToJson(service.LinkCredential(token, CredentialMember(body)));
           return answer;
         });
  served(wire::route::CURRENT_USER,
         [](cloud::ServerService& service, const std::string& token, const json::Value&) {
           json::Value answer = json::Value::object();
           answer["user"] = wire::UserToJson(service.CurrentUser(token));
           return answer;
         });
  served(wire::route::REFRESH,
         [](cloud::ServerService& service, const std::string& token, const json::Value&) {
           json::Value answer = json::Value::object();
           answer["token"] = service.RefreshSession(token);
           return answer;
         });
  served(wire::route::SIGN_OUT,
         [empty](cloud::ServerService& service, const std::string& token, const json::Value&) {
           service.SignOut(token);
           return empty();
         });
  served(wire::route::DELETE_USER,
         [empty](cloud::ServerService& service, const std::string& token, const json::Value&) {
           service.DeleteUser(token);
           return empty();
         });
  served(wire::route::GET_DOCUMENT,
         [](cloud::ServerService& service, const std::string& token, const json::Value& body) {
           const auto text =
               service.GetDocument(token, wire::TextMember(body, "collection"), wire::TextMember(body, "id"));
           json::Value answer = json::Value::object();
           answer["exists"] = text.has_value();
           if (text) answer["json"] = *text;
           return answer;
         });
  served(wire::route::SET_DOCUMENT,
         [](cloud::ServerService& service, const std::string& token, const json::Value& body) {
           if (!body.contains("data"))
             throw CloudException(ErrorCode::InvalidArgument, "the member 'data' is missing");
           json::Value answer = json::Value::object();
           answer["json"] = service.SetDocument(token, wire::TextMember(body, "collection"),
                                                wire::TextMember(body, "id"), body["data"]);
           return answer;
         });
  served(wire::route::UPDATE_DOCUMENT,
         [](cloud::ServerService& service, const std::string& token, const json::Value& body) {
           if (!body.contains("fields"))
             throw CloudException(ErrorCode::InvalidArgument, "the member 'fields' is missing");
           json::Value answer = json::Value::object();
           answer["json"] = service.UpdateDocument(token, wire::TextMember(body, "collection"),
                                                   wire::TextMember(body, "id"), body["fields"]);
           return answer;
         });
  served(wire::route::DELETE_DOCUMENT,
         [empty](cloud::ServerService& service, const std::string& token, const json::Value& body) {
           service.DeleteDocument(token, wire::TextMember(body, "collection"), wire::TextMember(body, "id"));
           return empty();
         });
  route(wire::route::LISTEN, [&s](const httplib::Request& request, const json::Value& body) {
    const int64_t waitMs = body.value("waitMs", int64_t{0});
    const auto listing =
        s.Listen(Bearer(request), wire::TextMember(body, "collection"), body.value("version", std::string()),
                 std::chrono::milliseconds(std::max<int64_t>(0, waitMs)));
    json::Value answer = json::Value::object();
    answer["version"] = listing.version;
    answer["documents"] = json::Value::array();
    for (const auto& document : listing.documents) {
      answer["documents"].push_back(
          {{"id", document.id}, {"json", document.json}, {"updated", document.updatedUnixMs}});
    }
    return answer;
  });
  served(wire::route::CALL_FUNCTION, [](cloud::ServerService& service, const std::string& token,
                                        const json::Value& body) {
    json::Value answer = json::Value::object();
    answer["result"] = service.CallFunction(token, wire::TextMember(body, "name"),
                                            body.contains("args") ? body["args"] : json::Value::object());
    return answer;
  });
  served(wire::route::REMOTE_VALUES,
         [](cloud::ServerService& service, const std::string&, const json::Value&) {
           json::Value answer = json::Value::object();
           answer["values"] = json::Value::object();
           for (const auto& [key, value] : service.RemoteValues()) answer["values"][key] = value;
           return answer;
         });
  auto analyticsRow = [](const json::Value& body) {
    return cloud::ServerStore::AnalyticsRow{0, body.value("installId", std::string()),
                                            wire::TextMember(body, "name"),
                                            body.value("parameters", std::string("{}"))};
  };
  served(wire::route::ANALYTICS_EVENT,
         [empty, analyticsRow](cloud::ServerService& service, const std::string&, const json::Value& body) {
           service.AddAnalyticsEvent(analyticsRow(body));
           return empty();
         });
  served(wire::route::ATTRIBUTION_EVENT,
         [empty, analyticsRow](cloud::ServerService& service, const std::string&, const json::Value& body) {
           service.AddAttributionEvent(analyticsRow(body));
           return empty();
         });
  served(wire::route::USER_PROPERTY,
         [empty](cloud::ServerService& service, const std::string&, const json::Value& body) {
           service.SetUserProperty(body.value("installId", std::string()), wire::TextMember(body, "name"),
                                   OptionalText(body, "value"));
           return empty();
         });
  served(wire::route::CRASH_REPORT,
         [empty](cloud::ServerService& service, const std::string&, const json::Value& body) {
           cloud::ServerStore::CrashRow row;
           row.fatal = body.value("fatal", false);
           row.type = body.value("type", std::string());
           row.message = body.value("message", std::string());
           row.stack = body.value("stack", std::string());
           row.installId = body.value("installId", std::string());
           row.userId = body.value("userId", std::string());
           row.customKeysJson = body.value("customKeys", std::string("{}"));
           row.log = body.value("log", std::string());
           service.AddCrashReport(row);
           return empty();
         });
  served(wire::route::ADD_INSTALLATION,
         [empty](cloud::ServerService& service, const std::string&, const json::Value& body) {
           service.AddInstallation(wire::TextMember(body, "installId"));
           return empty();
         });
  served(wire::route::DELETE_INSTALLATION,
         [empty](cloud::ServerService& service, const std::string&, const json::Value& body) {
           service.DeleteInstallation(wire::TextMember(body, "installId"));
           return empty();
         });

  // Operators act on the database past the client rules.
  auto operatorRoute = [&s, &route](const char* path,
                                    std::function<json::Value(CloudOperations&, const json::Value&)> work) {
    route(path, [&s, work](const httplib::Request& request, const json::Value& body) {
      s.RequireOperator(request);
      return work(*s.Operations(), body);
    });
  };
  operatorRoute(wire::route::OPERATOR_CHECK, [](CloudOperations& operations, const json::Value&) {
    json::Value answer = json::Value::object();
    answer["problems"] = operations.Check();
    return answer;
  });
  operatorRoute(wire::route::OPERATOR_SET_REMOTE,
                [empty](CloudOperations& operations, const json::Value& body) {
                  operations.SetRemoteValue(wire::TextMember(body, "key"), wire::TextMember(body, "value"));
                  return empty();
                });
  operatorRoute(wire::route::OPERATOR_USERS,
                [](CloudOperations& operations, const json::Value&) { return Lines(operations.Users()); });
  operatorRoute(wire::route::OPERATOR_DOCUMENTS, [](CloudOperations& operations, const json::Value& body) {
    return Lines(operations.Documents(OptionalText(body, "collection")));
  });
  operatorRoute(wire::route::OPERATOR_PUT_DOCUMENT,
                [empty](CloudOperations& operations, const json::Value& body) {
                  const auto data = body.find("data");
                  operations.PutDocument(wire::TextMember(body, "collection"), wire::TextMember(body, "id"),
                                         data != body.end() ? *data : json::Value());
                  return empty();
                });
  operatorRoute(
      wire::route::OPERATOR_ATTRIBUTION_EVENTS,
      [](CloudOperations& operations, const json::Value&) { return Lines(operations.AttributionEvents()); });
  operatorRoute(wire::route::OPERATOR_ADMIN_COMMAND, [](CloudOperations& operations,
                                                        const json::Value& body) {
    json::Value answer = json::Value::object();
    answer["uuid"] = operations.WriteAdminCommand(wire::TextMember(body, "uid"), AdminCommandFromJson(body));
    return answer;
  });

  http.set_error_handler([&s](const httplib::Request& request, httplib::Response& response) {
    if (!response.body.empty()) return;
    const ErrorCode code = response.status == 404   ? ErrorCode::NotFound
                           : response.status == 413 ? ErrorCode::TooLarge
                           : response.status >= 500 ? ErrorCode::Internal
                                                    : ErrorCode::InvalidArgument;
    const std::string message = response.status == 404   ? "there is no such route"
                                : response.status == 413 ? "the body is larger than this server accepts"
                                                         : "the request is not understood";
    response.set_content(wire::ErrorBody(CloudException(code, message)), "application/json");
    s.LogRefusal(request, response.status, code);
  });
  http.set_exception_handler(
      [&s](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        std::string what = "unknown";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          what = typeid(e).name();
        } catch (...) {
        }
        // The exception's text may quote a request; its type says enough to find it.
        s.Log("ERROR: a request failed inside the server (" + what + ")");
        response.status = 500;
        response.set_content(wire::ErrorBody(CloudException(ErrorCode::Internal, "the server failed")),
                             "application/json");
      });
}

HollinServer::~HollinServer() {
  Stop();
}

int HollinServer::Bind() {
  auto& s = *state_;
  if (s.config.port == 0) {
    s.port = s.http->bind_to_any_port(s.config.host);
    if (s.port < 0) throw std::runtime_error("cannot listen on " + s.config.host);
  } else {
    if (!s.http->bind_to_port(s.config.host, s.config.port))
      throw std::runtime_error("cannot listen on " + s.config.host + ":" + std::to_string(s.config.port));
    s.port = s.config.port;
  }
  return s.port;
}

bool HollinServer::Run() {
  return state_->http->listen_after_bind();
}

void HollinServer::Stop() {
  auto& s = *state_;
  {
    std::lock_guard lock(s.writesMutex);
    s.stopping = true;
  }
  s.written.notify_all();
  if (s.http) s.http->stop();
}

std::string HollinServer::Url() const {
  const auto& s = *state_;
  const std::string host =
      s.config.host.find(':') != std::string::npos ? "[" + s.config.host + "]" : s.config.host;
  return std::string(s.config.certificate.empty() ? "http://" : "https://") + host + ":" +
         std::to_string(s.port);
}

int RunHollinServer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::filesystem::path configFile;
  bool unencrypted = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--config" && i + 1 < args.size()) {
      configFile = args[++i];
    } else if (args[i] == "--unencrypted-network") {
      unencrypted = true;
    } else if (args[i] == "--help" || args[i] == "-h") {
      out << HOLLIN_SERVER_USAGE;
      return 0;
    } else {
      err << "hollin-server: unexpected argument '" << args[i] << "'\n" << HOLLIN_SERVER_USAGE;
      return 2;
    }
  }
  if (configFile.empty()) {
    err << "hollin-server: --config FILE is needed\n" << HOLLIN_SERVER_USAGE;
    return 2;
  }
  std::unique_ptr<HollinServer> server;
  try {
    server = std::make_unique<HollinServer>(LoadServerConfig(configFile), unencrypted, err);
    server->Bind();
  } catch (const std::exception& error) {
    err << "hollin-server: " << error.what() << '\n';
    return 2;
  }
  out << "hollin-server listening on " << server->Url() << std::endl;
  return server->Run() ? 0 : 1;
}

}  // namespace hollin::tools
