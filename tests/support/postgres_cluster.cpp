#include "tests/support/postgres_cluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

namespace hollin::testing {
namespace {

constexpr std::array BINARY_FOLDERS = {"/usr/lib/postgresql/17/bin", "/usr/lib/postgresql/16/bin",
                                       "/usr/lib/postgresql/15/bin", "/usr/local/bin", "/usr/bin"};

std::filesystem::path FindBinaries() {
  if (const char* given = std::getenv("HOLLIN_POSTGRES_BIN"); given != nullptr && *given != '\0')
    return given;
  for (const char* folder : BINARY_FOLDERS) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(folder) / "initdb", error) &&
        std::filesystem::exists(std::filesystem::path(folder) / "pg_ctl", error)) {
      return folder;
    }
  }
  return {};
}

// A port nothing listens on now; the server binds it a moment later (a start that loses the race is
// retried on another).
int FreeLoopbackPort() {
  const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socketFd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = 0;
  if (::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(socketFd);
  return port;
}

// Whom the cluster runs as: ourselves unless we are root, which PostgreSQL refuses.
std::optional<passwd> ClusterUser() {
  if (::geteuid() != 0) return std::nullopt;
  for (const char* name : {"postgres", "nobody"}) {
    if (const passwd* entry = ::getpwnam(name); entry != nullptr) return *entry;
  }
  return std::nullopt;
}

// Gone, or a zombie nobody has reaped yet (it holds nothing of the server's any more).
bool ProcessAlive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

// The postmaster's processes: it and every process whose parent it is.
std::vector<pid_t> ServerProcesses(pid_t postmaster) {
  std::vector<pid_t> found{postmaster};
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // "pid (name) state ppid ...": the name may hold spaces, so read after its closing bracket.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == postmaster) found.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return found;
}

// A test program that died (a sanitizer's abort, a kill) left its cluster running: its owner file
// names a process that is gone. Stops those servers and deletes their folders.
void RemoveAbandonedClusters() {
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
    if (!entry.path().filename().string().starts_with("hollin-pg-")) continue;
    std::ifstream ownerFile(entry.path() / "owner.pid");
    pid_t owner = 0;
    if (!(ownerFile >> owner) || owner <= 0 || ProcessAlive(owner)) continue;
    std::ifstream pidFile(entry.path() / "data" / "postmaster.pid");
    pid_t postmaster = 0;
    if (pidFile >> postmaster && postmaster > 0 && ProcessAlive(postmaster)) {
      // Only a postmaster of that folder: a recycled pid must not take another process down.
      std::ifstream command("/proc/" + std::to_string(postmaster) + "/cmdline");
      const std::string line{std::istreambuf_iterator<char>(command), std::istreambuf_iterator<char>()};
      if (line.find(entry.path().string()) != std::string::npos) {
        for (pid_t pid : ServerProcesses(postmaster)) ::kill(pid, SIGKILL);
      }
    }
    std::filesystem::remove_all(entry.path(), error);
  }
}

}  // namespace

std::shared_ptr<PostgresCluster> PostgresCluster::Shared(std::string* whyNot) {
  // Made once and kept to the program's end, when its destructor stops it and deletes the folder.
  static std::mutex mutex;
  static std::shared_ptr<PostgresCluster> cluster;
  static std::string failure;
  std::lock_guard lock(mutex);
  if (!cluster && failure.empty()) {
    cluster = Make(&failure);
    if (!cluster && failure.empty()) failure = "PostgreSQL could not be started";
  }
  if (!cluster && whyNot != nullptr) *whyNot = failure;
  return cluster;
}

std::unique_ptr<PostgresCluster> PostgresCluster::Make(std::string* whyNot) {
  std::unique_ptr<PostgresCluster> cluster(new PostgresCluster());
  cluster->binaries_ = FindBinaries();
  if (cluster->binaries_.empty()) {
    *whyNot = "PostgreSQL is not installed (no initdb and pg_ctl found); scripts/setup installs it";
    return nullptr;
  }
  const auto user = ClusterUser();
  RemoveAbandonedClusters();
  if (::geteuid() == 0 && !user) {
    *whyNot = "running as root and no unprivileged user (postgres, nobody) to run PostgreSQL as";
    return nullptr;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "hollin-pg-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    *whyNot = "no temporary folder for the PostgreSQL cluster could be made";
    return nullptr;
  }
  cluster->folder_ = pattern;
  std::ofstream(cluster->folder_ / "owner.pid") << ::getpid() << "\n";
  if (user) {
    cluster->runAs_ = user->pw_name;
    if (::chown(pattern.c_str(), user->pw_uid, user->pw_gid) != 0) {
      *whyNot = "the cluster's folder could not be given to " + cluster->runAs_;
      return nullptr;
    }
  }
  const auto data = cluster->folder_ / "data";
  if (cluster->Run("initdb", {"-D", data.string(), "-U", cluster->user_, "--auth=trust", "--encoding=UTF8",
                              "--locale=C", "--no-sync"}) != 0) {
    *whyNot = "initdb failed; see " + (cluster->folder_ / "tools.log").string();
    return nullptr;
  }
  {
    std::ofstream config(data / "postgresql.conf", std::ios::app);
    config << "\nlisten_addresses = '127.0.0.1'\n"
           << "unix_socket_directories = '" << cluster->folder_.string() << "'\n"
           << "fsync = on\nmax_connections = 64\nshared_buffers = 16MB\n";
  }
  // Another program may take the free port first; a few tries on fresh ports settle it.
  for (int attempt = 0; attempt < 3 && !cluster->running_; ++attempt) {
    cluster->port_ = FreeLoopbackPort();
    cluster->Start();
  }
  if (!cluster->running_) {
    *whyNot = "the PostgreSQL server did not start; see " + (data / "server.log").string();
    return nullptr;
  }
  return cluster;
}

