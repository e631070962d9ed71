/*
 * Plays a script from its first row to its end report. Init builds the helpers and wires the menu;
 * PlayScript then sends the start request, lets RunRows execute the rows and closes the play. The
 * request runs beside the rows, and `startReplied` is the gate at which those that need the reply
 * wait. A sub-script gets a runner of its own, which shares the chapter data, the condition, the
 * item windows and the loader with its parent. Restore works from the record in `ChapterData` back
 * to the stage.
 */
#include "scenario/script_runner.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "chat_phone/chat/room/talk_view_controller.h"
#include "chat_phone/phone/phone_call_view_controller.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "content/still/still_util.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/anim/tween.h"
#include "platform/analytics/event_manager.h"
#include "quest/entry.h"
#include "scenario/commands/base.h"
#include "scenario/direction/direction_manager.h"
#include "scenario/manager.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script/row_runner.h"
#include "scenario/select/select_manager.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "scenario/stage/asset_loader.h"
#include "scenario/stage/bg_manager.h"
#include "scenario/stage/bg_switch.h"
#include "scenario/stage/character_aura.h"
#include "scenario/stage/character_manager.h"
#include "title/view/opening_movie_manager.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/media/full_screen_view_media_controller.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv {
namespace {

constexpr float kStillFadeSeconds = 0.375f;

Step FadeStill(Ref<GameObject> object, float from, float to) {
  const Ref<TweenAlpha> tween = TweenAlpha::Begin(object, from, to, kStillFadeSeconds, 0, true);
  while (tween && tween->enabled()) co_await NextFrame();
}

using Common::Loading::LoadingManager;

void CrashlyticsSetCustomKey(std::string_view key, std::string_view value) {
  Util::Ad::Event::Manager::CrashlyticsSetCustomKey(key, value);
}

constexpr float kFadeInSeconds = 0.5f;
/// Where the window and the menu wait while the player looks at the scene without them.
const Vec3 kHiddenPosition{10000, 0, 0};
/// The closing wipe is drawn over the window and the menu.
constexpr int kModalLayer = 21;

// Rows whose fourth slot, `Arg(3)`, shows the language the script is written in.
constexpr std::array kLanguageKeywords = {"sns_text", "phone_text", "text", "text_2character",
                                          "still_text"};

}  // namespace

void Main::Init(Ref<Adv::PlaySetting> setting, Ref<AdvCoroutineManager> stepHost) {
  PlaySetting = std::move(setting);
  host = std::move(stepHost);
  ChapterData = MakeShared<Data::Chapter>();
  Condition = MakeShared<Adv::Condition>();
  DirectionManager = New<Direction::Manager>();
  SelectManager = New<Select::Manager>(PlaySetting);
  if (PlaySetting && PlaySetting->charaManager) PlaySetting->charaManager->stepHost = host;
  // Only the story's own stage has a background to draw auras with; a chat or a call played in
  // place has none, nor their templates.
  if (PlaySetting && PlaySetting->bgManager && PlaySetting->charaManager) {
    CharaAura =
        New<CharacterAura>(PlaySetting->bgManager->transform(), PlaySetting->charaAuraPrefabs,
                           PlaySetting->charaManager->TransCharaPoses());
  }
  // The player's language stands until SetScenarioLanguage finds a row that tells the script's
  // own.
  TextLanguageId = TAVRO::Data::SaveData::Instance().userData.LanguageId();
  Message = New<Adv::Message>(this, PlaySetting ? PlaySetting->messageBox : nullptr);
  Message->Disable();
  const Ref<MenuManager> menu = Menu();
  if (!menu) return;
  if (!PlaySetting->IsChat && !PlaySetting->IsPhone) menu->gameObject()->SetActive(true);
  menu->Init(PlaySetting, host);
  menu->WillDisableUI = {this, &Main::WillDisableUI};
  menu->DidDisableUI = {this, &Main::DidDisableUI};
}

