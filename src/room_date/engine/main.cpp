/*
 * Plays a date script and carries it across a change of room. PlayScript sends the start report,
 * lets RunRows walk the rows, then sends the end report; each row runs as a step on the scene's
 * host and is awaited before Progress moves on. MoveScene raises the generation counter, by which
 * the loop of the old scene learns that it is stale. Reset then binds the same engine to the next
 * setting, and Restore rebuilds the stage from roomDateData, the state both rooms share.
 */
#include "room_date/engine/main.h"

#include <algorithm>
#include <array>

#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/scene/scenes.h"
#include "room_date/chara/character_manager.h"
#include "room_date/chara/date_voices.h"
#include "room_date/commands/base.h"
#include "room_date/direction/direction_manager.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/menu/menu_manager.h"
#include "room_date/room/message.h"
#include "room_date/room/ui_controller_base.h"
#include "room_date/select/select_manager.h"
#include "scenario/manager.h"
#include "scenario/script/row_runner.h"
#include "scenario/script/script_args.h"
#include "scenario/stage/item_window.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate {
namespace {

using Common::MessageUtility;
using Network::LanguageId;

/// The number by which the build's one room goes: scripts of the room write it as 26.
constexpr int kHomeLocation = 26;
constexpr std::array kLanguageKeywords = {"text", "text_2character"};
constexpr int kTextArg = 3;
constexpr int kFirstVoiceChannel = 0;
/// Rows that read the scenario save, which the start report's answer brings: read before it, the
/// save holds no bond grant yet, and a bond line would pass without its points. A timed choice
/// starts on time, answered or not.
constexpr std::array kSaveReadingKeywords = {"start_sel_text", "start_sel_stamp", "set_chara_bond"};

bool ReadsTheSave(const Command& cmd) {
  return std::ranges::find(kSaveReadingKeywords, cmd.commandName) != kSaveReadingKeywords.end();
}

}  // namespace

// Code "3" with time type 1 gives "room003_01". Both "26" and a code that is no number give room
// 0, so "26" with time type 0 is "room000_00".
std::string Main::RoomSceneName(const std::string& locationCode, int timeType) {
  int number = Adv::ParseInt(locationCode).value_or(0);
  if (number == kHomeLocation) number = 0;
  return fmt::format("room{:03}_{:02}", number, timeType);
}

// The part Init and Reset share. It must run before the rest of either, which reads PlaySetting
// for the menu and the choices. Message is made anew because it is built on this setting's
// interface, or on null when there is none.
void Main::Bind(Ref<RoomDate::PlaySetting> setting) {
  PlaySetting = std::move(setting);
  uiController = PlaySetting ? PlaySetting->uiController : nullptr;
  if (uiController) {
    uiController->Reset();
    uiController->pauseAct = {this, [this](bool pause) {
                                if (PlaySetting) PlaySetting->SetPause(pause);
                              }};
  }
  Message = New<RoomDate::Message>(this, uiController ? uiController->SerifUI() : nullptr);
  Message->Disable();
  if (DirectionManager) {
    // A manager kept from an earlier bind may still track effects of the room just left; they are
    // ended, not carried over.
    DirectionManager->EndAll();
  } else {
    DirectionManager = New<Direction::DirectionManager>();
  }
}

// Begins a date from nothing: roomDateData is replaced, so characters, props and parameters
// recorded before are dropped. Reset is the variant that keeps them.
void Main::Init(Ref<RoomDate::PlaySetting> setting) {
  Bind(std::move(setting));
  if (PlaySetting && PlaySetting->charaManager) PlaySetting->charaManager->ResetObj();
  roomDateData = MakeShared<RoomDateData>();
  SelectManager = New<Select::Manager>(PlaySetting);
  Condition = MakeShared<Adv::Condition>();
  TextLanguageId = TAVRO::Data::SaveData::Instance().userData.LanguageId();
  if (const Ref<MenuManager> menu = Menu()) {
    menu->Init(PlaySetting);
    menu->SetWillDisableUI({this, [] {}});
    menu->SetDidDisableUI({this, [] {}});
    menu->ResetLogData();
  }
}

