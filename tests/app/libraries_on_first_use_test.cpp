#include <gmock/gmock.h>

#include "tests/app/game_process.h"
#include "tests/support/engine_test.h"

namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

/// The names of the libraries in the loader's record of a run (LD_DEBUG=files).
std::vector<std::string> LoadedLibraries(const std::string& record) {
  constexpr std::string_view kFile = "file=";
  std::vector<std::string> names;
  for (size_t at = record.find(kFile); at != std::string::npos; at = record.find(kFile, at)) {
    at += kFile.size();
    const std::string name = record.substr(at, record.find_first_of(" \n", at) - at);
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  return names;
}

class LibrariesOnFirstUseTest : public EngineTest {};

// FFmpeg's libraries and all that they pull in would cost the start their loading and the title
// some eighteen MiB; its music is WAV, which needs no decoder. ICU's collation and regular
// expressions would cost it a MiB; it neither sorts nor matches text.
TEST_F(LibrariesOnFirstUseTest, TheGameComesToTheTitleAndPlaysItsMusicWithoutLoadingThem) {
  const engine::Path play = dataDir() / "title.play";
  engine::WriteFile(play, "wait GameStart\nseconds 3\n");
  const engine::Path loaded = dataDir() / "loaded";
  const GameRun run =
      RunGame({"--headless", "--play", play.string(), "--data-dir", (dataDir() / "game").string()},
              dataDir() / "errors", {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + loaded.string()});
  ASSERT_EQ(run.exitCode, EXIT_SUCCESS) << run.errors;
  const std::vector<std::string> libraries = LoadedLibraries(
      engine::ReadFile(loaded.string() + "." + std::to_string(run.processId)).value_or(""));
  ASSERT_THAT(libraries, Contains(StartsWith("libSDL2"))) << "the loader's record of the game";
  for (const char* late :
       {"libavutil", "libavcodec", "libavformat", "libswscale", "libswresample", "libicui18n"}) {
    EXPECT_THAT(libraries, Not(Contains(StartsWith(late))));
  }
}

}  // namespace
