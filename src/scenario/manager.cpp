#include "scenario/manager.h"

#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/scene/scene_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/assets/resources.h"
#include "engine/reflect/json.h"
#include "engine/render/screen.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "quest/entry.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/scene_adv.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "scenario/stage/asset_loader.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Adv {
namespace {

/// Destroys a play's step host however the play ends, also when the step awaiting the play is
/// dropped with its scene: the host outlives scenes, and its steps would otherwise run on.
struct HostGuard {
  Ref<AdvCoroutineManager> host;
  ~HostGuard() {
    if (!host) return;
    // At once: the object itself goes only at the end of the frame.
    host->StopAllCoroutines();
    Destroy(host->gameObject());
  }
};

using Common::Loading::LoadingManager;
using Network::ResponseCache;
using OrbisUtil::Scene::SceneManager;

constexpr float kMusicFadeOutSeconds = 0.5f;
constexpr float kMusicStopSeconds = 1;
/// The scene load, then the script load, on the progress bar.
constexpr int kLoadingSteps = 2;

Ref<PlaySetting> NewSetting(std::string scenarioCode, SceneId nextScene) {
  auto setting = New<PlaySetting>();
  setting->scenarioCode = std::move(scenarioCode);
  setting->nextScene = nextScene;
  return setting;
}

std::string CodeOf(int scenarioId) {
  const auto row = ResponseCache::GetMasterScenario(scenarioId);
  return row ? row->scenario_code : "";
}

/// The parameters of the last start reply that succeeded: after a refusal, or for a scenario
/// without an id, the play starts from what the server last gave.
Shared<Network::Response::Parameter> LastStartParameter() {
  const auto last = ResponseCache::Get<Network::Api::ScenarioStart>();
  return last ? last->parameter : nullptr;
}

int IdOf(const std::string& scenarioCode) {
  const auto row = ResponseCache::Tables().GetScenarioByScenarioCode(scenarioCode);
  return row ? row->scenario_id : 0;
}

}  // namespace

bool Manager::PlayFromQuest(int scenarioId, SceneId nextScene) {
  const std::string code = CodeOf(scenarioId);
  if (code.empty()) return false;
  auto setting = NewSetting(code, nextScene);
  setting->IsFromQuest = true;
  setting->IsParameter = true;
  PlayWithScene(setting);
  return true;
}

bool Manager::PlayFromJob(int scenarioId, SceneId nextScene, std::string jobCode) {
  const std::string code = CodeOf(scenarioId);
  if (code.empty()) return false;
  auto setting = NewSetting(code, nextScene);
  setting->JobCode = std::move(jobCode);
  PlayWithScene(setting);
  return true;
}

bool Manager::PlayWithScene(int scenarioId, SceneId nextScene, bool bRevival) {
  const std::string code = CodeOf(scenarioId);
  if (code.empty()) return false;
  auto setting = NewSetting(code, nextScene);
  setting->bRevival = bRevival;
  PlayWithScene(setting);
  return true;
}

void Manager::PlayWithScene(std::string scenarioCode, SceneId nextScene, bool bParameter) {
  auto setting = NewSetting(std::move(scenarioCode), nextScene);
  setting->IsParameter = bParameter;
  PlayWithScene(setting);
}

void Manager::PlayWithScene(Ref<PlaySetting> setting) {
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_ADV_LOADSCENE"));
  LoadingManager::SetProgressMax(kLoadingSteps);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  SceneAdv::SetCurrentSetting(std::move(setting));
  SceneManager::Load(SceneId::SceneAdv);
}

bool Manager::IsSceneAdv() { return SceneManager::IsLoaded(SceneId::SceneAdv); }

StepOf<Shared<ScriptData>> Manager::LoadScript(Ref<AssetLoader> loader, std::string scenarioCode) {
  AssetBundles::Manager::IsEnableCrashlyticsLog = true;
  co_await loader->Fetch(
      MakeShared<AssetData>(AssetData{.name = "script/" + ToLower(scenarioCode)}));
  const AssetLoader::ScriptLoad load = co_await loader->LoadScript(scenarioCode);
  AssetBundles::Manager::IsEnableCrashlyticsLog = false;
  if (load.error != AssetBundles::AssetBundleError::None) {
    Util::Ad::Event::Manager::CrashlyticsLog(
        fmt::format("Script load failed. code={} error={}", scenarioCode, EnumName(load.error)));
  }
  co_return load.script;
}

Step Manager::LoadAssets(Ref<PlaySetting> setting, Ref<AssetLoader> loader, Ref<Main> main) {
  main->script = nullptr;
  if (!setting) co_return;
  main->scenarioCode = setting->scenarioCode;
  main->script = co_await LoadScript(loader, main->scenarioCode);
  if (!main->script) co_return;
  const ScriptData& script = *main->script;
  for (int at = script.Search(0, "exec_script", 1); at >= 0;
       at = script.Search(at + 1, "exec_script", 1)) {
    const std::string code = script.commands[at].Arg(0);
    if (main->subScripts.contains(code)) continue;
    if (auto sub = co_await LoadScript(loader, code)) main->subScripts[code] = sub;
  }
}