// Leaves roomDateData and the script alone, for Restore and the resumed play to read. Message,
// SelectManager and Condition are new objects.
void Main::Reset(Ref<RoomDate::PlaySetting> setting) {
  Bind(std::move(setting));
  // The choices answered before the move belong to the same script: its end report lists them.
  const std::vector<int> answered = SelectManager ? SelectManager->SelectedId : std::vector<int>();
  SelectManager = New<Select::Manager>(PlaySetting);
  SelectManager->SelectedId = answered;
  Condition = MakeShared<Adv::Condition>();
  TextLanguageId = TAVRO::Data::SaveData::Instance().userData.LanguageId();
  if (const Ref<MenuManager> menu = Menu()) {
    menu->Init(PlaySetting);
    menu->SetWillDisableUI({this, [] {}});
    menu->SetDidDisableUI({this, [] {}});
    // Hands the new menu the backlog that MoveScene took from the old one; the engine's copy is
    // then emptied, as the menu holds the log from here on.
    menu->ReCreateLogData(getLogs);
    getLogs.clear();
  }
}

Ref<MenuManager> Main::Menu() const { return PlaySetting ? PlaySetting->menuManager : nullptr; }

bool Main::IsCommandAbort() const {
  if (!PlaySetting) return false;
  const Ref<MenuManager> menu = Menu();
  return PlaySetting->IsFinishRequest || (menu && menu->IsSkip);
}

bool Main::IsVideo() const { return PlaySetting && PlaySetting->roomImageController; }

Coroutine Main::StartOnHost(Step step) { return RoomDateCoroutineManager::Run(std::move(step)); }

// The first text row decides for the whole script: if it has text in the player's language that
// language is used, otherwise English. A script with no text row keeps the language set before.
// The script must not be null here; PlayScript has checked it.
void Main::SetScenarioLanguage() {
  for (const Command& cmd : script->commands) {
    if (std::ranges::find(kLanguageKeywords, cmd.commandName) == kLanguageKeywords.end()) continue;
    const LanguageId player = TAVRO::Data::SaveData::Instance().userData.LanguageId();
    const bool hasOwn = !MessageUtility::SplitByLanguage(cmd.Arg(kTextArg), player).empty();
    TextLanguageId = hasOwn ? player : LanguageId::English;
    return;
  }
}

void Main::SetExistParameterCode() {
  if (script) script->AddParameterCodes(*parameterCodes);
  for (const auto& [code, sub] : subScripts) sub->AddParameterCodes(*parameterCodes);
}

Step Main::PlayScript(bool bMainScript, int progress) {
  const Ref<Main> self = this;
  if (!script) co_return;
  if (bMainScript && PlaySetting) scenarioCode = PlaySetting->scenarioCode;
  // A resume at a later row leaves running effects alone. A subscript starts at 0 and shares this
  // manager, so it ends its caller's effects too.
  if (progress == 0 && DirectionManager) DirectionManager->EndAll();
  script->Init();
  SetScenarioLanguage();
  // A script without a master row sends no report, and so counts as answered at once.
  startReplied = false;
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(Adv::Manager::ScenarioStartApi(
      scenarioCode, {this, [this](Shared<Network::Response::Parameter>) { startReplied = true; }},
      false, ""));
  SelectManager->currentScript = script;
  // Set after Init, so the requested row holds whatever Init leaves in Progress.
  script->Progress = progress;
  const int mine = generation;

  co_await RunRows(mine);
  // The await can outlast the engine or its scene, so both are tested before the clean-up below
  // touches any member.
  if (!self || generation != mine) co_return;

  // The characters speak on the date's own channels: the first of them falls silent too.
  ::Sound::Manager::StopVoice();
  DateVoices::Stop(kFirstVoiceChannel);
  SelectManager->Clear();
  while (!startReplied && self && generation == mine) co_await NextFrame();
  // The wait above keeps the end report behind the answer to the start report. A play that went
  // stale meanwhile sends none.
  if (!self || generation != mine) co_return;
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      Adv::Manager::ScenarioEndApi(scenarioCode, EndReportBody(bMainScript)));
}