// Moves the window and the menu out of sight and leaves them active. DidDisableUI has to follow
// before the next call: a second one in a row would store `kHiddenPosition` as the place to go
// back to.
void Main::WillDisableUI() {
  const auto away = [](const Ref<Transform>& moved, Vec3& kept) {
    if (!moved) return;
    kept = moved->localPosition();
    moved->SetLocalPosition(kHiddenPosition);
  };
  if (const Ref<MenuManager> menu = Menu()) away(menu->transform(), vMenuPosOld);
  if (PlaySetting->messageBox) away(PlaySetting->messageBox->transform(), vMessageBoxPosOld);
}

void Main::DidDisableUI() {
  if (const Ref<MenuManager> menu = Menu()) menu->transform()->SetLocalPosition(vMenuPosOld);
  if (PlaySetting->messageBox) {
    PlaySetting->messageBox->transform()->SetLocalPosition(vMessageBoxPosOld);
  }
}

Ref<MenuManager> Main::Menu() const { return PlaySetting ? PlaySetting->menuManager : nullptr; }

// Also holds when the current call is ignored, which ends the waits inside a row but not the play:
// RunRows goes by IsPlayStopped and continues with the next row.
bool Main::IsCommandAbort() const {
  if (!PlaySetting) return false;
  return IsPlayStopped() || (CurrentPhoneVC && CurrentPhoneVC->IsIgnore);
}

bool Main::IsPlayStopped() const {
  if (!PlaySetting) return false;
  const Ref<MenuManager> menu = Menu();
  return PlaySetting->IsFinishRequest || (menu && menu->IsSkip);
}

// The sub-scripts' codes count too, because they play on the same chapter data.
void Main::SetExistParameterCode() {
  if (script) script->AddParameterCodes(*parameterCodes);
  for (const auto& [code, sub] : subScripts) sub->AddParameterCodes(*parameterCodes);
}

void Main::SetScenarioLanguage() {
  for (const Command& cmd : script->commands) {
    // The first such row decides, even with an empty slot; without one the language stays as it
    // was.
    if (std::ranges::find(kLanguageKeywords, cmd.commandName) == kLanguageKeywords.end()) continue;
    TextLanguageId = Common::MessageUtility::GetLanguageInText(cmd.Arg(3));
    return;
  }
}

void Main::InitParameters(const Shared<Network::Response::Parameter>& parameter) {
  SetExistParameterCode();
  if (parameter) {
    for (const auto& row : parameter->list)
      ChapterData->parameter.Set(row->code, row->value, row->id);
  }
  for (const std::string& code : *parameterCodes) ChapterData->parameter.Set(code, -1, 0);
}

void Main::OnStartReply(bool bMainScript, Shared<Network::Response::Parameter> parameter) {
  // The values go in before the flag is raised, so a row let through by WaitForStartReply finds
  // them. A sub-script's reply leaves the shared parameters alone.
  if (bMainScript) InitParameters(parameter);
  startReplied = true;
}

Step Main::WaitForStartReply() {
  while (!startReplied) co_await NextFrame();
}

