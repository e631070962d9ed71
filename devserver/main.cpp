#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "devserver/api/call.h"
#include "devserver/http/http_server.h"
#include "devserver/server.h"
#include "engine/base/settings.h"

namespace {

constexpr int kDefaultPort = 8091;
/// Printed in place of the address, before the reason, so that the game can offer to start afresh
/// from a damaged database, to try again once one out of reach can be used, or to give another
/// folder.
constexpr std::string_view kDamagedDatabase = "unusable database: ";
constexpr std::string_view kUnreachableDatabase = "unreachable database: ";
constexpr std::string_view kUnwritableFolder = "unwritable database folder: ";
constexpr std::string_view kOverlongPath = "overlong database path: ";

std::string_view MarkOf(devserver::UnusableDatabase::Trouble trouble) {
  using Trouble = devserver::UnusableDatabase::Trouble;
  switch (trouble) {
    case Trouble::Damaged:
      return kDamagedDatabase;
    case Trouble::NoRight:
      return kUnwritableFolder;
    case Trouble::PathTooLong:
      return kOverlongPath;
    case Trouble::OutOfReach:
      break;
  }
  return kUnreachableDatabase;
}

struct Arguments {
  std::string host = devserver::kLoopback;
  int port = kDefaultPort;
  std::string database = DataDir() / "server.sqlite";
  std::string account = "new";
  bool endsWithInput = false;
  bool keyFromInput = false;
};

/// Why the database's folder could not be made, by what would mend it.
devserver::UnusableDatabase FolderTrouble(const std::filesystem::path& database,
                                          const FileError& error) {
  using devserver::UnusableDatabase;
  switch (error.code()) {
    case ENAMETOOLONG:
      return UnusableDatabase(
          UnusableDatabase::Trouble::PathTooLong,
          fmt::format("its path is {} characters long, more than this system takes",
                      database.native().size()));
    case EACCES:
    case EPERM:
    case EROFS:
      return UnusableDatabase(UnusableDatabase::Trouble::NoRight, error.what());
    default:
      return UnusableDatabase(UnusableDatabase::Trouble::OutOfReach, error.what());
  }
}

/// The first line of the standard input: never on the command line, which anyone can list.
std::string ReadClientKey() {
  std::string key;
  for (int next; (next = std::getchar()) != EOF && next != '\n';) key += static_cast<char>(next);
  return key;
}

void Serve(const Arguments& arguments) {
  using namespace devserver;
  std::signal(SIGPIPE, SIG_IGN);
  // A file grown past the size limit fails its write, which is answered, rather than ending us.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    CreatePrivateFolders(std::filesystem::absolute(arguments.database).parent_path());
  } catch (const FileError& error) {
    throw FolderTrouble(std::filesystem::absolute(arguments.database), error);
  }
  Server server({
      .database = arguments.database,
      .packedDir = PackedDir(),
      .passphrase = Settings::Get("body_passphrase"),
      .sample = *SampleAccount::Named(arguments.account),
      .log = [](const std::string& line) { fmt::print(stderr, "devserver: {}\n", line); },
  });
  const HttpServer http([&](const HttpRequest& request) { return server.Handle(request); },
                        arguments.host, arguments.port, HttpServer::kReadLimit,
                        arguments.keyFromInput ? ReadClientKey() : "");
  fmt::print("{}{}\n", http.url(), Server::kApiFolder);
  std::fflush(stdout);

  while (!arguments.endsWithInput) pause();
  while (std::getchar() != EOF) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App app("Tavro's local game and content server. Prints the address to give to --server.");
  app.option_defaults()->always_capture_default();
  app.add_option("--host", arguments.host, "The address to listen on");
  app.add_option("--port", arguments.port, "0 takes any free one")->check(CLI::Range(0, 65535));
  app.add_option("--database", arguments.database, "The SQLite file that holds the accounts");
  app.add_option("--account", arguments.account, "What new players start as")
      ->check(
          [](const std::string& name) {
            return devserver::SampleAccount::Named(name) ? "" : "new, veteran or step-0 to step-18";
          },
          "new|veteran|step-N");
  app.add_flag("--end-with-input", arguments.endsWithInput, "End when standard input is closed");
  app.add_flag("--key-from-input", arguments.keyFromInput,
               "Read from the first line of standard input the key of the game's own requests");
  CLI11_PARSE(app, argc, argv);
  umask(077);  // The accounts are for this user alone, whatever folder holds them.
  try {
    Serve(arguments);
    return EXIT_SUCCESS;
  } catch (const devserver::UnusableDatabase& error) {
    fmt::print("{}{}\n", MarkOf(error.trouble()), error.what());
    fmt::print(stderr, "devserver: {}: {}\n", arguments.database, error.what());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "devserver: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
