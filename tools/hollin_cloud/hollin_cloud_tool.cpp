#include "tools/hollin_cloud/hollin_cloud_tool.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/command_line.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"

namespace hollin::tools {
namespace {

using platform::cloud::CloudAdmin;
namespace json = platform::json;

struct UsageError {
  std::string message;
};

class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& args) : args_(args) {}

  bool done() const { return next_ >= args_.size(); }
  std::string Take(std::string_view what) {
    if (done()) throw UsageError{std::string(what) + " is missing"};
    return args_[next_++];
  }
  void RequireEnd() const {
    if (!done()) throw UsageError{"unexpected argument '" + args_[next_] + "'"};
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
};

void PrintLine(std::ostream& out, const json::Value& row) {
  // JSON escapes whatever the names hold, so no id can forge a line of the listing.
  out << row.dump(-1, ' ', false, json::Value::error_handler_t::replace) << '\n';
}

void ListUsers(CloudAdmin& admin, std::ostream& out) {
  for (const auto& user : admin.ListUsers()) {
    json::Value row = json::Value::object();
    row["uid"] = user.uid;
    row["provider"] = std::string(platform::EnumName(user.provider));
    row["anonymous"] = user.anonymous;
    row["created"] = user.createdUnixSeconds;
    PrintLine(out, row);
  }
}

void ListDocuments(CloudAdmin& admin, std::optional<std::string> collection, std::ostream& out) {
  for (const auto& document : admin.ListDocuments(collection)) {
    json::Value row = json::Value::object();
    row["collection"] = document.collection;
    row["id"] = document.id;
    row["bytes"] = document.json.size();
    row["updated"] = document.updatedUnixMs;
    PrintLine(out, row);
  }
}

void ListAttributionEvents(CloudAdmin& admin, std::ostream& out) {
  for (const auto& event : admin.ReadAttributionEvents()) {
    json::Value row = json::Value::object();
    row["time"] = event.timestampUnixMs;
    row["installId"] = event.installId;
    row["name"] = event.name;
    // Stored as JSON by the backend; a row that no longer reads is shown as its text.
    auto parameters = platform::json::detail::ParseTextOrDiscarded(event.parametersJson);
    row["parameters"] = parameters.is_discarded() ? json::Value(event.parametersJson) : std::move(parameters);
    PrintLine(out, row);
  }
}

std::string ReadJsonFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw UsageError{"cannot read '" + path + "'"};
  std::stringstream text;
  text << file.rdbuf();
  if (json::Value::parse(text.str(), nullptr, false).is_discarded()) {
    throw UsageError{"'" + path + "' does not hold JSON"};
  }
  return text.str();
}

CloudAdmin::AdminCommand ReadAdminCommand(Arguments& arguments) {
  CloudAdmin::AdminCommand command;
  while (!arguments.done()) {
    const std::string flag = arguments.Take("an option");
    if (flag == "--message") {
      command.message = arguments.Take("the text after --message");
    } else if (flag == "--rewards") {
      command.rewards = arguments.Take("the text after --rewards");
    } else if (flag == "--rewards-json") {
      command.rewardsJson = arguments.Take("the JSON after --rewards-json");
      if (json::Value::parse(command.rewardsJson, nullptr, false).is_discarded()) {
        throw UsageError{"--rewards-json needs JSON"};
      }
    } else if (flag == "--save-override") {
      command.saveDataOverride = ReadJsonFile(arguments.Take("the file after --save-override"));
    } else {
      throw UsageError{"unknown option '" + flag + "'"};
    }
  }
  return command;
}

int Run(Arguments& arguments, std::ostream& out) {
  std::filesystem::path file = app::DefaultCloudFile(app::DefaultDataDir());
  std::string command = arguments.Take("a command");
  if (command == "--help" || command == "-h") {
    out << HOLLIN_CLOUD_USAGE;
    return 0;
  }
  if (command == "--cloud") {
    file = arguments.Take("the file after --cloud");
    command = arguments.Take("a command");
  }
  auto open = [&] {
    return std::make_unique<CloudAdmin>(
        file, platform::ContentRoot::path() / platform::cloud::LocalBackend::SEED_FILE);
  };

  if (command == "check") {
    arguments.RequireEnd();
    // Checking never makes the file it was asked about.
    if (!std::filesystem::exists(file)) {
      throw platform::cloud::CloudException(platform::cloud::ErrorCode::NotFound,
                                            "there is no database at '" + file.string() + "'");
    }
    const auto problems = CloudAdmin::Check(file);
    if (problems.empty()) {
      out << "ok\n";
      return 0;
    }
    out << "damaged: " << file.string() << '\n';
    for (const auto& problem : problems) out << "  " << problem << '\n';
    return 1;
  }
  if (command == "set-remote") {
    const std::string key = arguments.Take("the key");
    const std::string value = arguments.Take("the value");
    arguments.RequireEnd();
    open()->SetRemoteValue(key, value);
  } else if (command == "users") {
    arguments.RequireEnd();
    ListUsers(*open(), out);
  } else if (command == "documents") {
    std::optional<std::string> collection;
    if (!arguments.done()) collection = arguments.Take("the collection");
    arguments.RequireEnd();
    ListDocuments(*open(), collection, out);
  } else if (command == "attribution-events") {
    arguments.RequireEnd();
    ListAttributionEvents(*open(), out);
  } else if (command == "admin-command") {
    const std::string uid = arguments.Take("the user id");
    const auto fields = ReadAdminCommand(arguments);
    out << open()->WriteAdminCommand(uid, fields) << '\n';
  } else {
    throw UsageError{"unknown command '" + command + "'"};
  }
  return 0;
}

}  // namespace

int RunHollinCloud(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments(args);
  try {
    return Run(arguments, out);
  } catch (const UsageError& error) {
    err << "hollin-cloud: " << error.message << '\n' << HOLLIN_CLOUD_USAGE;
    return 2;
  } catch (const std::exception& error) {
    err << "hollin-cloud: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace hollin::tools
