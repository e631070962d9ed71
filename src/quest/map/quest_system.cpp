/*
 * Runs the quest map screen through static calls that look up the scene's one instance. Initialize
 * begins a map build: it lowers the request flags, chooses the event to watch and prepares the UI.
 * A coroutine then compares the event's end with the clock each frame, and when it has passed, a
 * dialog leads to a reload on the main quest. Buttons leave their requests and targets in the
 * shared flags, which the state methods read. Both kinds of map change end in FinishMapChange, and
 * both kinds of scroll get their target from NormalizedPositionFor.
 */
#include "quest/map/quest_system.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/render/camera.h"
#include "events/entry.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/chapter_select_modal_ui_setting.h"
#include "quest/map/coma_data_manager.h"
#include "quest/ui/map_info.h"
#include "quest/ui/quest_sound_system.h"
#include "quest/ui/quest_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest {

COMPONENT(QuestSystem)

namespace {

using Coma::ComaDataManager;
using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Localize::LocalizeManager;
using Network::TutorialType;
using OrbisUtil::Scene::SceneManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using UI::QuestUI;

// Rejects only Close among the statuses, whereas StartCheckEventDate accepts only Release. An
// event in some other status can therefore have its map shown without its end being watched.
bool IsClosedOrMissing(const Shared<Data::EventData>& event) {
  return !event || !event->Data || event->EventStatus() == Network::EventStatus::Close;
}

/// The quest that the next map build shows, as the map builder chooses it.
std::string BootQuestCode() {
  const SceneOption& option = Option();
  std::string code{Quest::kMainQuestCode};
  // The first source that applies wins: explicit boot info, then arrival from home or launcher,
  // then the map to reopen, then the held save. With no save, or an empty code in it, the main
  // quest set above stands.
  if (option.questBootInfo.isBootInfo) {
    code = option.questBootInfo.bootQuestCode;
  } else if (option.isFromHomeOrLauncher) {
    code = Quest::kMainQuestCode;
  } else if (UI::MapInfo::ReopensLastPlayMap()) {
    code = UI::MapInfo::LastPlayQuestCode();
  } else if (const auto save = ComaDataManager::HeldPartSave()) {
    if (!save->lastPlayQuestCode.empty()) code = save->lastPlayQuestCode;
  }
  // Keeps a saved or requested code from leading to an event that is over. The main quest is
  // exempt from the event test, since it is itself the fallback.
  if (code != Quest::kMainQuestCode &&
      IsClosedOrMissing(Data::EventDataManager::GetByQuestCode(code)))
    code = Quest::kMainQuestCode;
  return code;
}

}  // namespace

Ref<Camera> QuestSystem::Camera2D() {
  return IsExistInstance() ? Instance()->camera2D.get() : nullptr;
}
Ref<Camera> QuestSystem::Camera3D() {
  return IsExistInstance() ? Instance()->camera3D.get() : nullptr;
}
Ref<Camera> QuestSystem::CameraModal() {
  return IsExistInstance() ? Instance()->cameraModal.get() : nullptr;
}

Ref<ScrollRect> QuestSystem::MapScrollRect() {
  return IsExistInstance() ? Instance()->mapScrollRect.get() : nullptr;
}

void QuestSystem::Initialize() {
  // Only the five request flags are lowered. The target quest, chapter and map type keep their
  // last values, so those values alone do not show that a change was asked for.
  ChangeFlags& flags = Flags();
  flags.isPermitLoadMainSequence = false;
  flags.isPushChapterSelectButton = false;
  flags.isChangeChapterNumAndMapType = false;
  flags.isPushChapterChangeButton = false;
  flags.isExeMapChange = false;
  StartCheckEventDate(std::string(Quest::kNoQuestCode));
  InitializeUI();
}

void QuestSystem::InitializeUI() {
  if (!IsExistInstance()) return;
  const Ref<QuestSystem> self = Instance();
  self->questUI = QuestUI::Instance();
  if (self->questUI) self->questUI->Initialize();
}

