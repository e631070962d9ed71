/*
 * Fills and clears the one SceneOption record through which other scenes tell the quest map what
 * to show on arrival. The boot setters end in questBootInfo, and the event and item entries also
 * raise the flag of the modal that opens over the map. The Save methods copy how a part and its
 * chapter stood before a play, for comparison afterwards. Some Init methods clear at once, while
 * others first check toLoadScene or an isInitialize flag and keep what a hand-over still needs.
 */
#include "data/quests/scene_option.h"

#include "core/extensions/date_time_extension.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/service/user_manager.h"
#include "data/teams/team_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/entry.h"

namespace TAVRO::SceneQuest {

namespace {

using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Data::TeamDataManager;
using Quest::PartCode;

// Asks about the chapter's normal map whatever map the part itself lies on, so a part of another
// map type in chapter 3 still reports on chapter 3's normal map.
bool IsChapterOfPartCleared(const std::string& partCode) {
  return QuestClearDataManager::GetIsClearMode(
      PartCode::QuestCode(partCode), PartCode::Chapter(partCode), ToInt(Network::MapType::Normal));
}

Shared<Data::TeamData> TeamByNumber(int no) {
  // The recommended team is not looked up in teamList(); both its own number and -1 lead to the
  // saved one. Any other number without a match gives null.
  if (no == TeamDataManager::RecommendedTeamNo || no == -1)
    return TeamDataManager::saveRecommendedTeam();
  return Data::FindFirst(TeamDataManager::teamList(),
                         [&](const auto& team) { return team.team->no == no; });
}

SceneOption::QuestBootInfo BootAtPart(const std::string& partCode, int partID, bool isInitialize) {
  return {true,
          PartCode::QuestCode(partCode),
          PartCode::Chapter(partCode),
          PartCode::ModeType(partCode),
          partID,
          isInitialize};
}

}  // namespace

SceneOption& Option() { return Global<SceneOption>(); }

int SceneOption::GetNumFromPartCode(std::string_view code, GetQuestType getQuestType) {
  if (getQuestType == GetQuestType::CHAPTER_NUM) return PartCode::Chapter(code);
  return getQuestType == GetQuestType::MODE_TYPE ? PartCode::ModeType(code) : 0;
}

int SceneOption::GetNowBattleEventID(int partID) {
  // Goes from part id to part code to quest code, because events are looked up by quest and not by
  // part.
  const auto event = Data::EventDataManager::GetByQuestCode(
      PartCode::QuestCode(MasterQuestDataManager::GetPartCode(partID)));
  return event ? event->EventId() : -1;
}

bool SceneOption::IsNextDayFromDate(DateTime dateTime) {
  // Both times move to Japanese time before the clock part is cut off. 14:59 UTC is 23:59 in Japan
  // and 15:00 UTC is already the next day there, so one minute can make this true although the UTC
  // date is the same.
  return DateTimeExtension::ToJst(App::GameTimer::Now()).Date() >
         DateTimeExtension::ToJst(dateTime).Date();
}

bool SceneOption::IsCanLoadMainQuest() {
  // The current quest code matters only while the quest scene is showing; from any other scene the
  // answer is true.
  return OrbisUtil::Scene::SceneManager::CurrentSceneId() != SceneId::SceneQuest ||
         Quest::QuestSystem::NowQuestCode() != Quest::kMainQuestCode;
}

void SceneOption::SetBootInfo(std::string bootQuestCode, int bootChapterNum, int bootModeType,
                              int bootPartID, bool isInitialize) {
  questBootInfo = {true,        std::move(bootQuestCode), bootChapterNum, bootModeType, bootPartID,
                   isInitialize};
}

void SceneOption::SetBootInfo(int bootPartID) {
  const std::string code = MasterQuestDataManager::GetPartCode(bootPartID);
  if (code.empty()) {
    // With two ints the map type comes first and the chapter second, while a single int is a part
    // id.
    SetBootInfo(ToInt(Network::MapType::Normal), 1);
  } else {
    // The old isInitialize is read before the record is replaced, so choosing another part does
    // not change whether the boot info survives InitBootInfo.
    questBootInfo = BootAtPart(code, bootPartID, questBootInfo.isInitialize);
  }
}

void SceneOption::SetBootInfo(int bootModeType, int bootChapterNum) {
  // A chapter of -1 means none was given and becomes chapter 1. The part stays -1, so this names a
  // map but no part on it.
  SetBootInfo(std::string(Quest::kMainQuestCode), bootChapterNum == -1 ? 1 : bootChapterNum,
              bootModeType, -1, questBootInfo.isInitialize);
}

void SceneOption::SetBootInfo() {
  // Raises both values to at least 1, so a lower result for the last play still names chapter 1
  // and map type 1.
  SetBootInfo(std::max(1, QuestClearDataManager::LastPlayModeType_Main()),
              std::max(1, QuestClearDataManager::LastPlayChapterNum_Main()));
}

void SceneOption::LoadSceneQuestFromLauncher_Hant(int eventId) {
  BootEventTop(eventId, true, false);
}

void SceneOption::LoadEventTopFromHowToGetCard(int eventId) { BootEventTop(eventId, false, true); }

void SceneOption::BootEventTop(int eventId, bool isFromLauncher, bool isFromHowToGetCard) {
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  // An unknown event leaves the record untouched, so an earlier boot request stays as it was.
  if (!event || !event->Data) return;
  SceneOption& option = Option();
  option.eventTopModalBootInfo.isFromHowToGetCard = isFromHowToGetCard;
  option.eventTopModalBootInfo.isOpenEventTopModal = true;
  option.eventTopModalBootInfo.isFromLauncher = isFromLauncher;
  option.eventTopModalBootInfo.eventID = eventId;
  // Passing true for isInitialize makes InitBootInfo leave this request alone.
  option.SetBootInfo(MasterQuestDataManager::GetQuestCode(event->Data->quest_id), 1, 1, -1, true);
}

void SceneOption::OnPromoButtonEvent(const Shared<Data::EventData>& eventData) {
  // While this is Promo, InitWishItemInfo keeps the hunted item, so the hunt outlasts the talk.
  toLoadScene = ToLoadScene::Promo;
  eventTopModalBootInfo.isOpenEventTopModal = true;
  eventTopModalBootInfo.eventID = eventData && eventData->Data ? eventData->EventId() : -1;
  SetBootInfo(Quest::QuestSystem::NowQuestCode(), Quest::QuestSystem::NowChapterNum(),
              Quest::QuestSystem::NowMapType(), -1, true);
}

void SceneOption::CreateNoticeOpenNewChapter(const Shared<Network::Response::User::List>& oldUser,
                                             bool isFromPartClear) {
  const std::string main{Quest::kMainQuestCode};
  if (isFromPartClear) {
    const int cleared = QuestClearDataManager::GetIsOpenChapterPartClearNum(main);
    // After the last chapter there is no next one to announce. Otherwise, with chapter 3 as the
    // highest cleared, the requirement of chapter 4 must be met as well.
    if (cleared == QuestClearDataManager::GetChapterMaxNum(main) ||
        !MasterQuestDataManager::IsClearRequirement_OpenChapter(main, cleared + 1))
      return;
  } else {
    const int before = QuestClearDataManager::GetIsOpenChapterLevelNum(main, oldUser);
    const int now =
        QuestClearDataManager::GetIsOpenChapterLevelNum(main, Data::UserManager::GetCurrentUser());
    // A level-up counts only if it raised the highest chapter open by level and the chapter before
    // that one is cleared. Going from 3 to 4 needs chapter 3 cleared on map type 1.
    if (before >= now || !QuestClearDataManager::GetIsClearMode(main, now - 1, 1)) return;
  }
  NoticeWidManager::AddNotice(Network::ToastType::Chapter, 0, 0);
}

void SceneOption::SetWishItemInfo(int itemID, int requireItemNum, int bootPartID,
                                  bool isInitialize) {
  // The shared step sets the boot and the preparation modal but leaves the wish fields alone, so
  // they are filled in here.
  SetWishItemInfo_AlreadyHave(bootPartID, isInitialize);
  isItemWish = true;
  wishItemID = itemID;
  requireWishItemNum = requireItemNum;
}

void SceneOption::SetWishItemInfo_AlreadyHave(int bootPartID, bool isInitialize) {
  questBootInfo =
      BootAtPart(MasterQuestDataManager::GetPartCode(bootPartID), bootPartID, isInitialize);
  isOpenBattlePrepareModal = true;
}

void SceneOption::SaveIsFromEventTopInfo(int eventID, SceneId sceneID, std::string questCode,
                                         int chapterNo, int mode_type, bool isInitialize) {
  fromEventTopInfo = {true,      eventID,   sceneID,     std::move(questCode),
                      chapterNo, mode_type, isInitialize};
}

void SceneOption::SavePlayBattleInfo(int partID, bool isBoss) {
  nowPlayPartID = partID;
  oldGetStar = Quest::QuestSystem::GetNowGetResultNum();
  useTeamNo = TeamDataManager::battle().useTeamNo;
  savedTeamData = isBoss ? TeamByNumber(useTeamNo) : nullptr;
  // Flags and stars are copied out as plain values, because the stored entry is shared and local
  // updates after the play would change it. A part without an entry counts as not cleared, with 0
  // stars.
  const auto part = QuestClearDataManager::GetPartClearInfo(partID);
  isClearNowPlayPart = part && part->is_clear == 1;
  oldStar = part ? part->star : 0;
  if (part)
    isClearNowPlayChapter = IsChapterOfPartCleared(MasterQuestDataManager::GetPartCode(partID));
}

void SceneOption::SavePlayScenaroInfo(int partID) {
  SavePlayScenaroInfo(partID, MasterQuestDataManager::GetPartCode(partID));
}

void SceneOption::SavePlayScenaroInfo(int partID, const std::string& partCode) {
  nowPlayPartID = partID;
  const auto part = QuestClearDataManager::GetPartClearInfo(partID, partCode);
  isClearNowPlayPart = part && part->is_clear == 1;
  // The chapter is looked up only when the part has an entry; without one both flags are false.
  isClearNowPlayChapter = part && IsChapterOfPartCleared(partCode);
}

void SceneOption::InitPlayScenaroInfo() {
  isClearNowPlayPart = false;
  isClearNowPlayChapter = false;
  nowPlayPartID = -1;
}

void SceneOption::InitPlayAdvBattleInfo() {
  // toLoadScene and the old star counts are left as they are.
  InitPlayScenaroInfo();
  isNowAdvBattle = false;
  partBootStatus = PartBootStatus::NONE;
  savedTeamData = nullptr;
}

void SceneOption::Init() {
  InitPlayScenaroInfo();
  isOpenBattlePrepareModal = false;
  oldStar = oldGetStar = 0;
  partBootStatus = PartBootStatus::NONE;
  ResetGuerillaSales();
}

void SceneOption::InitUseQuestAppParam() {
  isBackHome = isBackPrevScene = isPrepare = isAfterPrepare_Start = isCloseSplashScreen = false;
  // This flag rests at true, unlike the others, which matches the defaults in the declaration.
  isAfterPrepare = true;
}

void SceneOption::InitInfo() {
  // Coming back from a story or battle, the map still needs the part and the old stars, so nothing
  // is cleared. Init has no such check.
  if (IsFromQuest()) return;
  InitPlayScenaroInfo();
  oldStar = oldGetStar = 0;
  InitWishItemInfo();
  Quest::QuestUI::InitAllSetCyalumesInfo();
}

void SceneOption::InitWishItemInfo() {
  if (IsToPromo()) return;
  isItemWish = false;
  wishItemID = -1;
  requireWishItemNum = 0;
}

void SceneOption::InitBootInfo() {
  if (questBootInfo.isInitialize) return;
  questBootInfo = {};
  partBootStatus = PartBootStatus::NONE;
}

void SceneOption::InitNotOpenPartIDs() {
  // Kept after a battle, with or without a story before it, but dropped after a story alone.
  if (!IsFromAllBattle()) notOpenPartIDs = nullptr;
}

void SceneOption::InitFromEventTopInfo() {
  // Either reason is enough to keep the way back to the event page: its own flag, or a return from
  // a story or battle.
  if (!fromEventTopInfo.isInitialize && !IsFromQuest()) fromEventTopInfo = {};
}

void SceneOption::SetGuerillaSales(const GuerillaSales& list) {
  // An empty list is stored as the same Empty() value that ResetGuerillaSales leaves.
  guerillaSales = list.empty() ? GuerillaSales::Empty() : list;
}

}  // namespace TAVRO::SceneQuest