Step Main::RunRows(int mine) {
  const Ref<Main> self = this;
  Adv::RowPacer pacer;
  while (self && generation == mine && script->CurrentCommand()) {
    // Tested before the pause, so a skip or a finish request also ends a paused script.
    if (IsCommandAbort()) break;
    // The pause is looked at between rows here; a row already running has to hold by itself, as
    // WaitForSeconds does.
    if (PlaySetting && PlaySetting->IsPause()) {
      co_await NextFrame();
      continue;
    }
    if (PlaySetting && PlaySetting->WillFirstCommand) {
      const Action<> first = PlaySetting->WillFirstCommand;
      // Cleared before the call, so an action that installs a successor does not have it wiped
      // afterwards.
      PlaySetting->WillFirstCommand = nullptr;
      first();
    }
    const Command* cmd = script->CurrentCommand();
    // A row with an id below 1 is not executed, but it still moves Progress on and counts for the
    // pacer.
    if (cmd->id >= 1) {
      // A bond grant waits too: before the answer its check point is not known yet, and on a
      // slow server the player would go without the points of a first play.
      if (ReadsTheSave(*cmd)) {
        while (self && !startReplied && !IsCommandAbort()) co_await NextFrame();
      }
      co_await Adv::AwaitRow(self, StartOnHost(ExecuteCommand(*cmd, false, false)));
      if (!self) co_return;
    }
    // Leaves before the increment: the resumed loop shares this script, and a stale loop that
    // still counted would make it miss a row.
    if (generation != mine) co_return;
    ++script->Progress;
    if (pacer.RowDone()) co_await NextFrame();
  }
}

Step Main::ExecuteCommand(Command cmd, bool bOutside, bool bSetExecuted) {
  return Adv::ExecuteRow<CommandList>(Ref<Main>(this), std::move(cmd), bOutside, bSetExecuted);
}

// The parameters go out just for a main script whose setting asks for them; otherwise a null
// pointer stands in their place.
Network::Api::ScenarioEnd::PostData Main::EndReportBody(bool bMainScript) const {
  const Ref<MenuManager> menu = Menu();
  const bool withParameters = bMainScript && PlaySetting && PlaySetting->IsParameter;
  return Adv::EndReport(script->Progress, menu && menu->IsSkip,
                        withParameters ? &roomDateData->parameterData : nullptr,
                        SelectManager->SelectedId);
}

Step Main::PlaySubscript(std::string code) {
  const auto found = subScripts.find(code);
  if (found == subScripts.end()) co_return;
  // The subscript gets an engine of its own, so its choices, reports and generation stay apart
  // from the caller's, while the date data, conditions, message and effects are the same objects.
  // The code is set here because PlayScript takes it from the setting for a main script only.
  const Ref<Main> sub = New<Main>();
  sub->scenarioCode = code;
  sub->script = found->second;
  sub->PlaySetting = PlaySetting;
  sub->uiController = uiController;
  sub->roomDateData = roomDateData;
  sub->Condition = Condition;
  sub->Message = Message;
  sub->DirectionManager = DirectionManager;
  sub->parameterCodes = parameterCodes;
  sub->TextLanguageId = TextLanguageId;
  sub->SelectManager = New<Select::Manager>(PlaySetting);
  co_await sub->PlayScript(false, 0);
}

Step Main::PreChara() {
  const Ref<Main> self = this;
  const Ref<CharacterManager> characters = PlaySetting ? PlaySetting->charaManager : nullptr;
  if (!script || !characters) co_return;
  std::vector<std::string> met;
  std::vector<Coroutine> preparing;
  for (const Command& cmd : script->commands) {
    if (cmd.commandName != "chara_motion") continue;
    const std::string& id = cmd.Arg(0);
    if (std::ranges::find(met, id) != met.end()) continue;
    // Noted before the name is tested: a character whose first motion row has no name gets no pose
    // from later rows either.
    met.push_back(id);
    const std::vector<std::string> pieces = Split(cmd.Arg(1), '/');
    // The second piece between slashes is the name: "a/wave" gives "wave", and plain "wave" stays
    // as it is.
    const std::string name = pieces.size() > 1 ? pieces[1] : cmd.Arg(1);
    if (name.empty()) continue;
    characters->PreMotion(id, name);
    // The steps are all started before the first is awaited, so they overlap and the wait lasts
    // about as long as the slowest.
    preparing.push_back(StartOnHost(characters->PreMotionMove(id)));
  }
  for (const Coroutine& step : preparing) {
    while (self && step.IsRunning()) co_await NextFrame();
  }
}

Step Main::Restore() {
  const Ref<Main> self = this;
  const Ref<CharacterManager> characters = PlaySetting ? PlaySetting->charaManager : nullptr;
  if (!characters) co_return;
  // Walks a copy, since the list may change during the awaits and iterators into the live one
  // could then be invalid.
  for (const auto& data : std::vector(roomDateData->character.All)) {
    if (!data->isIn) continue;
    co_await characters->On(data->id, data, nullptr);
    if (!self || !characters) co_return;
    // Face and motion come after the awaited On, when the character has been put on the stage.
    characters->PlayFaceMotion(data->id, data->faicalId);
    characters->PlayMotion(data->id, data->motionName);
  }
  for (const Data::Prob::Data& prop : std::vector(roomDateData->prob.Datas)) {
    co_await characters->ProbOn(prop.id, prop.displayPos);
    if (!self || !characters) co_return;
    if (!prop.motion.empty()) characters->ProbMotion(prop.id, prop.motion);
  }
}