Step Manager::Play(Ref<PlaySetting> setting) {
  const Ref<AdvCoroutineManager> host = AdvCoroutineManager::Create();
  const HostGuard hostGuard{host};
  const auto main = New<Main>();
  const auto loader = New<AssetLoader>();
  main->loader = loader;
  const bool inPlace = setting->IsChat || setting->IsPhone;
  if (!inPlace) ::Sound::Manager::StopBGM(kMusicFadeOutSeconds);
  loader->Init(host, main);
  main->Init(setting, host);
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_ADV_LOADSCRIPT"));
  co_await LoadAssets(setting, loader, main);
  LoadingManager::AddProgressCount();
  loader->StartDownloadLoop(main->script, main->subScripts);
  co_await main->PlayScript(true);
  // A story that did not load never reaches the rows that take the overlay down: left up, its tap
  // blocker would hold every tap of the scene that comes next, or of the chat it played in.
  if (!main->script) LoadingManager::SetSimpleLoading(false);
  if (!setting->IsChat && setting->menuManager)
    setting->menuManager->gameObject()->SetActive(false);

  // The story of the prologue's last step ends the first-run tutorial here, without a request of
  // its own: a quest part reports it with its end.
  const bool endsTutorial = Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                                                  Tutorial::TutorialStep::Adv_1_4);
  if (endsTutorial) {
    Tutorial::TutorialManager::SetTutorialStep(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::End, false);
    Util::Ad::Event::Manager::CompletedTutorial();
  }
  // A story that never loaded, or whose quest failed to start, was not played: ending its part
  // would report a part cleared that the player never saw.
  Coroutine endPart;
  if (setting->IsFromQuest && main->script && !Quest::QuestSystem::IsQuestStartFailed()) {
    endPart = SceneManager::StartCoroutineByInstance(Quest::QuestSystem::EndPart_Scenario(
        endsTutorial ? ToInt(Network::TutorialType::Prologue) : 0,
        endsTutorial ? ToInt(Tutorial::TutorialStep::End) : 0));
  }
  if (!inPlace) ::Sound::Manager::StopBGM(kMusicStopSeconds, true);
  ::Sound::Manager::StopAllSE();
  ::Sound::Manager::StopVoice();
  Screen::SetNeverSleep(false);
  co_await loader->FinishLoop();
  co_await main->UnloadResources();
  // In place, a chat or call keeps what its own scene has loaded. Memory is not collected here:
  // nothing of the game is garbage-collected.
  if (IsSceneAdv()) {
    AssetBundles::Manager::UnloadAssetByTag(std::string(AssetTag));
    OrbisUtil::GeneralImageManager::ClearCacheByTag(std::string(AssetTag));
    co_await Resources::UnloadUnusedAssets();
  }
  loader->Destroy();
  host->StopAllCoroutines();
  Destroy(host->gameObject());
  setting->IsFinished = true;
  if (endPart) co_await endPart;
}

Step Manager::ScenarioStartApi(std::string scenarioCode,
                               Action<Shared<Network::Response::Parameter>> callback, bool bAsync,
                               std::string prevChatScenarioCode) {
  const int scenarioId = IdOf(scenarioCode);
  if (scenarioId == 0) {
    callback(LastStartParameter());
    co_return;
  }
  auto request = New<Network::Api::ScenarioStart>();
  request->post_data.scenario.push_back({scenarioId});
  if (const int prevId = prevChatScenarioCode.empty() ? 0 : IdOf(prevChatScenarioCode)) {
    request->post_data.scenario.push_back({prevId});
  }
  co_await request->Send(bAsync);
  const auto& reply = request->response_data;
  if (reply->scenario_save && !reply->scenario_save->list.empty()) {
    TAVRO::Data::ScenarioSaveDataManager::Set(*reply->scenario_save);
  }
  callback(LastStartParameter());
}

Step Manager::ScenarioEndApi(std::string scenarioCode, Network::Api::ScenarioEnd::PostData body) {
  const int scenarioId = IdOf(scenarioCode);
  if (scenarioId == 0) co_return;
  auto request = New<Network::Api::ScenarioEnd>();
  request->post_data = std::move(body);
  request->post_data.scenario_id = scenarioId;
  co_await request->Send(true);
}

Step Manager::ScenarioBreakApi(std::string scenarioCode,
                               Network::Api::ScenarioBreak::PostData body) {
  const int scenarioId = IdOf(scenarioCode);
  if (scenarioId == 0) co_return;
  auto request = New<Network::Api::ScenarioBreak>();
  request->post_data = std::move(body);
  request->post_data.scenario_id = scenarioId;
  co_await request->Send(false);
}

Network::Api::ScenarioEnd::ScenarioValue ScenarioValueFactory::ScenarioEndChatData(
    const Data::ChatData::Data& chatData) {
  return {std::string(ChatDataKey), engine::ToJson(chatData)};
}

Network::Api::ScenarioBreak::ScenarioValue ScenarioValueFactory::ScenarioBreakChatData(
    const Data::ChatData::Data& chatData) {
  return ScenarioEndChatData(chatData);
}

Shared<Data::ChatData::Data> ScenarioValueFactory::GetChatData(
    const Shared<Network::Response::ScenarioSave::List>& scenarioSave) {
  return scenarioSave ? Data::ChatData::FromScenarioSave(*scenarioSave) : nullptr;
}

}  // namespace TAVRO::Adv
