#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "net/api/scenario.h"
#include "net/enums/account.h"
#include "scenario/data/chapter.h"
#include "scenario/message.h"
#include "scenario/play_setting.h"
#include "scenario/script/condition.h"
#include "scenario/script/script_data.h"
#include "scenario/stage/item_window.h"

class CameraBlurEffect;

namespace TAVRO::Phone {
class PhoneCallViewController;
}
namespace TAVRO::Chat::Room {
class TalkViewController;
}
namespace TAVRO::Util::Still {
class StillSkeleton;
}

namespace TAVRO::Adv {

class AssetLoader;
class Message;
class AdvCoroutineManager;
class CharacterAura;
class PhoneCallView;
namespace Select {
class Manager;
}
namespace Direction {
class Manager;
}

/// The runner of one script: it walks the rows, makes a command object for each and waits for it,
/// and reports the start and the end. A sub-script runs in a second runner that shares the stage.
class Main : public Object {
 public:
  std::string scenarioCode;
  Shared<ScriptData> script;
  /// By code. A sub-script's runner has none: its own `exec_script` rows do nothing.
  std::map<std::string, Shared<ScriptData>> subScripts;
  Ref<AssetLoader> loader;
  Shared<Data::Chapter> ChapterData;
  Ref<Select::Manager> SelectManager;
  Ref<Adv::PlaySetting> PlaySetting;
  Ref<Adv::Message> Message;
  Shared<Adv::Condition> Condition;
  Ref<Direction::Manager> DirectionManager;
  Ref<CharacterAura> CharaAura;
  /// The play's step host, on which every command step runs.
  Ref<AdvCoroutineManager> host;
  /// Kept for the commands; the live auto mode is the menu's.
  AutoPlayType CurrentAutoPlayType = AutoPlayType::Off;
  Network::LanguageId TextLanguageId = Network::LanguageId::Japanese;
  /// The parameter codes that this script and its sub-scripts set.
  Shared<std::vector<std::string>> parameterCodes = MakeShared<std::vector<std::string>>();
  bool bCommandExecuting = false;
  /// The call screen of the call in progress.
  Ref<Phone::PhoneCallViewController> CurrentPhoneVC;
  /// The chat room's timeline while its chat runs; the timeline holds this runner in turn.
  Weak<Chat::Room::TalkViewController> CurrentSnsTalkVC;

  void Init(Ref<Adv::PlaySetting> setting, Ref<AdvCoroutineManager> stepHost);
  /// The command loop, then the end report.
  Step PlayScript(bool bMainScript);
  /// Plays a sub-script of this play to its end; a code that was not loaded does nothing.
  Step PlaySubscript(std::string code);
  Step ExecuteCommand(Command cmd, bool bOutside, bool bSetExecuted);
  void SetExistParameterCode();
  void SetScenarioLanguage();
  Step UnloadResources();
  /// Rebuilds the stage from the stage record after it has been filled from elsewhere: the
  /// background, the characters and their motions, the music and looping effects, the picture
  /// windows, and the chat room or call as shown.
  Step Restore();
  /// The wipe that covers the screen at the end of a story, left standing until the next scene, or
  /// until the opening movie opens over it.
  Step ScenarioEndDirection();
  Step CloseOpeningMovie();
  Ref<GameObject> goEndDirection;

  /// Counts only unpaused time, and ends at once on an abort. A wait of 0 lasts one frame.
  Step WaitForSeconds(float seconds);
  /// The same, ending early in Fast auto.
  Step WaitForSecondsForChat(float seconds);
  /// The same, ending early in any auto mode.
  Step WaitForSecondsForChatWriting(float seconds);
  void PlayVoice(const std::string& voiceId, const Ref<AudioClip>& clip);
  /// The blur on the background camera, looked up once; none without that camera.
  Ref<CameraBlurEffect> GetBlur();
  /// Called after each entry of the chat log. The log reaches the server with the end and break
  /// reports, and a resumed chat is rebuilt from what the server kept, so nothing is written here.
  void SaveChatData() {}
  /// Opens a picture window, first closing any that shows the same picture or stands there.
  Step ItemOn(std::string image, WindowStillSize size, WindowStillDepth depth, WindowStillPos pos);
  /// Closes the windows of that picture or place; an empty picture closes every window.
  Step ItemOff(std::string image, WindowStillPos pos);
  /// Fades the animated still in.
  Step ViewStillOn();
  /// Fades out the still on show, the animated one or the picture, and ends its mouth.
  Step ViewStillOff();
  /// Moves the still's mouth until the voice has stopped and the line has finished.
  void StartStillLipCheck(Ref<Util::Still::StillSkeleton> skeleton, std::string voiceId);
  void SetStillTextFinish() { bStillTextFinish = true; }

  /// Shared with the sub-scripts of the play.
  Shared<std::vector<Ref<ItemWindow>>> itemWindows = MakeShared<std::vector<Ref<ItemWindow>>>();

  /// The menu hides the window: the window and the menu move off the screen, and back.
  void WillDisableUI();
  void DidDisableUI();

  /// A finish request, a skip, or an ignored call: every wait stops.
  bool IsCommandAbort() const;
  /// A finish request or a skip: no further row runs. A hung-up call only cuts its waits short,
  /// and the rows go on at the call's end.
  bool IsPlayStopped() const;
  /// The call was hung up: its lines go on by themselves.
  bool IsPhoneSkip() const { return PlaySetting->IsPhoneSkip; }
  void SetPhoneSkip(bool skip) { PlaySetting->IsPhoneSkip = skip; }
  Ref<MenuManager> Menu() const;

 private:
  Step RunRows(bool bMainScript);
  Step WaitForStartReply();
  /// Runs a command of that keyword without a row, as the restore does.
  Step RunBare(std::string keyword);
  Step PlayOpeningMovie();
  Step StopForFailedQuestStart();
  /// Holds the rows, with the loading overlay, while the download walk is behind the player.
  Step PaceDownload();
  Network::Api::ScenarioEnd::PostData EndReportBody(bool bMainScript) const;
  void InitParameters(const Shared<Network::Response::Parameter>& parameter);
  void OnStartReply(bool bMainScript, Shared<Network::Response::Parameter> parameter);

  Step StillLipCheck(Ref<Util::Still::StillSkeleton> skeleton, std::string voiceId);

  Ref<CameraBlurEffect> blurBg;
  Coroutine coMovieStillLip;
  bool bStillTextFinish = false;
  bool startReplied = false;
  /// The quest part of this story did not start: no more rows, no end report.
  bool questStartFailed = false;
  Vec3 vMenuPosOld{0};
  Vec3 vMessageBoxPosOld{0};
};

}  // namespace TAVRO::Adv