Step Main::MoveScene(bool isLightOn) {
  // 0 names the lit scene and 1 the dark one, the same numbers that RoomSceneName puts at the end
  // of the name.
  const std::string name = RoomSceneName(locationCode, isLightOn ? 0 : 1);
  // The room in view is the active scene.
  if (const Ref<Scene> active = Scenes::Active(); active && active->name() == name) co_return;
  if (moveSave) moveSave();
  // Raised before the load begins, so the running loop finds itself stale as soon as its current
  // row gives control back.
  ++generation;
  // Copied now because the menu belongs to the setting being left.
  if (const Ref<MenuManager> menu = Menu()) getLogs = menu->getLogs();
  if (PlaySetting) PlaySetting->SetPause(true);
  // A name that matches no known scene falls back to room000_00.
  const SceneId scene = ParseEnum<SceneId>(name).value_or(SceneId::room000_00);
  SceneHome::App::AppSceneManager::LoadAppScene(scene);
  co_return;
}

Step Main::WaitForSeconds(float seconds) {
  const Ref<Main> self = this;
  float left = seconds;
  while (self && left >= 0 && !IsCommandAbort()) {
    co_await NextFrame();
    if (!self) co_return;
    // Time comes off after each unpaused frame: 0.05 seconds at 0.02 a frame leaves 0.03, 0.01,
    // then -0.01, and ends after three frames.
    if (!PlaySetting || !PlaySetting->IsPause()) left -= Time::deltaTime();
  }
}

int Main::PlayVoice(const std::string& voiceId) {
  const int channel = DateVoices::FreeChannel();
  DateVoices::Play(channel, voiceId);
  return channel;
}

Step Main::ItemOn(std::string image, int size, int pos) {
  const Ref<Main> self = this;
  if (!PlaySetting || !uiController) co_return;
  // Closes any window with the same picture or at the same position and waits for it, so the new
  // one does not open over it. An empty picture name closes them all.
  co_await ItemOff(image, pos);
  if (!self || !uiController) co_return;
  const auto kind = static_cast<WindowStillSize>(size);
  const Ref<GameObject> prefab = kind == WindowStillSize::Big     ? uiController->widBgPrefab()
                                 : kind == WindowStillSize::Small ? uiController->widItemPrefab()
                                                                  : nullptr;
  // A size that is neither Small nor Big opens nothing, though the windows matched above are
  // already closed.
  if (!prefab) co_return;
  const Ref<Adv::ItemWindow> window =
      Instantiate(prefab, uiController->getCanvas())->GetComponent<Adv::ItemWindow>();
  if (!window) co_return;
  // Listed before it has opened, so an ItemOff that comes during the opening finds it.
  itemWindows.push_back(window);
  window->On(image, static_cast<Adv::WindowStillPos>(pos));
  while (self && window && !window->IsOn()) co_await NextFrame();
}

Step Main::ItemOff(std::string image, int pos) {
  const Ref<Main> self = this;
  // Matches are gathered in a list of their own, because itemWindows shrinks below and may change
  // during the waits.
  std::vector<Ref<Adv::ItemWindow>> closing;
  for (const Ref<Adv::ItemWindow>& window : itemWindows) {
    if (window &&
        (image.empty() || window->ImageName() == image || static_cast<int>(window->Pos()) == pos)) {
      closing.push_back(window);
    }
  }
  // Each window is told to close before the first is waited for, so they close together.
  for (const Ref<Adv::ItemWindow>& window : closing) window->Off();
  for (const Ref<Adv::ItemWindow>& window : closing) {
    while (self && window && window->IsOn()) co_await NextFrame();
    if (!self) co_return;
    if (window) Destroy(window->gameObject());
    std::erase(itemWindows, window);
  }
}

Step Main::UnloadResources() {
  if (PlaySetting && PlaySetting->charaManager) PlaySetting->charaManager->RemoveAll();
  co_return;
}

}  // namespace TAVRO::RoomDate