void QuestSystem::StartCheckEventDate(std::string questCode) {
  if (!IsExistInstance()) return;
  const Ref<QuestSystem> self = Instance();
  if (questCode == Quest::kNoQuestCode) questCode = BootQuestCode();
  self->eventData = Data::EventDataManager::GetByQuestCode(questCode);
  if (self->eventData && self->eventData->Data &&
      self->eventData->EventStatus() == Network::EventStatus::Release) {
    self->isExistEventDataOnMap = true;
    self->isStartUpdateDateTime = true;
    self->CheckEventDate();
  }
}

void QuestSystem::CheckEventDate() {
  if (!isExistEventDataOnMap) return;
  // Stopping the earlier run keeps a single watch alive; two of them would each open a dialog for
  // the same event.
  coUpdateEventDateTime.Stop();
  coUpdateEventDateTime = StartCoroutine(UpdateEventDateTime());
}

void QuestSystem::OnEnable() {
  // The watch stops with the component and starts again here.
  if (eventData && eventData->Data && isStartUpdateDateTime) CheckEventDate();
}

Step QuestSystem::UpdateEventDateTime() {
  // Read anew each frame: a chapter change to a quest without an event ends the watch.
  while (eventData && eventData->Data) {
    const bool onQuest = SceneManager::CurrentSceneId() == SceneId::SceneQuest;
    const int openTop = UI::Event::EventTopModalSetting::NowOpenEventID();
    // While another scene is current or another event's top dialog is open, the loop keeps
    // polling, so the notice comes late instead of being lost. An end time equal to the present
    // moment already counts as over.
    if (onQuest && (openTop == 0 || openTop == eventData->EventId()) &&
        eventData->Data->End() <= App::GameTimer::Now()) {
      attentionModal = Modal::ModalManager::Open1Button(
          Modal::Size::S, "", LocalizeManager::Get("QUEST_MAP_EVENT_DATE_END_TEXT"),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT"),
          {this, [this] { StartCoroutine(CloseAttentionModal(attentionModal)); }});
      // It stays until its button closes it.
      if (attentionModal) attentionModal->IsAutoFinish = false;
      co_return;
    }
    co_await NextFrame();
  }
}

