/*
 * Turns a command line into one call on a CloudOperations object and prints what comes back.
 * RunHollinCloud wraps the argument list in Arguments, a cursor that Run consumes from left to
 * right: leading options first, then the command word, then that command's own arguments. Run
 * picks the database or the server before it looks at which command was given. Input that is not
 * understood leaves as a UsageError and becomes exit code 2 with the usage text; a std::exception
 * becomes exit code 1 with its message alone.
 */
#include "tools/hollin_cloud/hollin_cloud_tool.h"

#include <cctype>
#include <cstdlib>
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
#include "platform/cloud/http_client.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "tools/hollin_cloud/cloud_operations.h"

namespace hollin::tools {
namespace {

using platform::cloud::CloudAdmin;
namespace json = platform::json;

// Not derived from std::exception, so RunHollinCloud's two handlers cannot take each other's
// errors and the exit codes stay apart.
struct UsageError {
  std::string message;
};

// Keeps a reference to the caller's vector, which must outlive it. next_ only moves forward and
// never passes the end.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& args) : args_(args) {}

  bool done() const { return next_ >= args_.size(); }
  // `what` is the start of the error text: with nothing left, Take("the value") reports "the value
  // is missing".
  std::string Take(std::string_view what) {
    if (done()) throw UsageError{std::string(what) + " is missing"};
    return args_[next_++];
  }
  // Commands call this before they touch the backend, so a surplus argument stops a write instead
  // of being noticed after it.
  void RequireEnd() const {
    if (!done()) throw UsageError{"unexpected argument '" + args_[next_] + "'"};
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
};

// The indent of -1 keeps a row on one line. The replace handler substitutes invalid UTF-8, where
// the strict default would throw halfway through a listing.
void PrintLine(std::ostream& out, const json::Value& row) {
  // JSON escapes whatever the names hold, so no id can forge a line of the listing.
  out << row.dump(-1, ' ', false, json::Value::error_handler_t::replace) << '\n';
}

// Returns the text as read, not the parsed value: the parse is only a check, and its `false` makes
// bad input a discarded value instead of an exception. An empty file is refused too, as it holds
// no JSON value.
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

// Consumes everything that is left, so its caller needs no RequireEnd. A repeated option keeps its
// last value, and the argument after an option is taken as its value even when it starts with
// "--".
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
      // Checked here but passed on as typed, so the backend gets the operator's own spelling of
      // the JSON.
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

// Strips whitespace from the end only, so the line break an editor adds is not part of the key:
// "abc\r\n" gives "abc". A file of nothing but whitespace counts as empty.
std::string ReadOperatorKey(const std::string& keyFile) {
  std::ifstream file(keyFile, std::ios::binary);
  if (!file) throw UsageError{"cannot read the operator key file '" + keyFile + "'"};
  std::stringstream text;
  text << file.rdbuf();
  std::string key = text.str();
  while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
  if (key.empty()) throw UsageError{"the operator key file '" + keyFile + "' is empty"};
  return key;
}

int Run(Arguments& arguments, std::ostream& out) {
  std::filesystem::path file = app::DefaultCloudFile(app::DefaultDataDir());
  std::optional<std::string> server;
  std::optional<std::string> keyFile;
  // Read before the options, so --operator-key-file replaces it. A variable set to an empty string
  // counts as unset.
  if (const char* fromEnvironment = std::getenv(OPERATOR_KEY_FILE_VARIABLE);
      fromEnvironment && *fromEnvironment)
    keyFile = fromEnvironment;
  std::string command = arguments.Take("a command");
  // Each pass handles one option and then takes the next word, so options must stand before the
  // command, and a line of options alone ends in "a command is missing".
  while (command.starts_with("--")) {
    if (command == "--help" || command == "-h") {
      out << HOLLIN_CLOUD_USAGE;
      return 0;
    }
    if (command == "--cloud") {
      file = arguments.Take("the file after --cloud");
    } else if (command == "--server") {
      server = arguments.Take("the address after --server");
    } else if (command == "--operator-key-file") {
      keyFile = arguments.Take("the file after --operator-key-file");
    } else {
      throw UsageError{"unknown option '" + command + "'"};
    }
    command = arguments.Take("a command");
  }
  std::unique_ptr<CloudOperations> operations;
  // A server wins over --cloud when both are given. The key file is opened only on this path,
  // after the address has been accepted.
  if (server) {
    if (!platform::cloud::IsServerUrl(*server))
      throw UsageError{"--server needs an http:// or https:// address"};
    if (!keyFile)
      throw UsageError{"--server needs --operator-key-file FILE (or $" +
                       std::string(OPERATOR_KEY_FILE_VARIABLE) + ")"};
    operations = OperationsOverHttp(*server, ReadOperatorKey(*keyFile));
  } else {
    operations =
        OperationsOnStore(file, platform::ContentRoot::path() / platform::cloud::LocalBackend::SEED_FILE);
  }

  if (command == "check") {
    arguments.RequireEnd();
    // A damaged database is a result, not an exception: the problems go to `out` and the exit code
    // is 1.
    const auto problems = operations->Check();
    if (problems.empty()) {
      out << "ok\n";
      return 0;
    }
    out << "damaged: " << (server ? *server : file.string()) << '\n';
    for (const auto& problem : problems) out << "  " << problem << '\n';
    return 1;
  }
  if (command == "set-remote") {
    const std::string key = arguments.Take("the key");
    const std::string value = arguments.Take("the value");
    arguments.RequireEnd();
    operations->SetRemoteValue(key, value);
  } else if (command == "users") {
    arguments.RequireEnd();
    for (const auto& row : operations->Users()) PrintLine(out, row);
  } else if (command == "documents") {
    std::optional<std::string> collection;
    // Without an argument the collection stays nullopt, which is how every collection is asked
    // for.
    if (!arguments.done()) collection = arguments.Take("the collection");
    arguments.RequireEnd();
    for (const auto& row : operations->Documents(collection)) PrintLine(out, row);
  } else if (command == "put-document") {
    const std::string collection = arguments.Take("the collection");
    const std::string id = arguments.Take("the document id");
    const std::string text = ReadJsonFile(arguments.Take("the file"));
    arguments.RequireEnd();
    // ReadJsonFile has already parsed this same text once, so this parse does not fail on its
    // syntax.
    operations->PutDocument(collection, id, json::Value::parse(text));
  } else if (command == "attribution-events") {
    arguments.RequireEnd();
    for (const auto& row : operations->AttributionEvents()) PrintLine(out, row);
  } else if (command == "admin-command") {
    const std::string uid = arguments.Take("the user id");
    // All options are read before the write, so a mistyped one adds no command.
    const auto fields = ReadAdminCommand(arguments);
    out << operations->WriteAdminCommand(uid, fields) << '\n';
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
