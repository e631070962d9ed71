#include "app/local_server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/crypt/md5.h"
#include "core/prelude.h"
#include "engine/http/url.h"
#include "net/server_config.h"

namespace {

enum PipeEnd { kReadEnd = 0, kWriteEnd = 1 };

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

LocalServer::LocalServer(const Path& database, const std::string& account) {
  int input[2];
  int output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  const Path program = ProgramDir() / "devserver";
  process_ = Spawn(
      {program, "--port", "0", "--database", database, "--account", account, "--end-with-input"},
      input[kReadEnd], output[kWriteEnd]);
  lifeline_ = input[kWriteEnd];
  close(input[kReadEnd]);
  close(output[kWriteEnd]);
  apiUrl_ = ReadLine(output[kReadEnd]);
  close(output[kReadEnd]);
  if (!apiUrl_.empty()) return;
  Stop();
  throw std::runtime_error(fmt::format("The local server {} did not start.", program.string()));
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Stop() {
  close(lifeline_);
  if (process_ != 0) TEMP_FAILURE_RETRY(waitpid(process_, nullptr, 0));
}

std::unique_ptr<LocalServer> ConnectToServer(const std::string& serverUrl, std::string account) {
  if (account.empty()) account = "new";
  if (account != "new" && account != "veteran") {
    throw std::invalid_argument("--account is either new or veteran.");
  }
  if (!serverUrl.empty() && UrlHost(serverUrl).empty()) {
    throw std::invalid_argument("--server needs an http or https address.");
  }

  // One server is never shown the auth code or the cached data that came from another.
  SetDataDir(DataDir() /
             (serverUrl.empty() ? account : account + "-" + Crypt::MD5::Hash(serverUrl)));
  auto local = serverUrl.empty()
                   ? std::make_unique<LocalServer>(DataDir() / "server.sqlite", account)
                   : nullptr;
  const std::string& url = local ? local->apiUrl() : serverUrl;
  using TAVRO::Network::ServerConfig;
  ServerConfig::SetApiUrl(url);
  ServerConfig::SetAssetUrl(url);
  ServerConfig::SetCdnApiUrl(url);
  return local;
}