Step QuestSystem::CloseAttentionModal(Ref<Modal::ModalCommon> dialog) {
  EventSystemInstance::SetEnabled(false);
  // Read before the wait below, during which eventData may be replaced. Without an event the id is
  // -1.
  const int endedEventId = eventData ? eventData->EventId() : -1;
  if (dialog) co_await dialog->Finish();
  SceneOption& option = Option();
  // Boot info is what BootQuestCode looks at first, so the reload does not return to the ended
  // event's map. The event top flag set below then makes QuestCreateMapSequence::Update choose
  // OPEN_EVENT_TOP, unless a battle part or its preparation dialog takes precedence.
  option.SetBootInfo(
      std::string(Quest::kMainQuestCode), 1, 1,
      MasterQuestDataManager::GetFirstPartID(std::string(Quest::kMainQuestCode), 1, 1), true);
  option.eventTopModalBootInfo.isOpenEventTopModal = true;
  option.eventTopModalBootInfo.eventID = endedEventId;
  co_await Common::Loading::LoadingManager::SetScreenCaptureLoading(false);
  SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

Shared<MasterQuest::List::Chapter::Mode::Part> QuestSystem::GetPartMasterData(int partID) {
  const auto mode = MasterQuestDataManager::GetMode(partID);
  return mode ? mode->Get(partID) : nullptr;
}

float QuestSystem::NormalizedPositionFor(const Ref<ScrollRect>& scroll, float focusWorldX) {
  // The travel is measured by putting the scroll at both ends and reading the content's x, after
  // which the old position is restored. With x0 = 8 and x1 = -12 the travel is 20, so a panel at 5
  // gives 0.25 and one at 25 is clamped to 1. If the content cannot move, both ends are equal and
  // 0 is returned instead of dividing by zero.
  const float saved = scroll->horizontalNormalizedPosition();
  scroll->SetHorizontalNormalizedPosition(0);
  const float x0 = scroll->content->position().x;
  scroll->SetHorizontalNormalizedPosition(1);
  const float x1 = scroll->content->position().x;
  scroll->SetHorizontalNormalizedPosition(saved);
  if (x1 == x0) return 0;
  // The content moves left as the position grows: a panel at world x w from the map's start is
  // centred when the content has moved by w.
  return std::clamp((x1 + focusWorldX - x1) / (x0 - x1), 0.0f, 1.0f);
}

void QuestSystem::SetScreenScroll() {
  const Ref<ScrollRect> scroll = MapScrollRect();
  if (!scroll || !scroll->content) return;
  // Ends any leftover glide, which would otherwise carry the map away from the position set below.
  scroll->StopMovement();
  // A panel's world x shifts with the content, so it has to be read with the map at its start.
  // Read at another position, the same panel would give a different target.
  scroll->SetHorizontalNormalizedPosition(0);
  scroll->SetHorizontalNormalizedPosition(
      NormalizedPositionFor(scroll, ComaDataManager::GetFocusStageWorldPosX()));
}

Step QuestSystem::AutoScreenScroll(int partID) {
  const Ref<ScrollRect> scroll = MapScrollRect();
  if (!scroll || !scroll->content) co_return;
  scroll->StopMovement();
  const float saved = scroll->horizontalNormalizedPosition();
  scroll->SetHorizontalNormalizedPosition(0);
  // Measured at position 0 as in SetScreenScroll. The old position is put back afterwards, so the
  // motion starts from where the player left the map.
  const float focus = ComaDataManager::GetSpecifyFocusStageWorldPosX(partID);
  scroll->SetHorizontalNormalizedPosition(saved);
  co_await SmoothScroll(focus);
}

// Relies on AutoScreenScroll having checked the scroll and its content; a new caller has to do the
// same.
Step QuestSystem::SmoothScroll(float focusWorldX) {
  const Ref<ScrollRect> scroll = MapScrollRect();
  const float from = scroll->horizontalNormalizedPosition();
  scroll->SetHorizontalNormalizedPosition(0);
  const float to = NormalizedPositionFor(scroll, focusWorldX);
  scroll->SetHorizontalNormalizedPosition(from);
  if (to == from) co_return;
  for (float t = 0;;) {
    // AutoScrollSpeed is a duration, so each frame adds its share of it: at 0.125 seconds a frame
    // t grows by 0.25 and the fourth step finishes. That last step writes the target itself, which
    // leaves no rounding error.
    t = std::min(1.0f, t + Time::deltaTime() / AutoScrollSpeed);
    scroll->SetHorizontalNormalizedPosition(t < 1 ? from + (to - from) * t : to);
    if (t >= 1) co_return;
    co_await NextFrame();
    // The scroll can be destroyed with its scene during the wait, so it is tested before the next
    // step touches it.
    if (!scroll) co_return;
  }
}

int QuestSystem::GetNowGetResultNum() {
  return GetResultNum(ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(),
                      ToInt(ComaDataManager::MapTypeInfo()));
}

int QuestSystem::GetResultNum(const std::string& questCode, int chapterNo, int mapType) {
  return QuestClearDataManager::GetAllGetStar(questCode, chapterNo, mapType);
}

void QuestSystem::SetActiveCanvasGroup(bool active, bool isChangeCanvasPhone,
                                       bool isCheckLoadedHome) {
  if (!IsExistInstance()) return;
  const Ref<QuestSystem> self = Instance();
  for (const auto& group : {self->canvasGroup_2D, self->canvasGroup_3D, self->canvasGroup_Header})
    group->gameObject()->SetActive(active);
  const bool homeLoaded = SceneManager::IsLoaded(SceneId::SceneHomeNew);
  // The phone group follows only on request. If isCheckLoadedHome is also set and the home scene
  // is loaded, the group keeps its present state.
  if (self->canvasGroup_Phone && isChangeCanvasPhone && (!isCheckLoadedHome || !homeLoaded))
    self->canvasGroup_Phone->gameObject()->SetActive(active);
  if (active) QuestUI::SetMap();
}

void QuestSystem::SetAlphaCanvasGroup(bool active) {
  if (!IsExistInstance()) return;
  const Ref<QuestSystem> self = Instance();
  const Ref<CanvasGroup> groups[] = {self->canvasGroup_2D, self->canvasGroup_3D,
                                     self->canvasGroup_Header, self->canvasGroup_Phone};
  for (const Ref<CanvasGroup>& group : groups) {
    if (!group) continue;
    // The game objects stay active here, unlike in SetActiveCanvasGroup. The two input fields have
    // to follow the alpha, because an invisible group would still catch touches.
    group->alpha = active ? 1 : 0;
    group->interactable = active;
    group->blocksRaycasts = active;
  }
}

void QuestSystem::CreateAchievedWishItemToast() {
  SceneOption& option = Option();
  if (!option.isItemWish) return;
  const auto item = Data::ItemDataManager::Get(option.wishItemID);
  if (!item || !item->Data || !item->MasterData()) return;
  // Holding exactly the required number is enough: 5 of 5 gives the toast, while 4 of 5 returns
  // before the wish is cleared at the end. Clearing it only after the toast keeps the same wish
  // from being announced twice.
  if (Data::ItemDataManager::TotalCountByItemId(option.wishItemID) < option.requireWishItemNum)
    return;
  const std::string key = option.IsLevelLimitExceed
                              ? "QUEST_LEVELLIMIT_EXCEED_TOAST"
                              : "QUEST_COMMON_TOAST_ITEM_REQUIRE NUM ACHIEVED_TEXT";
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get(key)), item->MasterData()->title));
  option.InitWishItemInfo();
}

