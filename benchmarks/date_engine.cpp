// The CPU a frame of a room date costs while its engine reads rows that never wait: branches,
// parameters and jumps, as many as the engine reads in a frame. The label a jump seeks lies behind
// a short script or a long one, which should cost no more per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "engine/scene/scenes.h"
#include "engine/step/frame.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"
#include "room_date/engine/play_setting.h"
#include "room_date/menu/menu_manager.h"

namespace {

using TAVRO::RoomDate::Command;
using TAVRO::RoomDate::Main;
using TAVRO::RoomDate::MenuManager;
using TAVRO::RoomDate::PlaySetting;
using TAVRO::RoomDate::RoomDateCoroutineManager;
using TAVRO::RoomDate::ScriptData;

/// A daily date of the sample, whose master row makes the engine report as in play.
constexpr std::string_view kScenarioCode = "rd_daily_01";

void Add(ScriptData& script, std::string name, std::vector<std::string> args = {}, int jumpId = 0) {
  Command cmd;
  cmd.id = static_cast<int>(script.commands.size()) + 1;
  cmd.commandName = std::move(name);
  for (size_t i = 0; i < args.size(); ++i) cmd.args[i] = std::move(args[i]);
  cmd.jumpId = jumpId;
  script.commands.push_back(std::move(cmd));
}

/// A jump over `skipped` marker rows into a loop that sets and tests a parameter and jumps back
/// to its head for ever.
Shared<ScriptData> EndlessFlow(int skipped) {
  auto script = MakeShared<ScriptData>();
  Add(*script, "jump", {"loop"});
  for (int row = 0; row < skipped; ++row) Add(*script, "label", {"pass"});
  Add(*script, "label", {"loop"});
  Add(*script, "set_parameter", {"Pmood", "2"});
  const int ifRow = static_cast<int>(script->commands.size());
  Add(*script, "if", {"Pmood", "2", "1"});
  Add(*script, "set_parameter", {"Pwent", "1"});
  const int elseRow = static_cast<int>(script->commands.size());
  Add(*script, "else");
  Add(*script, "set_parameter", {"Pwent", "2"});
  Add(*script, "endif");
  Add(*script, "jump", {"loop"});
  // The compiler's jumps: "if" to its "else", "else" to its "endif".
  script->commands[ifRow].jumpId = elseRow + 1;
  script->commands[elseRow].jumpId = elseRow + 3;
  return script;
}

void DateEngineFlowFrame(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  const Ref<GameObject> host = GameObject::CreateIn(Scenes::Persistent(), "DateHost");
  const auto runner = host->AddComponent<RoomDateCoroutineManager>();
  const auto setting = New<PlaySetting>();
  setting->menuManager = host->AddComponent<MenuManager>();
  setting->scenarioCode = std::string(kScenarioCode);
  const auto engine = New<Main>();
  engine->Init(setting);
  engine->script = EndlessFlow(static_cast<int>(state.range(0)));
  runner->StartCoroutine(engine->PlayScript(true, 0));
  game.Frames(10);
  FrameSamples().Measure(state, [&] { RunFrame(HeadlessHost::kFrameSeconds); });
  setting->IsFinishRequest = true;
  game.Frames(2);
  Destroy(host);
}
BENCHMARK(DateEngineFlowFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
