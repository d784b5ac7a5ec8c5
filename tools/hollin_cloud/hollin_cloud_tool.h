#pragma once
// hollin-cloud: what operators do to the cloud backend's database, from the command line, on the file
// or through a hollin-server. The game's
// instances see the changes at their next fetch or read.

#include <ostream>
#include <string>
#include <vector>

namespace hollin::tools {

inline constexpr const char* HOLLIN_CLOUD_USAGE =
    "usage: hollin-cloud [--cloud FILE | --server URL --operator-key-file FILE] COMMAND\n"
    "  check                      check the database: prints ok, or what is damaged (exit code 1)\n"
    "  set-remote KEY VALUE       set a remote configuration value\n"
    "  users                      list the users, one JSON object a line\n"
    "  documents [COLLECTION]     list the documents (of every collection or of one), one JSON object a "
    "line\n"
    "  put-document COLLECTION ID FILE\n"
    "                             write the JSON object in FILE as the document (replacing it)\n"
    "  attribution-events         list what the game sent the attribution SDK, one JSON object a line\n"
    "  admin-command USER_ID [--message TEXT] [--rewards TEXT] [--rewards-json JSON] [--save-override FILE]\n"
    "                             add an admin command for the user and print its uuid\n"
    "  --cloud FILE               the database (default cloud.sqlite in the default data folder)\n"
    "  --server URL               a hollin-server (http:// or https://) in place of the database\n"
    "  --operator-key-file FILE   the server's operator key (default: the file $HOLLIN_OPERATOR_KEY_FILE "
    "names)\n";

// The variable that may name the operator key file; the key itself never goes on a command line.
inline constexpr const char* OPERATOR_KEY_FILE_VARIABLE = "HOLLIN_OPERATOR_KEY_FILE";

// Runs one command; the exit code is 0 when done, 1 when the database refused or failed, 2 for a
// command line that is not understood.
int RunHollinCloud(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hollin::tools