Step QuestSystem::CreateOpenSecretMapToast(int clearPartID) {
  const std::string q = ComaDataManager::QuestCode();
  const int n = ComaDataManager::ChapterNum();
  const MapType type = ComaDataManager::MapTypeInfo();
  if (Option().isClearNowPlayPart ||
      !MasterQuestDataManager::IsLastPartID(q, n, ToInt(type), clearPartID))
    co_return;
  int named = 0;
  // On a normal map the secret map of the same chapter is named. Chapter 1 only needs to have one,
  // while for chapter 3 the secret map of chapter 2 must be cleared as well.
  if (type == MapType::NORMAL) {
    if (n == 1 && MasterQuestDataManager::IsExistSecret(q, 1))
      named = 1;
    else if (QuestClearDataManager::GetIsClearMode(q, n - 1, 2) &&
             MasterQuestDataManager::GetMode(q, n, 2))
      named = n;
  } else if (type == MapType::SECRET) {
    if (QuestClearDataManager::GetIsClearMode(q, n + 1, 1) &&
        MasterQuestDataManager::GetMode(q, n + 1, 1))
      named = n + 1;
  }
  if (named < 1) co_return;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("QUEST_SECRET_MAP_OPEN_TOAST_TEXT")), named));
}

void QuestSystem::OnHomeButtonInTeamEdit() { Option().isBackHome = true; }

void QuestSystem::QuestBeginSequenceEnter() {
  // Input stays off while the map is built; QuestMainSequenceEnter turns it on again.
  EventSystemInstance::SetEnabled(false);
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_APP, true);
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_SCREEN, false);
  QuestUI::SetActiveMapChangeButton(false);
  QuestUI::SetActiveCanvasPhone();
}

