/*
 * Runs the weekly quest scene as a loop between map, minigame and result. Prepare refetches the
 * weekly data when CheckNeedApi finds it outdated, downloads assets and fills the map; Intro then
 * plays the unlocks and starts the watcher. StartGame asks the server to open a game and spawns
 * the minigame, whose success leads to StartResult and failure to ReturnToMap. While the map is
 * up, TimeCheck polls once a frame and hands over to OpenUpdateModal, which refetches and runs
 * Prepare again. A nonzero ResumeWeekQuestId marks a game to continue without a new start request,
 * and is zeroed when play ends.
 */
#include <algorithm>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "net/api/week_quest.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_common.h"
#include "weekly_quest/challenge/week_quest_challenge_modal.h"
#include "weekly_quest/entry.h"
#include "weekly_quest/game/minigame_main.h"
#include "weekly_quest/header/header_view_controller.h"
#include "weekly_quest/quest_select/order_modal/modal_quest_order.h"
#include "weekly_quest/quest_select/quest_select_ui.h"
#include "weekly_quest/result/result_root.h"

namespace TAVRO::SceneWeekQuest {
namespace {

using App::GameTimer;
using Common::ToastCommonManager;
using Common::Loading::LoadingManager;
using Data::WeekQuestMapDataManager;
using Localize::LocalizeManager;
using Network::QueueType;
using Network::Response::WeekQuestMap;
using SceneHome::UI::PhoneUIManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr int kEasy = 1;
constexpr int kNormal = 2;
constexpr int kHard = 3;
// Must match the number of AddProgressCount calls in Prepare: one after the list request, one
// after the map is set up.
constexpr int kPrepareSteps = 2;
constexpr int kSoundBundles = 11;
constexpr float kBgmFadeSeconds = 0.5f;
constexpr std::string_view kMapBgm = "weekly_quest_bgm001";
constexpr std::string_view kGameBgm = "weekly_quest_bgm002";
constexpr std::string_view kResultBgm = "weekly_quest_bgm003";

/// The last "weekQuest/end" result, or none.
Shared<Network::Response::WeekQuestResult> LastEndResult() {
  const auto end = Network::ResponseCache::Get<Network::Api::WeekQuestEnd>();
  return end ? end->week_quest_result : nullptr;
}

/// The server would now open this difficulty of the week, by the order dialog's rules.
bool IsNewlyUnlockable(const WeekQuestMap::Week& week, int difficultyType) {
  using Order = QuestSelect::OrderModal::ModalQuestOrder;
  // Each step needs the level below cleared in this week and one particular part cleared as well.
  // Easy has no such condition and is never reported as new.
  if (difficultyType == kHard)
    return Order::IsLevelCleared(week, kNormal) && Order::IsPartCleared(Order::Hard10_14PartId);
  if (difficultyType == kNormal)
    return Order::IsLevelCleared(week, kEasy) && Order::IsPartCleared(Order::Hard5_15PartId);
  return false;
}

Step SendGetList(int isDailyUpdate, QueueType queue) {
  const auto request = New<Network::Api::WeekQuestGetList>();
  request->post_data.is_daily_update = isDailyUpdate;
  co_await request->Send(queue);
}

}  // namespace

COMPONENT(SceneWeekQuest)

Ref<Game::MinigameMain> SceneWeekQuest::Minigame() const { return minigame; }
Ref<WeekQuestChallengeModal> SceneWeekQuest::ChallengeModal() const { return challengeModal; }

void SceneWeekQuest::OnDestroy() {
  NeedItemId() = 0;
  NeedItemNum() = 0;
  AppSceneBase::OnDestroy();
}

// The game is tested before the result, so a running game wins even if both are present. Callers
// must switch the screens first and ask for the track afterwards.
std::string SceneWeekQuest::BgmPath() const {
  if (const Ref<Game::MinigameMain> game = minigame;
      game && game->gameObject()->activeInHierarchy())
    return std::string(kGameBgm);
  if (resultRoot && resultRoot->gameObject()->activeSelf()) return std::string(kResultBgm);
  return std::string(kMapBgm);
}

// Only ever raises IsNeedApi, so a request made elsewhere survives this check; Prepare lowers it
// after the fetch. The tests run from missing data through elapsed times to unlocks, and the first
// hit ends the check.
void SceneWeekQuest::CheckNeedApi() {
  const auto map = WeekQuestMapDataManager::Data();
  if (!map || map->week.IsNull()) {
    IsNeedApi() = true;
    return;
  }
  const DateTime now = GameTimer::Now();
  if (now >= WeekQuestMapDataManager::NextUpdateTime()) {
    IsNeedApi() = true;
    return;
  }
  const DateTime received = WeekQuestMapDataManager::DataReceiveTime();
  // True when the moment lies after the data was received and not after now. Data received at
  // 10:00 with a moment at 12:00 counts as crossed from 12:00 on; data received at 12:00 does not.
  // An empty text means no moment is set.
  const auto crossed = [&](const std::string& text, DateTime moment) {
    return !text.empty() && received < moment && moment <= now;
  };
  if (crossed(map->all_release, map->AllRelease()) || crossed(map->all_close, map->AllClose())) {
    IsNeedApi() = true;
    return;
  }
  // The flag is used up here, so one daily update causes one refetch rather than one at every
  // Prepare.
  if (const auto result = LastEndResult(); result && result->is_daily_update == 1) {
    result->is_daily_update = 0;
    IsNeedApi() = true;
    return;
  }
  for (const auto& week : map->week) {
    for (const auto& level : week->difficulty) {
      // Compares the server's lock with the local rules: a level still locked in the data whose
      // conditions are now met means the data is older than the player's progress.
      if (level->unlock == 0 && IsNewlyUnlockable(*week, level->difficulty_type)) {
        IsNeedApi() = true;
        return;
      }
    }
  }
}

Step SceneWeekQuest::Prepare() {
  const Ref<SceneWeekQuest> self = this;
  SetActive(resultRoot, false);
  // A caller may already be showing a loading screen with its own progress; its maximum and count
  // are then left alone.
  if (!LoadingManager::IsProgress()) {
    LoadingManager::SetSimpleLoading(true, false, true, true);
    LoadingManager::SetProgressMax(kPrepareSteps);
    LoadingManager::SetProgressCurrent(0);
  }
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_WQ_WEEKQUESTGETLIST"));
  CheckNeedApi();
  if (IsNeedApi()) {
    // Sends 1 for an ordinary entry and 0 when a game is being resumed.
    co_await SendGetList(ResumeWeekQuestId() == 0 ? 1 : 0, QueueType::Less);
    IsNeedApi() = false;
  }
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_WQ_DOWNLOADASSET"));
  co_await DownloadAssets();

  InitMap(InitialWeekQuestId());
  header->OnHome = {this, &SceneWeekQuest::SetReturnHome};
  header->OnPrevApp = {this, &SceneWeekQuest::SetReturnPrevApp};
  header->Init();
  Home::SetLauncherEnable(true);
  LoadingManager::AddProgressCount();

  // Comes last because StartGame uses the header and hides the map, and both must be set up by
  // then. A resumed quest absent from the map leaves the player on the map.
  if (ResumeWeekQuestId() != 0) {
    const auto map = WeekQuestMapDataManager::Data();
    if (const auto location = map ? map->GetLocation(ResumeWeekQuestId()) : nullptr)
      StartGame(location, ResumeWeekQuestId());
  }
}

void SceneWeekQuest::InitMap(int initWeekQuestId) {
  questSelectUI->Init(WeekQuestMapDataManager::Data(), initWeekQuestId, header, orderModalPrefab,
                      attributeModalPrefab);
  questSelectUI->OnStartGame = {this, &SceneWeekQuest::StartGame};
  questSelectUI->OnShortage = {this, &SceneWeekQuest::OnShortage};
}

Step SceneWeekQuest::DownloadAssets() {
  using AssetBundle::Utility;
  // The downloads are first requested together and only then awaited one by one, so they can
  // overlap. The number is padded to three digits: 1 gives weekly_quest001 and 11 gives
  // weekly_quest011.
  std::vector<Ref<AssetBundles::Operation>> downloads;
  for (int n = 1; n <= kSoundBundles; ++n) {
    downloads.push_back(AssetBundles::Manager::DownloadAsset(
        Utility::GetSeAssetBundleName(Format("weekly_quest{0:D3}", n))));
  }
  for (const std::string_view bgm : {kGameBgm, kResultBgm})
    downloads.push_back(AssetBundles::Manager::DownloadAsset(Utility::GetBgmAssetBundleName(bgm)));
  for (const Ref<AssetBundles::Operation>& download : downloads)
    if (download) co_await download;
}

Step SceneWeekQuest::Intro() {
  const Ref<SceneWeekQuest> self = this;
  // Prepare may have resumed a game already. The map's presentation and the watcher are then
  // skipped, but the unlock flag is still set so the map presents normally once the player
  // returns.
  if (Minigame()) {
    questSelectUI->IsEnableUnlockAnim = true;
    co_return;
  }
  ResumeWeekQuestId() = 0;
  if (resultRoot->gameObject()->activeSelf()) {
    ShowFrameExtras(false);
    questSelectUI->IsEnableUnlockAnim = true;
    co_return;
  }
  if (TutorialManager::IsTutorial(Network::TutorialType::WeekQuest, TutorialStep::Start)) {
    co_await TutorialManager::OpenModal(Network::TutorialType::WeekQuest, TutorialStep::Start,
                                        nullptr, false, false);
    TutorialManager::SetTutorialStep(Network::TutorialType::WeekQuest, TutorialStep::AdvPrologue,
                                     true);
  }
  co_await questSelectUI->PlayUnlock();
  // Set only after PlayUnlock has finished, so the first day is presented here and later days by
  // the map itself.
  questSelectUI->IsEnableUnlockAnim = true;
  if (InitialWeekQuestId() > 0) {
    // Input stays off while a toast is showing, so no tap can change the map before the order
    // dialog opens on the requested quest.
    EventSystemInstance::SetEnabled(false);
    co_await While([] { return ToastCommonManager::IsToastNow(); });
    EventSystemInstance::SetEnabled(true);
    questSelectUI->OpenOrderModal(InitialWeekQuestId(), NeedItemId());
    InitialWeekQuestId() = 0;
  }
  StartTimeCheck();
}

Step SceneWeekQuest::InterrputBeforePrepare() {
  // Keeps the watcher from opening the update dialog on top of the preparation about to run.
  StopTimeCheck();
  co_return;
}

// Stops the running watcher first, so at most one exists however often the map is shown again.
void SceneWeekQuest::StartTimeCheck() {
  StopTimeCheck();
  timeCheck = StartCoroutine(TimeCheck());
}

void SceneWeekQuest::StopTimeCheck() { std::exchange(timeCheck, nullptr).Stop(); }

Step SceneWeekQuest::TimeCheck() {
  const auto openNow = [] {
    const auto map = WeekQuestMapDataManager::Data();
    return map && map->IsOpenAllQuest(GameTimer::Now());
  };
  // Remembers whether the all-quest window was open at the start. A difference later means it has
  // opened or closed, and both count as stale.
  const bool bAll = openNow();
  while (true) {
    const auto result = LastEndResult();
    const bool stale = GameTimer::Now() >= WeekQuestMapDataManager::NextUpdateTime() ||
                       bAll != openNow() || (result && result->is_daily_update == 1);
    if (stale) break;
    co_await NextFrame();
  }
  // The reload runs on a step of its own: it starts a fresh watcher, which stops this one.
  timeCheck = nullptr;
  StartCoroutine(OpenUpdateModal());
}

Step SceneWeekQuest::OpenUpdateModal() {
  const Ref<SceneWeekQuest> self = this;
  IsOpenUpdateModal() = true;
  if (const auto dialog = Instantiate<Modal::ModalCommon>(reloadModalPrefab, transform())) {
    // The flag is shared with the button callback, so it stays valid whichever of the two ends
    // last. The wait also ends if the dialog is destroyed, and without a dialog the reload goes
    // ahead directly.
    const auto pressed = std::make_shared<bool>(false);
    SetActive(dialog, true);
    dialog->Init1Button("", LocalizeManager::Get("WEEKQUEST_RELOADMODAL_TEXT"),
                        LocalizeManager::Get("WEEKQUEST_RELOADMODAL_OK"),
                        {this, [pressed] { *pressed = true; }}, true);
    co_await Until([pressed, dialog] { return *pressed || !dialog; });
  }
  co_await LoadingManager::SetScreenCaptureLoading(false);
  co_await SendGetList(1, QueueType::Sync);
  IsOpenUpdateModal() = false;
  // Must come before Prepare: CheckNeedApi would otherwise see the old flag and fetch the list a
  // second time.
  if (const auto result = LastEndResult()) result->is_daily_update = 0;
  CloseModals();
  SetActive(questSelectUI, true);
  SetActive(header, true);
  SetActive(resultRoot, false);
  co_await Prepare();
  header->UpdateWeekAp();
  header->SetMap();
  ShowFrameExtras(true);
  LoadingManager::SetSimpleLoading(false);
  StartTimeCheck();
}

void SceneWeekQuest::StartGame(Shared<Location> location, int weekQuestId) {
  StartCoroutine(_StartGame(std::move(location), weekQuestId));
}

Step SceneWeekQuest::_StartGame(Shared<Location> location, int weekQuestId) {
  const Ref<SceneWeekQuest> self = this;
  // An unknown location or quest returns here, before the watcher, the back button or the points
  // have been touched.
  const auto weekQuest = location ? location->GetWeekQuest(weekQuestId) : nullptr;
  if (!weekQuest) co_return;
  // The watcher stays off during play and on the result, so the update dialog cannot interrupt
  // them. ReturnToMap and ReturnFromResult start it again.
  StopTimeCheck();
  BackButtonManager::BackStop(true);
  const auto stored = WeekQuestMapDataManager::Data();
  // Taken before the start request replaces the map, and passed on to the result, which needs to
  // know whether the window was open when the game began.
  const bool bAllQuest = stored && stored->IsOpenAllQuest(GameTimer::Now());
  // A resumed game skips both the point and the start request, since it was paid for when it was
  // first opened.
  if (ResumeWeekQuestId() == 0) {
    // Shown at once; the server decides what is spent, and its map replaces this one.
    if (stored) stored->week_ap -= 1;
    header->UpdateWeekAp();
    LoadingManager::SetSimpleLoading(true, false, true, false);
    const auto request = New<Network::Api::WeekQuestStart>();
    request->post_data.week_quest_id = weekQuestId;
    co_await request->Send(QueueType::Sync);
    LoadingManager::SetSimpleLoading(false);
    if (!request->IsSuccess()) {
      // The server opened no game: played anyway, its end would be refused and the header would
      // keep a point the server never took. Its map gives the point back, and the map stays.
      co_await SendGetList(1, QueueType::Sync);
      ReturnToMap(weekQuestId);
      co_return;
    }
  }
  questSelectUI->CloseOrderModal();
  SetActive(questSelectUI, false);
  SetActive(header, false);
  SetActive(resultRoot, false);
  ShowFrameExtras(false);
  SceneHome::UI::NoticeWid::NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  header->UpdateWeekAp();

  const auto game = Instantiate<Game::MinigameMain>(minigamePrefab, transform());
  SetActive(game, true);
  minigame = game;
  game->Init(static_cast<Network::DifficultyType>(location->difficulty_type), weekQuest);
  // The callbacks capture plain ids rather than the location, so they do not depend on this map's
  // records after newer data has replaced them.
  const int locationId = location->location_id;
  game->OnSuccess = {this, [this, locationId, weekQuestId, bAllQuest] {
                       StartResult(locationId, weekQuestId, bAllQuest);
                       header->UpdateWeekAp();
                     }};
  game->OnFailure = {this, [this, weekQuestId] { ReturnToMap(weekQuestId); }};
  // The result is hidden meanwhile, so its preload runs on the scene.
  StartCoroutine(resultRoot->PreloadResources(weekQuest->character_id));
}

// Serves a failed game and a refused start alike; in the second case there is no minigame and the
// destroy step is skipped. The reference is dropped before PlayOwnBgm, so BgmPath no longer finds
// a game, and the map is rebuilt on the quest just tried.
void SceneWeekQuest::ReturnToMap(int weekQuestId) {
  SetActive(questSelectUI, true);
  SetActive(header, true);
  if (const Ref<Game::MinigameMain> game = minigame) Destroy(game->gameObject());
  minigame = nullptr;
  header->UpdateWeekAp();
  header->SetMap();
  ShowFrameExtras(true);
  SceneHome::UI::NoticeWid::NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  StartTimeCheck();
  InitMap(weekQuestId);
  questSelectUI->ResetLocationAnimation();
  BackButtonManager::BackStop(false);
  ResumeWeekQuestId() = 0;
  PlayOwnBgm();
}

std::string SceneWeekQuest::GoalToast() {
  const int itemId = NeedItemId();
  const int needed = NeedItemNum();
  // A goal needs both an item id and a count of at least 1. With 5 needed, owning 4 gives an empty
  // string and keeps the goal, while owning 5 gives the toast and clears it, so it is announced
  // once.
  const auto item = itemId >= 1 && needed >= 1 ? Data::ItemDataManager::Get(itemId) : nullptr;
  if (!item || Data::ItemDataManager::TotalCountByItemId(itemId) < needed) return "";
  const auto master = Network::ResponseCache::Tables().GetItem(itemId);
  const std::string key = IsLevelLimitExceed()
                              ? "QUEST_LEVELLIMIT_EXCEED_TOAST"
                              : "QUEST_COMMON_TOAST_ITEM_REQUIRE NUM ACHIEVED_TEXT";
  NeedItemId() = 0;
  NeedItemNum() = 0;
  return Format(LocalizeManager::Get(key), master ? master->title : "");
}

void SceneWeekQuest::StartResult(int locationId, int weekQuestId, bool bAllQuest) {
  BackButtonManager::BackStop(false);
  if (const Ref<Game::MinigameMain> game = minigame) Destroy(game->gameObject());
  minigame = nullptr;
  ResumeWeekQuestId() = 0;
  const auto end = Network::ResponseCache::Get<Network::Api::WeekQuestEnd>();
  const auto endMap = end ? end->week_quest_map : nullptr;
  SetActive(header, true);
  header->UpdateWeekAp();
  header->SetResult();
  // Activated before Init because Init starts coroutines on the result, which need it active.
  SetActive(resultRoot, true);
  resultRoot->Init(end ? end->week_quest_result : nullptr, endMap, locationId, weekQuestId,
                   GoalToast(), bAllQuest);
  // These can be attached after Init because the buttons read the callbacks when tapped, not when
  // set up.
  resultRoot->OnShortage = {this, &SceneWeekQuest::OnShortage};
  resultRoot->OnAgain = {
      this, [this, endMap, locationId, weekQuestId] {
        // A missing quest passes a null location, which _StartGame ignores. The result also counts
        // a missing quest as stale, so its button then asks for the reload instead.
        const auto quest = endMap ? endMap->GetWeekQuest(locationId, weekQuestId) : nullptr;
        StartGame(quest ? endMap->GetLocation(weekQuestId) : nullptr, weekQuestId);
      }};
  resultRoot->OnMap = {this, [this, weekQuestId] { ReturnFromResult(weekQuestId); }};
  resultRoot->OnMapUpdate = {this, [this] { StartCoroutine(OpenUpdateModal()); }};
}

void SceneWeekQuest::ReturnFromResult(int weekQuestId) {
  SetActive(questSelectUI, true);
  SetActive(header, true);
  // The result has to be hidden before PlayOwnBgm, as BgmPath picks the result track while it is
  // active.
  SetActive(resultRoot, false);
  header->UpdateWeekAp();
  header->SetMap();
  ShowFrameExtras(true);
  PlayOwnBgm();
  StartTimeCheck();
  InitMap(weekQuestId);
  SceneHome::UI::NoticeWid::NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
}

void SceneWeekQuest::OnShortage() {
  const auto modal = Instantiate<WeekQuestChallengeModal>(challengeModalPrefab, transform());
  if (!modal) return;
  SetActive(modal, true);
  modal->SetShortageParent(transform());
  modal->OnRecover = {this, [this] { header->UpdateWeekAp(); }};
  challengeModal = modal;
  // Open runs on the modal itself, so the modal is activated first and its coroutine belongs to it
  // rather than to the scene.
  modal->StartCoroutine(modal->Open());
}

// Used by the reload, which rebuilds the map: a recovery dialog or shop dialog left open would sit
// over the new data.
void SceneWeekQuest::CloseModals() {
  Shop::ShopShortageController::DestroyShortageModals(gameObject());
  if (const Ref<WeekQuestChallengeModal> modal = challengeModal) modal->CloseImmediate();
  challengeModal = nullptr;
}

void SceneWeekQuest::ShowFrameExtras(bool shown) {
  if (const Ref<PhoneUIManager> frame = PhoneUIManager::Instance()) frame->SetIsActiveUI(shown);
  Home::SetLauncherEnable(shown);
}

void SceneWeekQuest::PlayOwnBgm() {
  ::Sound::Manager::PlayBGM(BgmPath(), ::Sound::BgmFadeType::CrossFade, kBgmFadeSeconds, true);
}

}  // namespace TAVRO::SceneWeekQuest