Step Main::PlayScript(bool bMainScript) {
  if (!script) {
    Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(
        "[TAVRO.Adv.Main.PlayScript] script == null. scenarioCode=" + scenarioCode));
    co_return;
  }
  script->Init();
  SetScenarioLanguage();
  // Lowered before the request starts, so that a quick reply is not wiped out and then waited for
  // without end.
  startReplied = false;
  LoadingManager::SetSimpleLoading(true, false, true, true);
  // Once sent, the request is the network's: on the play's host it would be cut off when a chat
  // ends before the reply, and the reply's save rows would be lost.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(Manager::ScenarioStartApi(
      scenarioCode,
      {this,
       [this, bMainScript](Shared<Network::Response::Parameter> parameter) {
         OnStartReply(bMainScript, std::move(parameter));
       }},
      PlaySetting->IsFromQuest, PlaySetting->prevChatScenarioCode));
  SelectManager->currentScript = script;
  script->Progress = 0;
  if (loader) loader->IsDownloadStartable = true;
  co_await ::UI::Fade::In(kFadeInSeconds);
  // Down before the first row: the dialog of a quest part that did not start opens before the
  // download pacing would take it down, and under its tap blocker could not be answered. A
  // restored chat keeps it until its room has drawn the log.
  if (!PlaySetting->IsRestoreScene) LoadingManager::SetSimpleLoading(false);

  co_await RunRows(bMainScript);

  // StopForFailedQuestStart has covered the screen already, and a part that did not start has no
  // end to report.
  if (questStartFailed) co_return;
  Coroutine endReport;
  if (!PlaySetting->IsChat) {
    // The end report goes out after the start's reply, also when the play was skipped before that
    // came.
    co_await WaitForStartReply();
    // Started here and awaited at the very end, so the report travels while the closing wipe runs.
    endReport = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        Manager::ScenarioEndApi(scenarioCode, EndReportBody(bMainScript)));
  }
  if (bMainScript) {
    // Emptied so that a later crash is not filed under this script. After a sub-script there is no
    // need, as the parent's next row sets both keys again.
    CrashlyticsSetCustomKey("Scenario Code", "");
    CrashlyticsSetCustomKey("Command ID", "");
    if (!PlaySetting->IsChat && !PlaySetting->IsPhone) {
      EventSystemInstance::SetEnabled(false);
      co_await ScenarioEndDirection();
      co_await LoadingManager::SetScreenCaptureLoading(false);
    }
    co_await PlayOpeningMovie();
  }
  if (endReport) co_await endReport;
}

// One turn runs at most one row, after the checks that can hold it back. A turn that finds the
// play paused leaves `Progress` where it is.
Step Main::RunRows(bool /*bMainScript*/) {
  const Ref<MenuManager> menu = Menu();
  RowPacer pacer;
  while (script->CurrentCommand() && !IsPlayStopped()) {
    // Asked on each turn, as the rows are already running while the start request is under way.
    if (PlaySetting->IsFromQuest && Quest::QuestSystem::IsQuestStartFailed()) {
      co_await StopForFailedQuestStart();
      co_return;
    }
    if (PlaySetting->IsPause()) {
      co_await NextFrame();
      continue;
    }
    if (loader && loader->HasProgress(*script)) co_await PaceDownload();
    if (!startReplied && ScriptData::IsApiWaitCommand(script->CurrentCommand())) {
      LoadingManager::SetProgressCurrent(0);
      LoadingManager::SetProgressMax(1);
      LoadingManager::SetProgressText(
          Localize::LocalizeManager::Get("LOADING_TEXT_ADV_SCENARIOSTART"));
      LoadingManager::SetSimpleLoading(true, false, true, true);
      co_await WaitForStartReply();
      if (!PlaySetting->IsRestoreScene) LoadingManager::SetSimpleLoading(false);
    }
    if (PlaySetting->WillFirstCommand) {
      // Cleared before it is called, so the hook fires once and may set another for the next row.
      const Action<> first = PlaySetting->WillFirstCommand;
      PlaySetting->WillFirstCommand = nullptr;
      first();
    }
    // Read again here, as the waits and the hook above may have moved `Progress`. Ids count from
    // 1, so a row without a real id is stepped over.
    const Command* cmd = script->CurrentCommand();
    if (cmd && cmd->id >= 1) {
      // The row is copied into the coroutine, as a command may replace the script's rows while it
      // runs. The default test, IsCommandAbort, would stop the row as soon as a call is ignored;
      // with IsPlayStopped it comes to its own end.
      co_await AwaitRow(Ref<Main>(this), host->StartCoroutine(ExecuteCommand(*cmd, false, false)),
                        &Main::IsPlayStopped);
    }
    // A jump has set `Progress` to its target by now, so a jump to position 20 goes on with 21.
    ++script->Progress;
    if (pacer.RowDone()) co_await NextFrame();
  }
}

