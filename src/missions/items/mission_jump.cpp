/*
 * Turns a tap on an order's button into a claim or into a jump to another app. `OnOrderButton`
 * decides between the two by the order's state, `JumpToOrderTarget` packs the order's first target
 * into a `MissionJump`, and `JumpToMissionTarget` picks the destination by the target's type. The
 * `MissionJumpRules` passed along switch single checks on or off for each calling screen.
 * Destinations get their parameters through shared scene options and static fields, which are
 * written before the scene is opened.
 */
#include "missions/items/mission_jump.h"

#include "cards/entry.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/base/format.h"
#include "gacha/entry.h"
#include "jobs/entry.h"
#include "missions/entry.h"
#include "missions/mission_types.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/entry.h"
#include "shop/entry.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;
using Network::MissionTargetType;
using SceneHome::App::AppSceneManager;

/// The splash picture of the card app.
constexpr int kCardSplash = 9;
constexpr int kAccessAble = 1;
constexpr int kLocked = 1;

/// Opens the app, behind its splash picture when it has one.
void OpenApp(SceneId scene, int splash = -1) {
  // A negative number means no splash picture, so the app opens by the plain call.
  if (splash < 0) {
    AppSceneManager::LoadAppScene(scene);
  } else {
    AppSceneManager::LoadAppScene(scene, splash, nullptr, SceneHome::App::LoadOption::None,
                                  nullptr);
  }
}

bool IsQuestTutorialEnded() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Quest,
                                               Tutorial::TutorialStep::End);
}

/// The quest map at its last chapter and mode.
void OpenQuest() {
  SceneQuest::Option().SetBootInfo();
  OpenApp(SceneId::SceneQuest);
}

// Boots the part itself when its id is positive, the quest tutorial is over and the rules are
// content with its access; otherwise the player lands on the quest map. With id 12 and
// `isAccessAble` 0, `kCooperation` still boots part 12, while `kListItem` opens the map.
void OpenPart(const MissionJump& jump, const MissionJumpRules& rules) {
  if (jump.accessId > 0 && IsQuestTutorialEnded() &&
      (!rules.partNeedsAccess || jump.isAccessAble == kAccessAble)) {
    SceneQuest::Option().SetBootInfo(jump.accessId);
    OpenApp(SceneId::SceneQuest);
    return;
  }
  OpenQuest();
}

void OpenPartOrEvent(const MissionJump& jump, const MissionJumpRules& rules) {
  using Data::MasterQuestDataManager;
  // The event is found in steps: part id to part code, the number in that code to an event id, and
  // that id to the event. A part that leads to no event is treated as an ordinary part.
  const std::string partCode = MasterQuestDataManager::GetPartCode(jump.accessId);
  const int eventId = MasterQuestDataManager::GetEventID(
      SceneQuest::SceneOption::GetNumFromPartCode_QuestCode(partCode));
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  if (!event) {
    OpenPart(jump, rules);
    return;
  }
  // Here `eventNeedsAccess` counts and `partNeedsAccess` does not. With `isAccessAble` 0,
  // `kChargeWindow` boots the part of a released event, yet sends an ordinary part to the quest
  // map.
  if (event->EventStatus() == Network::EventStatus::Release &&
      (!rules.eventNeedsAccess || jump.isAccessAble == kAccessAble)) {
    SceneQuest::Option().SetBootInfo(jump.accessId);
  } else {
    // An event that is not released, or whose part fails the access test, opens on its top
    // instead; both branches then share the scene load below.
    SceneQuest::SceneOption::LoadEventTopFromHowToGetCard(eventId);
  }
  OpenApp(SceneId::SceneQuest);
}

void OpenCard(const MissionJump& jump, const MissionJumpRules& rules) {
  // Without a usable id the app opens with no card chosen; the splash picture is kept for screens
  // whose rules open cards.
  if (!rules.opensCard || jump.accessId <= 0) {
    OpenApp(SceneId::SceneContacts, rules.opensCard ? kCardSplash : -1);
    return;
  }
  // The id may belong to either kind of card, so both lookups have to fail before the player is
  // shown how to get it.
  if (Data::CardDataManager::GetCharaCardByCardID(jump.accessId) ||
      Data::CardDataManager::GetMemoryCardByCardID(jump.accessId)) {
    SceneContacts::SceneContacts::FirstCardId = jump.accessId;
    OpenApp(SceneId::SceneContacts, kCardSplash);
  } else {
    SceneMission::OpenHowToGetCardFromBoard(jump.accessId);
  }
}

void OpenFriends(bool search, const MissionJumpRules& rules) {
  if (!rules.opensFriends) return;
  ScenePhone::StartOnFriends(search);
  OpenApp(SceneId::ScenePhone);
}

}  // namespace

