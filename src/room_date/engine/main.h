#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "net/api/scenario.h"
#include "net/enums/account.h"
#include "room_date/engine/play_setting.h"
#include "room_date/script/room_date_data.h"
#include "room_date/script/script_data.h"
#include "scenario/script/condition.h"

namespace TAVRO::Adv {
class ItemWindow;
}

namespace TAVRO::RoomDate {

class Message;
class MenuManager;
namespace Select {
class Manager;
}
namespace Direction {
class DirectionManager;
}

/// The two kinds of item window: a picture alone, or one on a backing.
enum class WindowStillSize { Small = 0, Big = 1 };

/// One entry of the backlog.
struct SaveLog {
  int type = 0;
  std::string name;
  std::string text;
};

/// Plays one date script row by row: a fresh command for each row, awaited before the next, with a
/// start and an end report. It outlives a change of room scene: the next room resumes it.
class Main : public Object {
 public:
  std::string locationCode;
  std::string scenarioCode;
  Shared<ScriptData> script;
  /// Scripts that "exec_script" may play; nothing fills it, so that row ends at once.
  std::map<std::string, Shared<ScriptData>> subScripts;
  Shared<RoomDateData> roomDateData;
  Ref<RoomDateUIControllerBase> uiController;
  Ref<Select::Manager> SelectManager;
  Ref<RoomDate::PlaySetting> PlaySetting;
  Ref<RoomDate::Message> Message;
  Ref<Direction::DirectionManager> DirectionManager;
  Shared<Adv::Condition> Condition;
  Network::LanguageId TextLanguageId = Network::LanguageId::Japanese;
  /// Runs with the next character motion; set by "prob_motion".
  Action<> syncAction;
  /// Runs just before the engine loads the room's other scene.
  Action<> moveSave;
  /// The backlog, kept across a change of scene.
  std::vector<SaveLog> getLogs;
  Shared<std::vector<std::string>> parameterCodes = MakeShared<std::vector<std::string>>();
  std::vector<Ref<Adv::ItemWindow>> itemWindows;
  bool bCommandExecuting = false;

  void Init(Ref<RoomDate::PlaySetting> setting);
  /// Binds the engine to a setting after a change of scene, keeping the date's state.
  void Reset(Ref<RoomDate::PlaySetting> setting);
  /// Plays `script` from row index `progress`, then reports its end.
  Step PlayScript(bool bMainScript, int progress);
  Step PlaySubscript(std::string code);
  /// Puts every character of the script in the pose of its first motion.
  Step PreChara();
  /// Puts the characters and props of the date state back on the new scene's stage.
  Step Restore();
  /// Loads the room scene of the other light; nothing when the room already is so.
  Step MoveScene(bool isLightOn);
  /// Counts unpaused time; ends at once on an abort. 0 lasts one frame, less ends at once.
  Step WaitForSeconds(float seconds);
  /// Plays a voice on the first idle voice channel, and answers the channel.
  int PlayVoice(const std::string& voiceId);
  Step ItemOn(std::string image, int size, int pos);
  Step ItemOff(std::string image, int pos);
  Step UnloadResources();
  void SetScenarioLanguage();
  void SetExistParameterCode();
  Step ExecuteCommand(Command cmd, bool bOutside, bool bSetExecuted);
  /// Starts a step on the room's step host.
  Coroutine StartOnHost(Step step);

  /// A finish request or a skip: every wait stops.
  bool IsCommandAbort() const;
  /// The date plays in the video call.
  bool IsVideo() const;
  Ref<MenuManager> Menu() const;
  /// The room scene that a location code and light give.
  static std::string RoomSceneName(const std::string& locationCode, int timeType);

 private:
  void Bind(Ref<RoomDate::PlaySetting> setting);
  Step RunRows(int generation);
  Network::Api::ScenarioEnd::PostData EndReportBody(bool bMainScript) const;

  bool startReplied = false;
  /// Raised when the script moves to another scene: the loop of the old scene then ends without
  /// a report, and the resumed loop alone goes on.
  int generation = 0;
};

}  // namespace TAVRO::RoomDate