// A part the server did not let start plays no further: the player is told, and the screen stays
// covered until the scene changes.
Step Main::StopForFailedQuestStart() {
  // With this pass the back key can answer the dialog even under a loading overlay.
  BackButtonManager::LoadIgnore(true);
  const Ref<Modal::ModalCommon> dialog = Modal::ModalManager::Open1Button(
      Modal::Size::S, "", Localize::LocalizeManager::Get("ADV_NETWORK_TEXT00"),
      Localize::LocalizeManager::Get("ADV_NETWORK_BUTTON00"),
      {kNoOwner, [] { LoadingManager::SetTouchBlock(true); }});
  while (dialog) co_await NextFrame();
  // Answered by a tap, the dialog leaves the pass standing: the back key would then act under the
  // next loading overlay, the quest scene's load among them, on a screen that is coming or going.
  BackButtonManager::LoadIgnore(false);
  // No frame passes between this and switching the event system off, so no tap gets in between.
  LoadingManager::SetTouchBlock(false);
  EventSystemInstance::SetEnabled(false);
  co_await LoadingManager::SetScreenCaptureLoading(false);
  questStartFailed = true;
}

Step Main::PaceDownload() {
  if (loader->IsBehind(*script)) {
    const auto showProgress = [this](int ready) {
      LoadingManager::SetProgressCurrent(std::clamp(ready, 0, AssetLoader::kReadyRows));
      LoadingManager::SetProgressText(
          engine::Format(Localize::LocalizeManager::Get("LOADING_TEXT_ADV_LOADASSET"),
                         loader->CurrentLoadCommandId));
    };
    LoadingManager::SetSimpleLoading(true, false, true, true);
    LoadingManager::SetProgressMax(AssetLoader::kReadyRows);
    // Drawn once by hand, or the bar would show an earlier wait's state until the first report.
    showProgress(0);
    co_await loader->WaitDownload(script, {this, showProgress});
  }
  if (!PlaySetting->IsRestoreScene) LoadingManager::SetSimpleLoading(false);
}

Step Main::ExecuteCommand(Command cmd, bool bOutside, bool bSetExecuted) {
  // Set ahead of the row, so that a crash inside it is filed under its script and id.
  CrashlyticsSetCustomKey("Scenario Code", scenarioCode);
  CrashlyticsSetCustomKey("Command ID", std::to_string(cmd.id));
  co_await ExecuteRow<CommandList>(Ref<Main>(this), std::move(cmd), bOutside, bSetExecuted);
}

Network::Api::ScenarioEnd::PostData Main::EndReportBody(bool bMainScript) const {
  const Ref<MenuManager> menu = Menu();
  const bool withParameters = bMainScript && PlaySetting->IsParameter;
  // RunRows has already counted on past the last row run: a play stopped in the row at position 5
  // reports 6, and one of 40 rows played to its end reports 40.
  Network::Api::ScenarioEnd::PostData body =
      EndReport(script->Progress, menu && menu->IsSkip,
                withParameters ? &ChapterData->parameter : nullptr, SelectManager->SelectedId);
  if (const auto& chat = PlaySetting->chatData) {
    body.scenario_value.push_back(ScenarioValueFactory::ScenarioEndChatData(*chat));
    body.last_message = chat->GetLastMessage();
  }
  return body;
}

Step Main::PlaySubscript(std::string code) {
  const auto found = subScripts.find(code);
  if (found == subScripts.end()) co_return;
  // Init is not called on the new runner: it would build empty chapter data and tie the menu's
  // hooks to the sub-script.
  const Ref<Main> sub = New<Main>();
  sub->scenarioCode = code;
  sub->script = found->second;
  sub->loader = loader;
  sub->PlaySetting = PlaySetting;
  sub->host = host;
  sub->ChapterData = ChapterData;
  sub->Condition = Condition;
  sub->DirectionManager = DirectionManager;
  sub->CharaAura = CharaAura;
  sub->Message = Message;
  // A sub-script with no line of its own keeps the play's language: it would otherwise show the
  // names of its rooms and calls in Japanese to every player.
  sub->TextLanguageId = TextLanguageId;
  sub->parameterCodes = parameterCodes;
  sub->itemWindows = itemWindows;
  // Choices made in the sub-script are kept apart, since EndReportBody reports the `SelectedId` of
  // its own runner.
  sub->SelectManager = New<Select::Manager>(PlaySetting);
  co_await sub->PlayScript(false);
}

