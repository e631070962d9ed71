// The `tavro` program: the game in a window, or headless for play files and pictures of layouts.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "app/game.h"
#include "app/layout_texts.h"
#include "app/local_server.h"
#include "app/screen_report.h"
#include "core/boot/scene_root.h"
#include "core/prelude.h"
#include "debug/boot/debug_boot_scene.h"
#include "debug/developer_scenes.h"
#include "engine/driver/driver.h"
#include "engine/driver/layout_renderer.h"
#include "engine/driver/play_file.h"
#include "engine/host/headless_host.h"
#include "engine/host/window_host.h"
#include "engine/step/background.h"
#include "engine/step/frame.h"
#include "title/scene/title_pictures.h"

namespace {

constexpr glm::ivec2 kWindowSize{1280, 720};

constexpr char kSessionBusVariable[] = "DBUS_SESSION_BUS_ADDRESS";

/// Where a desktop session's bus listens when no variable names it.
bool SessionBusListens() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

/// Opening the window, SDL asks for the session bus (for the input method and the screen saver).
/// With none to reach, libdbus starts a program to find or start one, and the window waits for
/// it; a bus started that way would hold neither service. An address of no kind it knows fails at
/// once instead. Called before any thread starts, as setting the environment must be.
void LaunchNoSessionBus() {
  if (!std::getenv(kSessionBusVariable) && !SessionBusListens()) {
    setenv(kSessionBusVariable, "none:", 0);
  }
}

/// A temporary file of a write older than this was left by a game that ended mid-write.
constexpr std::chrono::seconds kLeftoverAge = std::chrono::hours(1);

struct Options {
  bool headless = false;
  std::string playFile;
  std::string renderLayout;
  std::string outDir;
  /// Empty when not given; an empty name given is refused.
  std::optional<std::string> dataDir;
  /// Empty when not given, for the local server; an empty address given is refused.
  std::optional<std::string> server;
  std::string account = "new";
  /// For --render-layout: one of LayoutLanguageNames(), or empty for the player's own.
  std::string language;
  /// Start at the developers' start scene instead of the title (debug builds only).
  bool developer = false;
};

/// A problem with the command line or the machine, whose message says what to do.
class UsageError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// Hosts outlive the engine's state, so this is made after the host and ends first.
struct EngineRun {
  EngineRun() = default;
  ~EngineRun() { ShutDown(); }
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;
};

void RequireWritableDataDir() {
  const Path folder = DataDir();
  try {
    const Path probe = folder / ".writable";
    WriteFile(probe, "");
    std::filesystem::remove(probe);
  } catch (const FileError& error) {
    // Making it writable mends no name that is too long.
    if (error.code() == ENAMETOOLONG) {
      throw UsageError(fmt::format(
          "The data folder's path is {} characters long, more than this system takes. Give a "
          "shorter one with --data-dir DIR.",
          folder.native().size()));
    }
    throw UsageError(
        fmt::format("Cannot write to the data folder {} ({}). Make it writable, or give another "
                    "with --data-dir DIR.",
                    folder.string(), std::generic_category().message(error.code())));
  } catch (const std::exception&) {
    throw UsageError(
        fmt::format("Cannot write to the data folder {}. Make it writable, or give another with "
                    "--data-dir DIR.",
                    folder.string()));
  }
}

void RequireContent() {
  ProjectDir();
  if (!std::filesystem::is_directory(PackedDir())) {
    throw UsageError(fmt::format(
        "The game's content is missing from {}. Start the game with ./run, which builds it.",
        PackedDir().string()));
  }
}

int RenderLayouts(const Options& options) {
  HeadlessHost host;
  const EngineRun engine;
  const Action<> prepare{kNoOwner, [language = options.language] { InstallLayoutTexts(language); }};
  const int failures =
      LayoutRenderer(host, options.outDir, prepare).Render(options.renderLayout, std::cerr);
  if (failures > 0) fmt::print(stderr, "{} layouts could not be drawn.\n", failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(Host& host, const std::optional<PlayFile>& playFile) {
  ListenForScreenReports();
  if (!playFile) {
    while (!Application::isQuitting()) host.RunFrame();
    return EXIT_SUCCESS;
  }
  Driver driver(host);
  try {
    playFile->Run(driver, std::cout);
    return EXIT_SUCCESS;
  } catch (const DriverError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

int Run(const Options& options) {
  if (options.dataDir) {
    // Taking an empty name for the default folder would mix this player's files with another's.
    if (options.dataDir->empty()) throw UsageError("--data-dir needs a folder, not an empty name.");
    SetDataDir(*options.dataDir);
  }
  // An empty address would silently start a local server in place of the one the player asked for.
  if (options.server && options.server->empty()) {
    throw UsageError("--server needs the address of a game server, not an empty one.");
  }
  RequireWritableDataDir();
  RequireContent();
  if (!options.renderLayout.empty()) return RenderLayouts(options);
  if (options.headless && options.playFile.empty()) {
    throw UsageError("--headless needs --play FILE: nobody could see or touch the game.");
  }

  std::optional<PlayFile> playFile;
  if (!options.playFile.empty()) playFile = PlayFile::Load(options.playFile);
  // The window opens while a local server starts, and shows the colour of the title's sky while
  // the rest of the start goes on.
  StartConnectingToServer(options.server.value_or(""), options.account);
  const std::unique_ptr<Host> host =
      options.headless
          ? std::unique_ptr<Host>(std::make_unique<HeadlessHost>())
          : std::make_unique<WindowHost>("Tavro", kWindowSize, TAVRO::SceneTitle::TitleSkyColor());
#if TAVRO_DEVELOPER_SCENES
  if (options.developer) TAVRO::SceneRoot::SceneRoot::SetFirstScene(DebugBootScene::kSceneName);
#endif
  // The title's pictures are decoded on worker threads while the engine starts.
  if (!options.developer) TAVRO::SceneTitle::PrefetchTitlePictures();
  // What a write killed with the game left behind; a game playing the same account now is not
  // writing anything that old.
  PostToBackground([folder = DataDir()] { RemoveLeftoverTemporaries(folder, kLeftoverAge); });
  const EngineRun engine;
  FinishConnectingToServer();
  // The crash log takes errors too, but a person at the terminal should see them.
  const ErrorListener printErrors(
      [](std::string_view message) { fmt::print(stderr, "tavro: error: {}\n", message); });
  StartGame();
  return Play(*host, playFile);
}

}  // namespace

int main(int argc, char** argv) {
  LaunchNoSessionBus();
  GiveLargeBlocksBack();
  Options options;
  CLI::App app("Tavro, a story game on a phone of its own. Without options it opens a window.");
  app.add_flag("--headless", options.headless, "Run without a window; needs --play");
  app.add_option("--play", options.playFile, "Play the commands of FILE (see docs/playing.md)")
      ->type_name("FILE");
  auto* render = app.add_option("--render-layout", options.renderLayout,
                                "Save a picture of the layout PATH, or of all of them, and end")
                     ->type_name("PATH|all");
  auto* out = app.add_option("--out", options.outDir, "Where --render-layout saves its pictures")
                  ->type_name("DIR");
  render->needs(out);
  app.add_option("--language", options.language,
                 "The language of --render-layout's texts; the player's own without it")
      ->type_name("ja|en|zh|ko")
      ->check(CLI::IsMember(LayoutLanguageNames()))
      ->needs(render);
  app.add_option("--data-dir", options.dataDir, "Keep saves and caches in DIR")->type_name("DIR");
  app.add_option("--server", options.server, "Play on the game server at URL, not a local one")
      ->type_name("URL");
  app.add_option("--account", options.account,
                 "What a new local player starts as: new, veteran, or step-N for a first run "
                 "paused at step N")
      ->check(
          [](const std::string& name) { return IsAccountName(name) ? "" : "new|veteran|step-N"; },
          "new|veteran|step-N")
      ->capture_default_str();
#if TAVRO_DEVELOPER_SCENES
  app.add_flag("--developer", options.developer,
               "Start at the developers' start scene instead of the title (debug builds)");
#endif
  CLI11_PARSE(app, argc, argv);

  try {
    return Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tavro: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