void QuestSystem::QuestMainSequenceEnter() {
  EventSystemInstance::SetEnabled(true);
  // Notice toasts are enabled only after both the prologue and the quest lessons have ended, so
  // this call never releases them in the middle of a lesson.
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End) &&
      TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::End))
    NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  SceneOption& option = Option();
  // After a battle preparation dialog the back buttons are left as they are. The flag is then
  // lowered, since QuestCreateMapSequence would otherwise open that dialog again at the next map
  // build.
  if (!option.isOpenBattlePrepareModal) {
    QuestUI::SetActiveUI(UI::QuestUINumber::BACK_APP, true);
    QuestUI::SetActiveUI(UI::QuestUINumber::BACK_SCREEN, false);
  }
  option.isOpenBattlePrepareModal = false;
  QuestUI::SetActiveMapChangeButton();
  CreateAchievedWishItemToast();
  option.Init_ToLoadScene();
}

Step QuestSystem::QuestChapterSelectSequenceEnter() {
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_APP, false);
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_SCREEN, false);
  QuestUI::SetActiveLauncher(false);
  co_await ChapterSelectModalUISetting::CreateChapterSelectModal();
  // Creating the dialog takes time, and the player may have left the scene meanwhile, so the back
  // handler is added only if the quest scene is still current. Pressing back merely raises a flag;
  // the change of state is left to whoever reads it.
  if (SceneManager::CurrentSceneId() == SceneId::SceneQuest && IsExistInstance()) {
    QuestUI::SetOnBackButton(QuestUI::BackKey(),
                             {Instance(), [] { SetIsPermitLoadMainSequence(true); }});
  }
}

void QuestSystem::QuestChapterSelectSequenceExit() {
  EventSystemInstance::SetEnabled(false);
  // The request and the back handler both end with the state. Left in place, the request would
  // still read as pending and the back key would keep raising the permit flag on the map.
  SetIsPushChapterSelectButton(false);
  QuestUI::RemoveOnBackButton(QuestUI::BackKey());
  QuestUI::SetActiveLauncher(true);
}

Step QuestSystem::QuestChapterChangeSequenceEnter() {
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_APP, true);
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_SCREEN, false);
  // The target quest may have a different event or none, so the watch is pointed at it before the
  // map changes.
  StartCheckEventDate(ChangeQuestCode());
  SceneOption& option = Option();
  option.Init();
  option.Init_ToLoadScene();
  option.InitNotOpenPartIDs();
  co_await ComaDataManager::ChapterChange();
  co_await FinishMapChange();
}

Step QuestSystem::QuestMapChangeSequenceEnter() {
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_APP, true);
  QuestUI::SetActiveUI(UI::QuestUINumber::BACK_SCREEN, false);
  SceneOption& option = Option();
  option.Init();
  option.Init_ToLoadScene();
  option.InitNotOpenPartIDs();
  // Only the map type changes here, so the event watch is left alone and there is no chapter
  // change to wait for, unlike in QuestChapterChangeSequenceEnter.
  ComaDataManager::ChangeActiveMapType(ChangeChapterMapType());
  co_await FinishMapChange();
}

// Repeats much of the set-up in QuestCreateMapSequence::Enter for a map changed in place, so a
// step added to one may be needed in the other. It has to follow the change in ComaDataManager,
// because the quest code, chapter and map type are read from there.
Step QuestSystem::FinishMapChange() {
  QuestUI::InitializeHantPointInfo();
  QuestUI::InitSaleControl();
  QuestUI::InitCampaignControl();
  co_await QuestUI::LoadQuestMapObjTexture(
      ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(), ComaDataManager::MapTypeInfo());
  ComaDataManager::SetAllBattleResultStarInfo();
  SetScreenScroll();
  QuestUI::SetActiveMapChangeButton();
  QuestUI::SetMapChangeButtonText();
  QuestUI::SetMapInfo();
  UI::QuestSoundSystem::PlayBGM(ComaDataManager::MapTypeInfo(), ComaDataManager::QuestCode());
}

}  // namespace TAVRO::SceneQuest
