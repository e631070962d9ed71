#include "app/local_server.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include "core/crypt/md5.h"
#include "core/prelude.h"
#include "engine/base/strings.h"
#include "engine/http/url.h"
#include "net/server_config.h"

namespace {

enum PipeEnd { kReadEnd = 0, kWriteEnd = 1 };

/// What the server prints in place of its address when its database cannot be used, and why.
constexpr std::pair<std::string_view, UnusableDatabase::Trouble> kTroubleMarks[] = {
    {"unusable database: ", UnusableDatabase::Trouble::Damaged},
    {"unreachable database: ", UnusableDatabase::Trouble::OutOfReach},
    {"unwritable database folder: ", UnusableDatabase::Trouble::NoRight},
    {"overlong database path: ", UnusableDatabase::Trouble::PathTooLong}};
/// Beside the database: the name of the one moved aside, until it has been offered back.
constexpr std::string_view kMovedAsideNote = ".moved-aside";
constexpr const char* kJournals[] = {"", "-wal", "-shm"};

struct LocalServerState {
  std::unique_ptr<LocalServer> server;
  std::optional<UnusableDatabase> trouble;
  /// Read at the start, before this run moves anything.
  std::optional<Path> movedAside;
  Path database;
  std::string account;
};

LocalServerState& State() { return Global<LocalServerState>(); }

/// Starts the server's program without waiting for it to listen.
void LaunchLocalServer() {
  LocalServerState& state = State();
  state.trouble.reset();
  state.server = std::make_unique<LocalServer>(state.database, state.account);
}

/// Waits for the launched server and points the client at it.
void AwaitLocalServer() {
  LocalServerState& state = State();
  if (!state.server) return;
  std::unique_ptr<LocalServer> server = std::move(state.server);
  std::string url;
  try {
    url = server->apiUrl();
  } catch (const UnusableDatabase& trouble) {
    state.trouble = trouble;
    return;
  }
  state.server = std::move(server);
  using TAVRO::Network::ServerConfig;
  ServerConfig::SetApiUrl(url);
  ServerConfig::SetAssetUrl(url);
  ServerConfig::SetCdnApiUrl(url);
  ServerConfig::SetClientKey(state.server->clientKey());
}

void StartLocalServer() {
  LaunchLocalServer();
  AwaitLocalServer();
}

Path MovedAsideNote() { return State().database.string() + std::string(kMovedAsideNote); }

/// The kept database that the note names, while it is there.
std::optional<Path> ReadMovedAsideNote() {
  std::error_code missing;
  if (!std::filesystem::exists(MovedAsideNote(), missing)) return std::nullopt;
  const Path kept =
      State().database.parent_path() / engine::Trim(ReadFile(MovedAsideNote()).value_or(""));
  // Only a name beside the database: the note is a file anyone with the folder could edit.
  if (kept.parent_path() != State().database.parent_path() ||
      !std::filesystem::is_regular_file(kept, missing)) {
    return std::nullopt;
  }
  // An emptied database held no accounts: there is nothing to give back.
  if (std::filesystem::file_size(kept, missing) == 0) return std::nullopt;
  return kept;
}

/// Renames the database and its journals to `to` and its journals, leaving out those not there.
void MoveDatabase(const Path& from, const Path& to) {
  for (const char* suffix : kJournals) {
    std::error_code missing;
    std::filesystem::rename(from.string() + suffix, to.string() + suffix, missing);
  }
}

/// A dated name beside the database, under which it is kept; never one that is taken, which a
/// rename would overwrite.
Path KeptName() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string dated = State().database.string() + fmt::format(".kept-{:%Y%m%d-%H%M%S}", now);
  Path kept = dated;
  std::error_code error;
  for (int again = 2; std::filesystem::exists(kept, error); ++again) {
    kept = fmt::format("{}-{}", dated, again);
  }
  return kept;
}

constexpr size_t kClientKeyBytes = 16;

/// Unguessable, so that no one else on this machine can pass for the game.
std::string NewClientKey() {
  std::array<unsigned char, kClientKeyBytes> bytes{};
  if (getrandom(bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
    throw std::system_error(errno, std::generic_category(), "getrandom");
  }
  std::string key;
  for (const unsigned char byte : bytes) key += fmt::format("{:02x}", byte);
  return key;
}

/// Stops early at the end of the input.
std::string ReadLine(int descriptor) {
  std::string line;
  char next = 0;
  while (TEMP_FAILURE_RETRY(read(descriptor, &next, 1)) == 1 && next != '\n') line += next;
  return line;
}

/// 0 when the program could not be run.
pid_t Spawn(std::vector<std::string> arguments, int input, int output) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t process = 0;
  const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? process : 0;
}

}  // namespace

