/*
 * Opens, runs and closes the gacha app's scene. Callers leave their wishes in static state through
 * PlayGachaScene, since the scene object does not exist yet at that point. Prepare then brings the
 * gacha list up to date, loads the first images and hands control to a SequenceManager, whose
 * states drive the views from there on. Release stops and destroys the gacha singletons, and
 * OnDestroy clears the options and stops the states.
 */
#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/time/game_timer.h"
#include "dance_battle/entry.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/assets/resources.h"
#include "engine/ui/graphics/canvas.h"
#include "gacha/cutin/card_cutin_controller.h"
#include "gacha/cutin/card_cutin_loader.h"
#include "gacha/direction/direction_top.h"
#include "gacha/entry.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/header/gacha_header_view_controller.h"
#include "gacha/loader/gacha_loader.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "gacha/result/gacha_result.h"
#include "gacha/result/result_list.h"
#include "gacha/sequence/sequence_manager.h"
#include "gacha/top/gacha_top.h"
#include "gacha/top/gacha_view_controller.h"
#include "gacha/voice_manager.h"
#include "home/entry.h"
#include "missions/entry.h"
#include "net/api/gacha.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "phone_frame/entry.h"
#include "quest/entry.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneGacha {
namespace {

using Common::Loading::LoadingManager;
using Gacha::UI::GachaTop;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

// Shared by the callers, the scene and its states, and not tied to one scene object. Values
// therefore survive a closed scene unless they are reset: Release clears isFromMission, and
// OnDestroy clears option and nextSequence.
struct Statics {
  SceneOption option;
  bool isFromMission = false;
  bool isDirectioning = false;
  SceneGacha::NextSequenceFunc nextSequence;
};
Statics& statics() { return Global<Statics>(); }

}  // namespace

COMPONENT(SceneGacha)

void SceneOption::InitCheckGachaIdListAdd(int gachaId) {
  if (gachaId > 0) SceneGacha::option().initCheckGachaIdList.push_back(gachaId);
}

void SceneGacha::PlayGachaScene(int gachaId, LoadOption loadOption) {
  option().SetInitGachaId(gachaId);
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneGacha, -1, nullptr, loadOption,
                                                nullptr);
}

bool SceneGacha::PlayGachaScene(const std::string& gachaCode, LoadOption loadOption) {
  // An unknown code still opens the app, on its first tab and with LoadOption::None in place of
  // the caller's option. The false result tells the caller that the wanted gacha was not found,
  // not that the scene stayed closed.
  if (const auto gacha = Data::GachaDataManager::Get(gachaCode, false)) {
    PlayGachaScene(gacha->GachaId(), loadOption);
    return true;
  }
  PlayGachaScene(-1, LoadOption::None);
  return false;
}

SceneOption& SceneGacha::option() { return statics().option; }
bool& SceneGacha::IsFromMission() { return statics().isFromMission; }
bool& SceneGacha::IsDirectioning() { return statics().isDirectioning; }
SceneGacha::NextSequenceFunc& SceneGacha::Call_NextSequence() { return statics().nextSequence; }

bool SceneGacha::IsTutorial() {
  return TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Home2);
}

// The tutorial's result state sets the step to Home3 when it finishes, which is the bound tested
// here. IsTutorial instead asks about Home2.
bool SceneGacha::IsTutorialResult() {
  return TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Home3);
}

bool SceneGacha::IsNeedApi() {
  // The home's start has asked for the list: only a notice of a gacha it lacks asks again.
  if (const auto list = Network::ResponseCache::Get<Network::Api::GachaGetList>()) {
    // One announced id that the cached list lacks is enough to ask again. With no announced ids
    // the loop does nothing and the birthday event decides.
    for (const int gachaId : option().InitCheckGachaIdList()) {
      if (!list->gacha || !list->Get(gachaId)) return true;
    }
  }
  using Data::UserBirthdayEventDataManager;
  // A birthday gacha whose closing time has been reached makes the list out of date, even though
  // the event itself still counts as open. A closing time equal to now counts as closed; an empty
  // one never does.
  if (!UserBirthdayEventDataManager::IsOpenUserBirthdayEvent()) return false;
  const auto birthday = UserBirthdayEventDataManager::Get();
  return birthday && !birthday->close.empty() && birthday->Close() <= App::GameTimer::Now();
}