const MissionJumpRules MissionJumpRules::kListItem{};
const MissionJumpRules MissionJumpRules::kChargeWindow{
    .opensCard = false, .opensFriends = false, .eventNeedsAccess = false};
// Cards and friends keep their defaults here, so those targets open as they do from the list item.
const MissionJumpRules MissionJumpRules::kCooperation{.writesBackMission = false,
                                                      .testsLock = false,
                                                      .partNeedsAccess = false,
                                                      .eventNeedsAccess = false};

void JumpToMissionTarget(const MissionJump& jump, const MissionJumpRules& rules) {
  // This is stored before the lock test, so a locked target still leaves its mission id behind.
  if (rules.writesBackMission) SceneMission::option().back_mission_Id = jump.missionId;
  if (rules.testsLock && jump.lockStatus == kLocked) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("MISSION_NO_OPEN"));
    return;
  }
  switch (static_cast<MissionTargetType>(jump.accessType)) {
    case MissionTargetType::Gacha:
      // The mark is set before either way of opening, so it covers one particular gacha as well as
      // the plain app; the shop below does the same.
      SceneGacha::SceneGacha::IsFromMission() = true;
      if (jump.accessId > 0) {
        SceneGacha::SceneGacha::PlayGachaScene(jump.accessId);
      } else {
        OpenApp(SceneId::SceneGacha);
      }
      break;
    case MissionTargetType::Part:
      OpenPart(jump, rules);
      break;
    case MissionTargetType::Shop:
      Shop::SceneShop::IsFromMission = true;
      if (jump.accessId > 0) {
        Shop::SceneShop::PlayShopScene(jump.accessId);
      } else {
        OpenApp(SceneId::SceneShop);
      }
      break;
    case MissionTargetType::Quest:
      OpenQuest();
      break;
    case MissionTargetType::NormalQuest:
    case MissionTargetType::HardQuest:
      // `NormalQuest` boots with 1 and `HardQuest` with 2.
      SceneQuest::Option().SetBootInfo(
          jump.accessType == ToInt(MissionTargetType::NormalQuest) ? 1 : 2, -1);
      OpenApp(SceneId::SceneQuest);
      break;
    case MissionTargetType::Home:
      jump.returnHome();
      break;
    case MissionTargetType::Card:
      OpenCard(jump, rules);
      break;
    case MissionTargetType::Job:
      SceneJOBS::MarkOpenedFromMission();
      OpenApp(SceneId::SceneJOBS);
      break;
    case MissionTargetType::Costume:
      OpenApp(SceneId::SceneVestaire);
      break;
    case MissionTargetType::CardStory:
      OpenApp(SceneId::SceneCardStory);
      break;
    case MissionTargetType::FriendList:
    case MissionTargetType::FriendSearch:
      OpenFriends(jump.accessType == ToInt(MissionTargetType::FriendSearch), rules);
      break;
    case MissionTargetType::PartOrEvent:
      OpenPartOrEvent(jump, rules);
      break;
    case MissionTargetType::WeekQuest:
      OpenApp(SceneId::SceneDailyQuest);
      break;
    // A type without a case of its own does nothing, not even a toast.
    default:
      break;
  }
}

void OnOrderButton(MissionDataController::MissionData& data, engine::Action<> claim,
                   engine::Action<> jump) {
  const auto& order = data.mission();
  // An order without the player's state is handled as one in progress.
  const int status = order ? order->mission_status : kInProgress;
  if (status == kReceived) return;
  if (status == kAchieved) {
    claim();
    return;
  }
  // Tested before the sound, so an order with no target stays silent.
  if (data.master_mission()->access.empty()) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBig);
  // The wait runs on the modal manager, not on the item or window that was tapped.
  Modal::ModalManager::StartCoroutineByInstance(SceneMission::WaitApi(std::move(jump)));
}

void JumpToOrderTarget(MissionDataController::MissionData& data, engine::Action<> returnHome,
                       const MissionJumpRules& rules) {
  const auto master = data.master_mission();
  // The first target alone is used; further entries are ignored.
  if (master->access.empty() || !master->access[0]) return;
  const auto& order = data.mission();
  // Without the player's state both flags become 0, which means not locked but also not enterable,
  // so under `kListItem` a part target opens the quest map.
  JumpToMissionTarget({.accessType = master->access[0]->access_type,
                       .accessId = master->access[0]->id,
                       .missionId = data.mission_id,
                       .lockStatus = order ? order->lock_status : 0,
                       .isAccessAble = order ? order->is_access_able : 0,
                       .returnHome = std::move(returnHome)},
                      rules);
}

}  // namespace TAVRO::SceneMission