UnusableDatabase::UnusableDatabase(Path file, std::string cause, Trouble trouble)
    : runtime_error(fmt::format("The local server cannot use {}: {}", file.string(), cause)),
      file_(std::move(file)),
      cause_(std::move(cause)),
      trouble_(trouble) {}

LocalServer::LocalServer(const Path& database, const std::string& account) : database_(database) {
  int input[2];
  int output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  const Path program = ProgramDir() / "devserver";
  process_ = Spawn({program, "--port", "0", "--database", database, "--account", account,
                    "--end-with-input", "--key-from-input"},
                   input[kReadEnd], output[kWriteEnd]);
  lifeline_ = input[kWriteEnd];
  address_ = output[kReadEnd];
  close(input[kReadEnd]);
  close(output[kWriteEnd]);
  // Through the pipe, never on the command line, which anyone on this machine can list. A pipe's
  // buffer holds the line whether or not the program has started.
  clientKey_ = NewClientKey();
  const std::string line = clientKey_ + '\n';
  if (TEMP_FAILURE_RETRY(write(lifeline_, line.data(), line.size())) != std::ssize(line)) {
    clientKey_.clear();
  }
}

const std::string& LocalServer::apiUrl() {
  if (address_ < 0) return apiUrl_;
  std::string line = ReadLine(address_);
  close(std::exchange(address_, -1));
  if (line.starts_with("http")) {
    apiUrl_ = std::move(line);
    return apiUrl_;
  }
  Stop();
  for (const auto& [mark, trouble] : kTroubleMarks) {
    if (line.starts_with(mark))
      throw UnusableDatabase(database_, line.substr(mark.size()), trouble);
  }
  throw std::runtime_error(
      fmt::format("The local server {} did not start.", (ProgramDir() / "devserver").string()));
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Stop() {
  if (address_ >= 0) close(std::exchange(address_, -1));
  if (lifeline_ >= 0) close(std::exchange(lifeline_, -1));
  if (process_ != 0) TEMP_FAILURE_RETRY(waitpid(std::exchange(process_, 0), nullptr, 0));
}

bool IsAccountName(std::string_view account) {
  constexpr std::string_view kStep = "step-";
  if (account == "new" || account == "veteran") return true;
  if (!account.starts_with(kStep) || account.size() == kStep.size()) return false;
  return std::ranges::all_of(account.substr(kStep.size()),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

void ConnectToServer(const std::string& serverUrl, std::string account) {
  StartConnectingToServer(serverUrl, std::move(account));
  FinishConnectingToServer();
}

void StartConnectingToServer(const std::string& serverUrl, std::string account) {
  if (account.empty()) account = "new";
  if (!IsAccountName(account)) {
    throw std::invalid_argument("--account is new, veteran or step-N.");
  }
  if (!serverUrl.empty() && UrlHost(serverUrl).empty()) {
    throw std::invalid_argument("--server needs an http or https address.");
  }

  // One server is never shown the auth code or the cached data that came from another.
  SetDataDir(DataDir() /
             (serverUrl.empty() ? account : account + "-" + Crypt::MD5::Hash(serverUrl)));
  // The game's own folder, not the one given with --data-dir, which may be shared.
  MakeFilesPrivate(DataDir());
  if (serverUrl.empty()) {
    State() = {.database = DataDir() / "server.sqlite", .account = account};
    State().movedAside = ReadMovedAsideNote();
    LaunchLocalServer();
    return;
  }
  using TAVRO::Network::ServerConfig;
  ServerConfig::SetClientKey("");
  ServerConfig::SetApiUrl(serverUrl);
  ServerConfig::SetAssetUrl(serverUrl);
  ServerConfig::SetCdnApiUrl(serverUrl);
}

void FinishConnectingToServer() { AwaitLocalServer(); }

void StopLocalServer() { State().server.reset(); }

const std::optional<UnusableDatabase>& LocalDatabaseTrouble() { return State().trouble; }

void MoveDatabaseAsideAndStart() {
  StopLocalServer();  // Its files are never moved while it has them open.
  const Path kept = KeptName();
  MoveDatabase(State().database, kept);
  WriteFile(MovedAsideNote(), kept.filename().string());
  StartLocalServer();
}

void RetryLocalServer() { StartLocalServer(); }

const std::optional<Path>& DatabaseMovedAside() { return State().movedAside; }

void PutDatabaseBackAndStart() {
  const Path kept = *State().movedAside;
  KeepNewDatabase();
  StopLocalServer();
  MoveDatabase(State().database, KeptName());
  MoveDatabase(kept, State().database);
  StartLocalServer();
}

void KeepNewDatabase() {
  State().movedAside.reset();
  std::error_code missing;
  std::filesystem::remove(MovedAsideNote(), missing);
}