Step Main::RunBare(std::string keyword) {
  const Ref<Commands::Base> command = CommandList::CreateInstance(keyword);
  if (!command) co_return;
  // SetCommand is left out, so the command runs without a row's arguments, and `bCommandExecuting`
  // is not touched.
  command->Init(this);
  co_await command->Exec();
}

// Brings the stage to the record in `ChapterData` part by part, from the background to the call.
// An empty background id leaves the background as it is, and a character that is on in both stays
// as it stands.
Step Main::Restore() {
  const Data::Chapter& stage = *ChapterData;
  if (!stage.bg.currentBgId.empty() && PlaySetting->bgManager) {
    co_await PlaySetting->bgManager->Load(loader, stage.bg.currentBgId, 0);
  }
  if (const Ref<CharacterManager> characters = PlaySetting->charaManager) {
    // The record is walked, not the stage's characters: a stage built afresh has none yet, and
    // none of those the record has on would come back.
    for (const auto& data : stage.character.datas) {
      const Ref<Character> shown = characters->Get(data->id);
      if (data->isIn && !(shown && shown->IsIn())) {
        co_await characters->On(data->id, data);
        characters->PlayMotion(data->id, data->faceMotionName, data->gestureMotionName,
                               data->postureMotionName, data->arm);
      } else if (!data->isIn && shown && shown->IsIn()) {
        co_await shown->Out(true);
      }
    }
  }
  const Data::Sound& sound = stage.sound;
  // A stored track that cannot be loaded stops the music too: left playing, the track of the point
  // the play had reached would go on under the restored scene.
  const Ref<AudioClip> music = sound.currentBgm.empty()
                                   ? nullptr
                                   : (co_await loader->LoadBgm(sound.currentBgm)).As<AudioClip>();
  if (music) {
    ::Sound::Manager::PlayBGM(sound.currentBgm, music, ::Sound::BgmFadeType::CutInOut, 0,
                              sound.bBgmLoop);
  } else {
    ::Sound::Manager::StopBGM(0);
  }
  // A loop the script has stopped since is stopped too, as the music is: the restore may follow a
  // play that went past the point restored.
  for (const auto& [soundId, looping] : sound.loopSes) {
    if (!looping) {
      ::Sound::Manager::StopSE(soundId);
    } else if (const Ref<AudioClip> effect = (co_await loader->LoadSe(soundId)).As<AudioClip>()) {
      ::Sound::Manager::PlaySE(soundId, effect, true);
    }
  }
  if (stage.itemWindows.empty()) {
    // An empty image matches any window, so this closes them all.
    co_await ItemOff("", WindowStillPos::Invalid);
  }
  for (const Data::ItemWindow& window : stage.itemWindows) {
    co_await ItemOn(window.image, window.size, window.depth, window.pos);
  }
  // The end commands run whenever the record has no chat or call; the start commands run only if
  // none is open, which keeps a running one from being started twice.
  if (!stage.sns->bVisible) {
    co_await RunBare("sns_end");
  } else if (stage.sns->bVisible && !Ref<Chat::Room::TalkViewController>(CurrentSnsTalkVC)) {
    co_await RunBare("sns_start");
  }
  if (stage.phone.bVisible && !CurrentPhoneVC) {
    co_await RunBare("phone_start");
  } else if (!stage.phone.bVisible) {
    co_await RunBare("phone_end");
  }
}