Step SceneGacha::Prepare() {
  IsDirectioning() = false;
  // Must be read before the next line replaces it: OnDestroy puts this value back.
  prevPhoneRenderType = PhoneFrame::CurrentRenderType();
  PhoneFrame::SetRenderType(kPhoneRenderTypeUI);
  if (header) {
    header->onHome = {this, &SceneGacha::SetReturnHome};
    header->onPrevApp = {this, &SceneGacha::SetReturnPrevApp};
    // The view is looked up when the callback runs, not now, because the header is wired before
    // the states have set up the top view.
    const Action<> refreshCloseTime{this, [this] {
                                      if (gachaTop && gachaTop->GachaView())
                                        gachaTop->GachaView()->UpdateView();
                                    }};
    header->SetApSupplyCallback(refreshCloseTime);
    header->SetVirtualSupplyCallback(refreshCloseTime);
    header->Init();
  }
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_GACHA_API"));
  if (IsNeedApi()) co_await New<Network::Api::GachaGetList>()->Send(false);
  // Waits even if nothing was sent here: a request for the list may already be queued from
  // elsewhere, and the code below reads its result.
  co_await While([] { return Network::NetworkManager::ExistQueue<Network::Api::GachaGetList>(); });
  co_await RequestEventIconIfNeed();

  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_GACHA_IMAGE"));
  using Gacha::Loader::GachaLoader;
  GachaLoader::RequestLoadAttributeIcons();
  const auto listed = GachaTop::ImageGachas();
  int firstGachaId = option().InitGachaId();
  // Both -1 and 0 mean no wish, so the first listed gacha is taken. With an empty list the id
  // stays as it was.
  if (firstGachaId < 1 && !listed.empty()) firstGachaId = listed.front()->GachaId();
  GachaLoader::RequestLoadImages(listed, firstGachaId);
  // Images are requested for the whole list, but loading holds up the scene just for the gacha
  // shown first.
  co_await While([firstGachaId] { return GachaLoader::IsLoadingByGachaId(firstGachaId); });

  LoadingManager::AddProgressCount();
  const auto manager = New<Sequence::SequenceManager>();
  // Kept in the member so that OnDestroy can stop the states. They start last, once the header is
  // wired and the list and first images are there.
  sequenceManager = manager;
  manager->Start(this);
}

Step SceneGacha::RequestEventIconIfNeed() {
  // One home request is enough however many icons are absent, so the first event gacha without an
  // icon sends it and ends the search.
  for (const auto& gacha : GachaTop::PlayableGachas(false)) {
    if (!gacha->IsOfType(Network::GachaType::Event)) continue;
    if (Data::EventIconManager::GetIconDataByGachaID(gacha->GachaId())) continue;
    co_await Home::CallGetHomeDataApi();
    co_return;
  }
}

Step SceneGacha::AfterPrepare() {
  if (TutorialManager::IsFinishedQuestTutorial()) Home::SetLauncherEnable(true);
  co_return;
}

Step SceneGacha::Interrput() {
  co_await AppSceneBase::Interrput();
  if (header) header->gameObject()->SetActive(false);
}

Step SceneGacha::Resume() {
  co_await AppSceneBase::Resume();
  if (header) header->gameObject()->SetActive(true);
  // Time may have passed while the scene was interrupted, so the view is brought up to date on
  // return.
  if (gachaTop && gachaTop->GachaView()) gachaTop->GachaView()->UpdateView();
}

