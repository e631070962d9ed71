// The one way into the scenario player. A story in its own scene, then the scene to return to:
//
//   Manager::PlayWithScene("main_01_01", SceneId::ScenePrologue, true);
//
// A chat or call played in place, in the caller's own scene:
//
//   auto setting = New<PlaySetting>();
//   setting->scenarioCode = "ch082001";
//   setting->menuManager = menu;
//   setting->IsChat = true;
//   co_await Manager::Play(setting);
#pragma once

#include <string>

#include "net/api/scenario.h"
#include "scenario/play_setting.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

class AssetLoader;
class Main;

class Manager {
 public:
  /// The tag of everything a play loads.
  static constexpr std::string_view AssetTag = "adv";

  /// False, and nothing else, for an id without a master row.
  static bool PlayFromQuest(int scenarioId, SceneId nextScene);
  static bool PlayFromJob(int scenarioId, SceneId nextScene, std::string jobCode);
  static bool PlayWithScene(int scenarioId, SceneId nextScene, bool bRevival);
  static void PlayWithScene(std::string scenarioCode, SceneId nextScene, bool bParameter);
  /// Loads the scenario scene, which plays the setting and then loads its `nextScene`.
  static void PlayWithScene(Ref<PlaySetting> setting);

  /// Plays to the end and then sets `IsFinished`. Each play runs on a step host of its own.
  static Step Play(Ref<PlaySetting> setting);

  static bool IsSceneAdv();

  /// Downloads the script of that code through the loader's queue and loads it; null when it
  /// cannot be loaded.
  static StepOf<Shared<ScriptData>> LoadScript(Ref<AssetLoader> loader, std::string scenarioCode);
  /// Fills the runner's code, script and the sub-scripts that its `exec_script` rows name, one
  /// level deep; a sub-script that cannot be loaded is left out.
  static Step LoadAssets(Ref<PlaySetting> setting, Ref<AssetLoader> loader, Ref<Main> main);

  /// Reports the start; `callback` runs when the reply is in, whatever it says, with the
  /// parameters of the last "scenario/start" reply that succeeded: this one's, or after a failure
  /// or for a scenario without an id an earlier one's (none when there was none). The step
  /// lasts until the reply, not only the sending: the chat's restore of an earlier chat waits on
  /// it to read the save rows the reply brings, and would read the old ones if it ended at once.
  /// The story and the date start it without waiting.
  static Step ScenarioStartApi(std::string scenarioCode,
                               Action<Shared<Network::Response::Parameter>> callback, bool bAsync,
                               std::string prevChatScenarioCode);
  static Step ScenarioEndApi(std::string scenarioCode, Network::Api::ScenarioEnd::PostData body);
  static Step ScenarioBreakApi(std::string scenarioCode,
                               Network::Api::ScenarioBreak::PostData body);
};

/// Packs a chat log into the scenario value that travels with the end and break reports.
struct ScenarioValueFactory {
  static constexpr std::string_view ChatDataKey = Data::ChatData::kScenarioValueKey;

  static Network::Api::ScenarioEnd::ScenarioValue ScenarioEndChatData(
      const Data::ChatData::Data& chatData);
  static Network::Api::ScenarioBreak::ScenarioValue ScenarioBreakChatData(
      const Data::ChatData::Data& chatData);
  static Shared<Data::ChatData::Data> GetChatData(
      const Shared<Network::Response::ScenarioSave::List>& scenarioSave);
};

}  // namespace TAVRO::Adv
