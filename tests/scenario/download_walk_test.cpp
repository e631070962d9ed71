#include <limits>

#include "scenario/stage/asset_loader.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Adv::AssetLoader;
using TAVRO::Adv::Command;
using TAVRO::Adv::ScriptData;

/// A script of `rows` rows, numbered from 1, whose rows at `execAt` run the script `execCode`.
Shared<ScriptData> MakeScript(const std::string& name, int rows, std::vector<int> execAt = {},
                              const std::string& execCode = {}) {
  auto script = MakeShared<ScriptData>();
  script->name = name;
  for (int id = 1; id <= rows; ++id) {
    Command row{.id = id, .commandName = "wait"};
    if (std::ranges::find(execAt, id) != execAt.end()) {
      row.commandName = "exec_script";
      row.args[0] = execCode;
    }
    script->commands.push_back(row);
  }
  return script;
}

class DownloadWalkTest : public EngineTest {
 protected:
  Ref<AssetLoader> loader = New<AssetLoader>();
};

// The player at a row waits until ten rows ahead are ready; a sub-script's rows count as the
// rows of the one that runs it.
TEST_F(DownloadWalkTest, RowsAheadOfThePlayerCountTheRowsOfTheirSubScripts) {
  const auto main = MakeScript("main", 40, {3}, "sub");
  const auto sub = MakeScript("sub", 5);
  loader->StartDownloadLoop(main, {{"sub", sub}});
  loader->CheckedProgress = {{"main", 30}, {"sub", 3}};
  // Rows 1 to 31 are ready, one of which runs the sub-script, of which rows 1 to 4 are.
  EXPECT_EQ(loader->GetDownloadProgressFromCurrent(*main), 30 + 4);
  // A complete sub-script counts as everything, and the sum saturates.
  loader->CheckedProgress["sub"] = 5;
  EXPECT_EQ(loader->GetDownloadProgressFromCurrent(*main), std::numeric_limits<int>::max());
  main->Progress = 30;
  EXPECT_TRUE(loader->IsBehind(*main));
  EXPECT_EQ(loader->GetDownloadProgressFromCurrent(*main), 1);
  loader->CheckedProgress["main"] = 40;
  EXPECT_EQ(loader->GetDownloadProgressFromCurrent(*main), std::numeric_limits<int>::max());
}

// However deep sub-scripts run one another, their rows count where they are run; a script named
// again inside its own count counts as the one row that names it.
TEST_F(DownloadWalkTest, NestedSubScriptsCountAtEveryDepthAndACycleCountsOnce) {
  const auto main = MakeScript("main", 20, {2}, "a");
  const auto a = MakeScript("a", 6, {1}, "b");
  const auto b = MakeScript("b", 6, {1}, "c");
  const auto c = MakeScript("c", 6, {1}, "a");
  loader->StartDownloadLoop(main, {{"a", a}, {"b", b}, {"c", c}});
  loader->CheckedProgress = {{"main", 2}, {"a", 1}, {"b", 1}, {"c", 2}};
  // Rows 1 to 3 of main, 1 and 2 of a and of b, 1 to 3 of c; each first row runs the next script,
  // and c's, naming a again, counts as itself.
  const int c3 = 3;
  const int b2 = 1 + c3;
  const int a2 = 1 + b2;
  EXPECT_EQ(loader->GetDownloadProgressFromCurrent(*main), 2 + a2);
}

// A script that runs itself, directly or through its sub-script, is walked once, not for ever.
TEST_F(DownloadWalkTest, AScriptThatRunsItselfIsWalkedToItsEndOnce) {
  const auto main = MakeScript("main", 12, {2, 6}, "main");
  const auto sub = MakeScript("sub", 4, {2}, "sub");
  main->commands[8].commandName = "exec_script";
  main->commands[8].args[0] = "sub";
  loader->IsDownloadStartable = true;
  loader->StartDownloadLoop(main, {{"main", main}, {"sub", sub}});
  Run(loader->AssetDownloadLoop(main));
  EXPECT_EQ(loader->CheckedProgress["main"], 12);
  EXPECT_EQ(loader->CheckedProgress["sub"], 4);
}

}  // namespace