Step SceneGacha::Release() {
  IsFromMission() = false;
  using CardCutin::CardCutinController;
  using CardCutin::Loader::CardCutinLoader;
  using Gacha::GachaCoroutineManager;
  using Gacha::Loader::GachaLoader;
  // The order matters: first the coroutines are stopped, then the loaders and the cut-in
  // controller are cleaned up, then the singletons are destroyed. A coroutine left running could
  // otherwise use what Cleanup has just let go. Unused assets are unloaded last, when these owners
  // no longer hold on to them.
  Gacha::Modal::Manager::StopAllCoroutinesByInstanceIfExist();
  GachaLoader::StopAllCoroutinesByInstanceIfExist();
  Gacha::VoiceManager::StopAllCoroutinesByInstanceIfExist();
  CardCutinLoader::StopAllCoroutinesByInstanceIfExist();
  CardCutinController::StopAllCoroutinesByInstanceIfExist();
  GachaLoader::Cleanup();
  CardCutinLoader::Cleanup();
  CardCutinController::Cleanup();
  Gacha::Modal::Manager::DestroySingleton();
  GachaLoader::DestroySingleton();
  Gacha::VoiceManager::DestroySingleton();
  CardCutinLoader::DestroySingleton();
  CardCutinController::DestroySingleton();
  GachaCoroutineManager::DestroySingleton();
  co_await Resources::UnloadUnusedAssets();
  co_await AppSceneBase::Release();
}

void SceneGacha::SetReturnHome() {
  // Going home drops the route back to the quest map; a flag left set would send a later back
  // press there.
  SceneBattle::CurrentOption().isBackBtnQuest = false;
  AppSceneBase::SetReturnHome();
}

void SceneGacha::SetReturnPrevApp() {
  // Reads and clears the flag in one step, so the route is used once. It takes precedence over the
  // mission route, and the base class handles back when neither applies.
  if (std::exchange(SceneBattle::CurrentOption().isBackBtnQuest, false)) {
    // The battle sent the player here from its game-over screen: back leads to the quest map.
    StartCoroutine(Quest::QuestSystem::LoadSceneQuest());
    return;
  }
  if (IsFromMission()) {
    SceneMission::SceneMission::BackMission();
    return;
  }
  AppSceneBase::SetReturnPrevApp();
}

void SceneGacha::OpenPickupModal(Shared<Network::Response::AppealCard> appealCard, bool bRevival) {
  StartCoroutine(Home::OpenGachaPickup(std::move(appealCard), bRevival, goGachaRoot));
}

void SceneGacha::SetArrowPositionFrom3dToModal(const Ref<Tutorial::Arrow>& arrow, float offsetX,
                                               float offsetY) {
  // The reveal and the dialogs share one camera here, so the arrow keeps its place. The offset is
  // of a 16:9 screen: where another shape shrinks the dialogs, it shrinks with them, so that the
  // arrow stays on the same part of its button.
  if (!arrow) return;
  const Ref<Canvas> canvas = arrow->GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1;
  // Adds to the arrow's current position, so it must run once after the arrow has been placed; a
  // second call would shift it again. An offset of 1.2 at a scale factor of 0.75 moves it by 0.9.
  arrow->transform()->SetPosition(arrow->transform()->position() +
                                  Vec3(offsetX, offsetY, 0) * scale);
}

void SceneGacha::SetMaskFrom3dToModal(const Ref<Tutorial::Filter>& filter) {
  if (!filter || filter->Unmasks().empty()) return;
  // The hole is fitted once and then let go, so that it stays where the arrow points; with the one
  // camera the world position is the same for the reveal and the dialogs.
  const Ref<ReverseMask> hole = filter->Unmasks().front();
  hole->FitToTarget();
  hole->fitTarget = nullptr;
  hole->transform()->localScale = Vec3(1);
}

void SceneGacha::OnDestroy() {
  // Nothing is put back if no earlier type was stored.
  if (prevPhoneRenderType != kNoPhoneRenderType) PhoneFrame::SetRenderType(prevPhoneRenderType);
  option().Reset();
  // The callback holds a plain pointer to the sequence manager, so it must not outlast this scene.
  Call_NextSequence() = nullptr;
  // The states run on the scene manager's host, which outlives the scene: left running, a state
  // waiting on the reveal or the results would go on over the scene's destroyed objects.
  if (sequenceManager) sequenceManager->Stop();
  AppSceneBase::OnDestroy();
}

}  // namespace TAVRO::SceneGacha