// The first-run prologue's last story leads into the opening movie; its close covers the screen
// again with the closing wipe.
Step Main::PlayOpeningMovie() {
  using Tutorial::TutorialManager;
  if (!TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                   Tutorial::TutorialStep::Adv_1_4) ||
      !PlaySetting->movie) {
    co_return;
  }
  while (SceneTitle::OpeningMovieManager::IsDownloading()) co_await NextFrame();
  EventSystemInstance::SetEnabled(true);
  const Ref<Common::FullScreenViewMediaController> movie = PlaySetting->movie;
  // The object has to outlive its closing, since its hooks are cleared and it is switched off
  // below.
  movie->IsAutoDestroy = false;
  movie->gameObject()->SetActive(true);
  LoadingManager::SetSimpleLoading(false);
  // The wipe goes away only once the movie is open, so the scene behind it does not show in
  // between.
  movie->DidOpen = {this, [this] {
                      if (goEndDirection) Destroy(goEndDirection);
                    }};
  movie->WillClose = {this, &Main::CloseOpeningMovie};
  co_await movie->Open(Common::MediaType::Movie, SceneTitle::OpeningMovieManager::Url(), "", true);
  if (!movie) co_return;
  movie->DidOpen = nullptr;
  movie->WillClose = nullptr;
  movie->gameObject()->SetActive(false);
}

Step Main::CloseOpeningMovie() {
  EventSystemInstance::SetEnabled(false);
  co_await ScenarioEndDirection();
  co_await LoadingManager::SetScreenCaptureLoading(false);
}

Step Main::ScenarioEndDirection() {
  if (!PlaySetting->transUIRoot) co_return;
  // Kept in a field because PlayOpeningMovie destroys the cover once the movie shows.
  goEndDirection =
      co_await BgSwitch::Cover(PlaySetting->bgSwitchPrefab, PlaySetting->transUIRoot, kModalLayer);
}

Step Main::UnloadResources() {
  if (PlaySetting && PlaySetting->charaManager) PlaySetting->charaManager->RemoveAll();
  co_return;
}

// Time is checked before a frame and taken off after it, so 0 still waits one frame, and 1 second
// at 0.5 a frame waits three: 1, 0.5 and 0 all pass the test. Paused frames take nothing off, and
// a negative value returns at once.
Step Main::WaitForSeconds(float seconds) {
  while (seconds >= 0 && !IsCommandAbort()) {
    co_await NextFrame();
    if (!PlaySetting->IsPause()) seconds -= Time::deltaTime();
  }
}

Step Main::WaitForSecondsForChat(float seconds) {
  const Ref<MenuManager> menu = Menu();
  // Asked anew each frame, so switching to fast play cuts short a wait under way. Without a menu
  // the whole time is waited.
  const auto isFast = [&] { return menu && menu->CurrentAutoPlayType == AutoPlayType::Fast; };
  while (seconds >= 0 && !isFast()) {
    co_await NextFrame();
    if (IsCommandAbort()) co_return;
    if (!PlaySetting->IsPause()) seconds -= Time::deltaTime();
  }
}

Step Main::WaitForSecondsForChatWriting(float seconds) {
  const Ref<MenuManager> menu = Menu();
  // Any automatic mode ends this wait, not just the fast one.
  const auto isAuto = [&] { return menu && menu->CurrentAutoPlayType != AutoPlayType::Off; };
  while (seconds >= 0 && !isAuto()) {
    co_await NextFrame();
    if (IsCommandAbort()) co_return;
    if (!PlaySetting->IsPause()) seconds -= Time::deltaTime();
  }
}

Ref<CameraBlurEffect> Main::GetBlur() {
  const Ref<Camera> camera = PlaySetting ? PlaySetting->cameraBg : nullptr;
  if (!camera) return nullptr;
  // Looked up once and kept; a component destroyed since is looked up again.
  if (!blurBg) blurBg = camera->GetComponent<CameraBlurEffect>();
  return blurBg;
}

void Main::PlayVoice(const std::string& voiceId, const Ref<AudioClip>& clip) {
  if (clip) ::Sound::Manager::PlayVoice(voiceId, clip, false);
}

Step Main::ViewStillOn() {
  const Ref<Util::Still::StillObjL> still = PlaySetting->moveStill;
  if (!still) co_return;
  still->gameObject()->SetActive(true);
  co_await FadeStill(still->gameObject(), 0, 1);
}