PostgresCluster::~PostgresCluster() {
  Stop();
  std::error_code error;
  // HOLLIN_KEEP_POSTGRES keeps the folder, to read the server's and the tools' logs.
  if (!folder_.empty() && std::getenv("HOLLIN_KEEP_POSTGRES") == nullptr)
    std::filesystem::remove_all(folder_, error);
}

std::string PostgresCluster::Uri(const std::string& database) const {
  return "postgresql://" + user_ + "@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

std::string PostgresCluster::CreateDatabase() {
  std::string name;
  {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    name = "test_" + std::to_string(::getpid()) + "_" + std::to_string(++databases_);
  }
  // A client program: it runs as ourselves, over the loopback port.
  if (Run("createdb", {"-h", "127.0.0.1", "-p", std::to_string(port_), "-U", user_, name}) != 0) {
    throw std::runtime_error("createdb " + name + " failed; see " + (folder_ / "tools.log").string());
  }
  return Uri(name);
}

std::string PostgresCluster::Query(const std::string& uri, const std::string& sql) const {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  const auto output = folder_ / "query.out";
  if (Run("psql", {"-X", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-d", uri, "-c", sql}, output) != 0) {
    throw std::runtime_error("psql failed; see " + (folder_ / "tools.log").string());
  }
  std::ifstream file(output);
  std::stringstream text;
  text << file.rdbuf();
  std::string rows = text.str();
  while (!rows.empty() && rows.back() == '\n') rows.pop_back();
  return rows;
}

void PostgresCluster::Start() {
  if (running_) return;
  const auto data = folder_ / "data";
  // -w waits until the server accepts connections (or reports that it failed).
  running_ = Run("pg_ctl", {"-D", data.string(), "-l", (data / "server.log").string(), "-w", "-o",
                            "-p " + std::to_string(port_), "start"}) == 0;
}

void PostgresCluster::Stop() {
  if (!running_) return;
  Run("pg_ctl", {"-D", (folder_ / "data").string(), "-m", "fast", "-w", "stop"});
  running_ = false;
}

void PostgresCluster::Crash() {
  std::ifstream pidFile(folder_ / "data" / "postmaster.pid");
  pid_t postmaster = 0;
  pidFile >> postmaster;
  if (postmaster > 0) {
    const auto processes = ServerProcesses(postmaster);
    for (pid_t pid : processes) ::kill(pid, SIGKILL);
    // The new server refuses to start while an old backend still holds the shared memory.
    for (pid_t pid : processes) {
      while (ProcessAlive(pid)) std::this_thread::yield();
    }
    // An unreaped zombie keeps its pid in use, and the new server would take the lock file as live.
    std::error_code error;
    std::filesystem::remove(folder_ / "data" / "postmaster.pid", error);
    const std::string socket = ".s.PGSQL." + std::to_string(port_);
    std::filesystem::remove(folder_ / (socket + ".lock"), error);
    std::filesystem::remove(folder_ / socket, error);
  }
  running_ = false;
  Start();
}

int PostgresCluster::Run(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& output) const {
  const bool server = program == "initdb" || program == "pg_ctl";
  std::vector<std::string> command;
  if (server && !runAs_.empty()) command = {"runuser", "-u", runAs_, "--"};
  command.push_back((binaries_ / program).string());
  if (!std::filesystem::exists(command.back())) command.back() = program;
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    const std::string log = (folder_ / "tools.log").string();
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      ::dup2(fd, STDOUT_FILENO);
      ::dup2(fd, STDERR_FILENO);
      ::close(fd);
    }
    if (!output.empty()) {
      const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::close(out);
      }
    }
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hollin::testing