Step Main::ViewStillOff() {
  // Stopped first, or the check would go on working on a still that is being taken down.
  coMovieStillLip.Stop();
  const Ref<Util::Still::StillObjL> still = PlaySetting->moveStill;
  // The moving still is taken if it is switched on, otherwise the picture still; one that is
  // already off is not faded.
  const Ref<GameObject> shown =
      still && still->gameObject()->activeSelf()
          ? still->gameObject()
          : (PlaySetting->imageStill ? PlaySetting->imageStill->gameObject() : nullptr);
  if (!shown) co_return;
  if (shown->activeSelf()) co_await FadeStill(shown, 1, 0);
  if (shown) shown->SetActive(false);
}

void Main::StartStillLipCheck(Ref<Util::Still::StillSkeleton> skeleton, std::string voiceId) {
  coMovieStillLip.Stop();
  coMovieStillLip = host->StartCoroutine(StillLipCheck(std::move(skeleton), std::move(voiceId)));
}

Step Main::StillLipCheck(Ref<Util::Still::StillSkeleton> skeleton, std::string voiceId) {
  using Util::Still::StillUtil;
  bStillTextFinish = false;
  if (!skeleton || !skeleton->gameObject()->activeInHierarchy()) co_return;
  // Waits until both voice and text are through; without a voice id the text alone counts.
  // `bStillTextFinish` is lowered above and has to be raised from outside this coroutine.
  while ((!voiceId.empty() && ::Sound::Manager::IsPlayVoice(voiceId)) || !bStillTextFinish) {
    co_await NextFrame();
    if (!skeleton) co_return;
  }
  // The mouth closes at the end of its round, not in the middle of a word.
  for (int track = 0; track < Util::Still::StillSkeleton::kTracks; ++track) {
    const Ref<Util::Still::TrackEntry> entry = skeleton->GetCurrent(track);
    if (!entry || !ToLower(entry->name).starts_with("lip")) continue;
    while (skeleton && entry && !entry->IsComplete()) co_await NextFrame();
    break;
  }
  if (skeleton) {
    skeleton->SetEmptyAnimation(static_cast<int>(StillUtil::SpineTrack::Lip), 0);
  }
}

Step Main::ItemOn(std::string image, WindowStillSize size, WindowStillDepth depth,
                  WindowStillPos pos) {
  // Clears the window with the same image or at the same place first, and does so even when no new
  // one can be made below.
  co_await ItemOff(image, pos);
  Ref<Transform> parent;
  if (depth == WindowStillDepth::Back) {
    if (PlaySetting->bgManager) parent = PlaySetting->bgManager->transform();
  } else if (depth == WindowStillDepth::Front) {
    if (const Ref<MenuManager> menu = Menu()) parent = menu->transform();
  }
  const Ref<GameObject> prefab =
      size == WindowStillSize::Big ? PlaySetting->widBgPrefab : PlaySetting->widItemPrefab;
  // A chat or call played in place brings no window templates: a window made of none would throw.
  if (!parent || !prefab) co_return;
  const Ref<GameObject> made = Instantiate(prefab, parent);
  // First among the menu's children, so the window is drawn behind the rest of them.
  if (depth == WindowStillDepth::Front) made->transform()->SetSiblingIndex(0);
  const Ref<ItemWindow> window = made->GetComponent<ItemWindow>();
  // Listed before it has finished opening, so an ItemOff during the wait finds it.
  itemWindows->push_back(window);
  window->On(image, pos);
  while (window && !window->IsOn()) co_await NextFrame();
}

Step Main::ItemOff(std::string image, WindowStillPos pos) {
  // The list is shared with sub-scripts and can change during the waits below, so the windows to
  // close are gathered first.
  std::vector<Ref<ItemWindow>> closing;
  for (const Ref<ItemWindow>& window : *itemWindows) {
    if (window && (image.empty() || window->ImageName() == image || window->Pos() == pos)) {
      closing.push_back(window);
    }
  }
  // Closing is started for the whole group before the first wait, so the windows close together
  // and not one after another.
  for (const Ref<ItemWindow>& window : closing) {
    if (window) window->Off();
  }
  for (const Ref<ItemWindow>& window : closing) {
    while (window && window->IsOn()) co_await NextFrame();
    if (window) Destroy(window->gameObject());
    std::erase(*itemWindows, window);
  }
}

}  // namespace TAVRO::Adv
