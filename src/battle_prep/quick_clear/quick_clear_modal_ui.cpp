/*
 * Fills the quick clear dialog and runs the clears the player asks for. Initialize collects the AP
 * cost, drops, stars and play limit of the part, and SetClearButtonInfo turns held AP and plays
 * left into the number of clears on offer. A tap raises isNowQuickClear and the tap block; a
 * single clear first passes CheckBattleCountAndAP, which may open the reset or AP supply dialogs,
 * while a multiple clear goes straight to QuickClear. After the server accepts, the local progress
 * is updated and the result dialog opens, and closing that refreshes this dialog and lifts the
 * block.
 */
#include "battle_prep/quick_clear/quick_clear_modal_ui.h"

#include <algorithm>

#include "battle_prep/adverts/ad_modal_button_control_ui.h"
#include "battle_prep/quick_clear/quick_clear_result_modal_setting.h"
#include "battle_prep/reset/secret_map_challenge_ui.h"
#include "battle_prep/widgets/drop_item_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/events/event_data.h"
#include "data/events/event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/user_manager.h"
#include "net/api/quest.h"
#include "net/master/battle_stage_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "quest/api_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/ui/battle_result_star_ui.h"
#include "quest/ui/quest_ui.h"
#include "shop/entry.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/header_common.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::QuickClearModalUI)

using Common::Header::CurrencyType;
using Data::QuestClearDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

constexpr std::string_view kMainQuestCode = "001";
constexpr int kSecretMapType = 2;
constexpr float kRetryAfterResetSeconds = 0.3f;
constexpr std::string_view kStarPrefix = "Star0";

std::string ClearButtonText(int count) {
  return Format(LocalizeManager::Get("QUEST_QUICK_CLEAR_MODAL_START_BUTTON"), count);
}

}  // namespace

// Missing AP data counts as 0, so a part that costs AP is then treated as unaffordable.
int QuickClearModalUI::HeldAp() const {
  const auto item = Data::ItemDataManager::GetAp();
  return item && item->Data ? item->Data->TotalCount() : 0;
}

// True also means that challenge is set, so callers use it without a test of their own.
bool QuickClearModalUI::HasPlayLimit() const { return isRequireCheckPlayCount && challenge; }

// Added plays offset used ones: with a maximum of 3, 3 plays made and 1 added, 3 - 3 + 1 leaves 1.
// Without a progress record the answer is 0, the same as having used them up.
int QuickClearModalUI::PlaysLeft() const {
  const auto progress = QuestClearDataManager::GetNowModeClearInfo(partID);
  if (!progress || !challenge) return 0;
  return challenge->MaxChallengeNum() - progress->play_count + progress->add_play_count;
}

// The order matters. eventData must be set before the drops are built, since each drop receives
// it, and requireAP and SetPlayLimit must come before the advert block and the clear buttons,
// which read the cost and the limit flag.
void QuickClearModalUI::Initialize(int part, Action<> onClose, Action<> onClose_NotAction) {
  isNowQuickClear = false;
  partID = part;
  SetHeader();
  const auto progress = QuestClearDataManager::GetPartClearInfo(partID);
  // When a new day has begun since the stored start time, the play count is reset first, ahead of
  // the steps below that work out the plays left.
  if (progress && SceneOption::IsNextDayFromDate(Option().partPlayStartTime))
    progress->ResetPlayCount();
  eventData = Data::EventDataManager::GetByQuestCode(Coma::ComaDataManager::QuestCode());
  SetBattleDropItemInfo();
  if (const auto stage = Data::BattleStageDataManager::Get(partID)) requireAP = stage->cost_ap;
  const auto mode = Data::MasterQuestDataManager::GetMode(partID);
  if (const auto master = mode ? mode->Get(partID) : nullptr) SetText(stageName, master->part_name);
  SetBattleMissionClearInfo();
  SetPlayLimit();
  InitAdModalButtonUI();
  SetClearButtonInfo();
  // The parameters are moved into the members, so the listeners below must use closeEvent and not
  // onClose, which may be empty by now.
  closeEvent = std::move(onClose);
  closeEvent_NotAction = std::move(onClose_NotAction);
  SetButtonListener(battlePrepareButton, {this, &QuickClearModalUI::OnBattlePrepareButton});
  SetText(battlePrepareButtonText,
          LocalizeManager::Get("QUEST_QUICK_CLEAR_MODAL_BATTLE_PREPARE_BUTTON"));
  SetButtonListener(closeButton, closeEvent);
  SetButtonListener(backGroundButton, closeEvent);
  SetText(dropItemText, LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_REWARD_TITLE"));
  SetText(closeButtonText, LocalizeManager::Get("QUEST_ATTENTION_MODAL_CANCEL_BUTTON"));
  // OnDisable removes this action by passing the same closeEvent, so the member must not be
  // replaced in between.
  BackButtonManager::SetBackAction(closeEvent);
}

void QuickClearModalUI::SetHeader() {
  if (!headerCommon) return;
  for (const CurrencyType type : {CurrencyType::Billing, CurrencyType::Virtual, CurrencyType::AP}) {
    headerCommon->SetCurrencyVisible(type, true);
    headerCommon->SetCurrencyButtonVisible(type, true);
  }
  headerCommon->OnVirtualSupplyFinished = {this, &QuickClearModalUI::UpdateDropItemHaveCount};
  // The advert block refreshes on every map, which also refills a new day's adverts; it shows
  // its chosen button only where the map limits plays.
  headerCommon->OnApSupplyFinished = {this, [this] {
                                        SetClearButtonInfo();
                                        if (adModalButtonUI) adModalButtonUI->SetActiveAllObj();
                                        if (isRequireCheckPlayCount && adModalButtonUI)
                                          adModalButtonUI->ShowChosenGroup();
                                      }};
  headerCommon->SetHomeButton({this, [] { Option().isBackHome = true; }}, true);
}

// Reads the rewards from the cached battle info reply. Without that reply, or without the template
// or its parent, no drops are made and both lists stay empty.
void QuickClearModalUI::SetBattleDropItemInfo() {
  const auto reply = Network::ResponseCache::Get<Network::Api::QuestGetBattleInfo>();
  if (!reply || !reply->battle_stage || !dropItemTemplate || !dropItemParent) return;
  for (const auto& row : reply->battle_stage->reward->list) {
    const auto item = Data::ItemDataManager::Get(row->item_id);
    if (!item) continue;
    const Ref<DropItemUI> drop = Instantiate<DropItemUI>(dropItemTemplate, dropItemParent);
    if (!drop) continue;
    drop->gameObject()->SetActive(true);
    drop->Initialize(item, eventData);
    // A row of some other type is still shown, but it joins neither list, so later count updates
    // and interaction switches pass it by.
    if (row->type == ToInt(DropItemType::SPECIAL)) specialDropItemList.push_back(drop);
    if (row->type == ToInt(DropItemType::NORMAL)) normalDropItemList.push_back(drop);
  }
}

// Maps star numbers to star objects by name, turns them all off, then lights as many as the
// progress records. With star at 2, numbers 1 and 2 light up and 3 stays dark; without progress
// they all stay off.
void QuickClearModalUI::SetBattleMissionClearInfo() {
  missionClearList.clear();
  for (const auto& star :
       missionClearInfo->gameObject()->GetComponentsInChildren<BattleResultStarUI>(true)) {
    // The search can also return the container itself, which is not one of the numbered stars.
    if (star->gameObject() == missionClearInfo->gameObject()) continue;
    std::string key = star->gameObject()->name;
    if (const size_t at = key.find(kStarPrefix); at != std::string::npos)
      key.erase(at, kStarPrefix.size());
    // With the prefix cut out, "Star02" becomes "2" and is stored under 2. A name without leading
    // digits gives 0, which the lighting loop, starting at 1, does not reach.
    missionClearList[std::atoi(key.c_str())] = star;
    star->SetStarOnOffChange(false);
  }
  const auto progress = QuestClearDataManager::GetNowModeClearInfo(partID);
  if (!progress) return;
  for (int number = 1; number <= progress->star; ++number)
    if (const auto found = missionClearList.find(number); found != missionClearList.end())
      found->second->SetStarOnOffChange(true);
}

// Decides whether plays are counted for this part and sets up the counter to match. The clear
// buttons, the advert block and the single clear's check all branch on the flag set here.
void QuickClearModalUI::SetPlayLimit() {
  const auto mode = Data::MasterQuestDataManager::GetMode(partID);
  const std::string questCode =
      Quest::PartCode::QuestCode(Data::MasterQuestDataManager::GetPartCode(partID));
  // Parts outside the main quest qualify by their quest code alone; a main quest part qualifies
  // only through its mode type.
  const bool limitedMap =
      questCode != kMainQuestCode || (mode && mode->mode_type == kSecretMapType);
  // A qualifying map still needs a positive limit_count, so a value of 0 means unlimited. The flag
  // also implies that both challenge and mode are set, which the calls below rely on.
  isRequireCheckPlayCount = challenge && mode && limitedMap && mode->limit_count > 0;
  if (!challenge) return;
  challenge->gameObject()->SetActive(isRequireCheckPlayCount);
  if (!isRequireCheckPlayCount) return;
  // The first callback recalculates the offered clears and the advert buttons; the second one
  // lifts the tap block.
  challenge->Initialize(partID, mode->limit_count,
                        {this,
                         [this] {
                           SetClearButtonInfo();
                           SetActiveAdModalButtonUI();
                         }},
                        {this, [this] { SetActiveBlockTap(false); }}, true, nullptr);
}

void QuickClearModalUI::InitAdModalButtonUI() {
  if (!adModalButtonUI) return;
  // Takes the maximum from challenge and the limit flag, so it has to follow SetPlayLimit.
  adModalButtonUI->Initialize(AdRequireType::BattleCount, nullptr,
                              {this,
                               [this] {
                                 // The challenge counter is brought up to date before the clear
                                 // buttons are worked out again.
                                 if (challenge) challenge->RecovertHaveChallengeNum(true);
                                 SetClearButtonInfo();
                               }},
                              partID, challenge ? challenge->MaxChallengeNum() : 0, nullptr, false,
                              isRequireCheckPlayCount);
  SetActiveAdModalButtonUI();
}

void QuickClearModalUI::SetActiveAdModalButtonUI() {
  // Maps without a play limit have no use for the battle count adverts, so nothing is shown for
  // them.
  if (!isRequireCheckPlayCount || !adModalButtonUI) return;
  adModalButtonUI->SetActiveAllObj();
  adModalButtonUI->ShowChosenGroup();
}

// Works out how many clears the multiple button offers; 0 hides it. Held AP divided by the cost
// gives the affordable number, which is then capped by the general maximum, or on a limited map by
// the challenge maximum and the plays left. Called again whenever AP or plays may have changed,
// such as after a supply, a reset or a closed result.
void QuickClearModalUI::SetClearButtonInfo() {
  const auto apItem = Data::ItemDataManager::GetAp();
  if (!apItem || !apItem->Data) return;
  const int held = apItem->Data->TotalCount();
  SetText(startButtonText_Once, ClearButtonText(1));
  // A stage that costs no AP is limited by its plays and the most clears alone.
  const int affordable = requireAP > 0 ? held / requireAP : kMaxClearsWithoutLimit;
  // The multiple button makes sense only from two clears up. At a cost of 10, 19 AP hides it and
  // 20 AP allows it.
  const bool canTwice = requireAP <= 0 || held >= 2 * requireAP;
  int shown = 0;
  if (!isRequireCheckPlayCount) {
    if (canTwice) shown = std::clamp(affordable, 0, kMaxClearsWithoutLimit);
  } else if (challenge) {
    const int left = PlaysLeft();
    const bool hasProgress = static_cast<bool>(QuestClearDataManager::GetNowModeClearInfo(partID));
    // With 100 AP, a cost of 10, a maximum of 5 and 2 plays left, 10 is cut to 5 and then to 2.
    // One play left hides the button, as the single clear covers it.
    if (canTwice && hasProgress && left > 1)
      shown = std::min(std::clamp(affordable, 0, challenge->MaxChallengeNum()), left);
  }
  if (!isRequireCheckPlayCount || challenge) {
    multipleClear->SetActive(shown > 0);
    if (shown > 0) {
      // OnMultipleClearButton later sends this stored number, so the request matches the count
      // printed on the button.
      enableClearExecuteMaxNum = shown;
      SetText(startButtonText_Multiple, ClearButtonText(shown));
    }
  }
  SetText(requireAPTitle, LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_USED_AP_TITLE"));
  SetActive(requireAPText, true);
  SetText(requireAPText, Format("{0:#,0}", requireAP));
  SetButtonListener(startButton_Once, {this, &QuickClearModalUI::OnOnceClearButton});
  SetButtonListener(startButton_Multiple, {this, &QuickClearModalUI::OnMultipleClearButton});
}

void QuickClearModalUI::UpdateDropItemHaveCount() {
  for (const auto& drop : normalDropItemList)
    if (drop) drop->UpdateParam();
  for (const auto& drop : specialDropItemList)
    if (drop) drop->UpdateParam();
}

void QuickClearModalUI::SetInteractableAllDropItem(bool active) {
  for (const auto* list : {&normalDropItemList, &specialDropItemList})
    for (const auto& drop : *list)
      if (drop) drop->IsEnableViewItemInfo(active);
}

void QuickClearModalUI::SetActiveBlockTap(bool active) { SetActive(blockTap, active); }

// Handed to the result dialog by QuickClear; it reads the held AP afresh and sets both the number
// and the gauge from it.
void QuickClearModalUI::UpdateAPInfoByLevelUp() {
  if (!ap) return;
  const int held = Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Ap);
  ap->SetHaveNum(held);
  ap->SetupApGauge(static_cast<float>(held));
}

// The flag goes up before the coroutine starts, so a second tap returns at once instead of
// starting another clear. It comes down in EndCheck or at the end of QuickClear.
void QuickClearModalUI::OnOnceClearButton() {
  if (isNowQuickClear) return;
  isNowQuickClear = true;
  SePlayer::PlaySE(SeId::Select);
  SetActiveBlockTap(true);
  StartCoroutine(CheckBattleCountAndAP());
}

// Undoes what the two clear buttons set up, for the paths that end without a result dialog.
void QuickClearModalUI::EndCheck() {
  isNowQuickClear = false;
  SetActiveBlockTap(false);
}

// Decides what a single clear tap leads to: the clear itself, the AP supply dialog, or the reset
// dialog when no plays are left. Only the direct path starts a clear; after a supply the player
// has to tap again. The AP is read once at the start, so enoughAp describes the moment of the tap.
Step QuickClearModalUI::CheckBattleCountAndAP() {
  const int haveAP = HeldAp();
  const bool enoughAp = haveAP >= requireAP;
  if (!isRequireCheckPlayCount) {
    if (enoughAp) {
      // QuickClear now owns the flag and the tap block, so this path must leave without EndCheck,
      // which would open the buttons during the request.
      StartCoroutine(QuickClear(1));
      co_return;
    }
    co_await CreateSupplyApModal(haveAP);
    EndCheck();
    co_return;
  }
  // Repeats only after a reset that gave plays back while AP is short; a missing counter or
  // progress record goes straight to EndCheck.
  while (challenge && QuestClearDataManager::GetNowModeClearInfo(partID)) {
    if (PlaysLeft() > 0) {
      if (enoughAp) {
        StartCoroutine(QuickClear(1));
        co_return;
      }
      co_await CreateSupplyApModal(haveAP);
      break;
    }
    // The flag is shared with the callback, which holds its own reference, so it stays valid for
    // whichever of the two finishes last.
    const auto closed = std::make_shared<bool>(false);
    challenge->CreateResetBattleCountModal({this, [closed] { *closed = true; }});
    while (!*closed) co_await NextFrame();
    // No reset, or a reset with the AP for a clear: the player taps again.
    if (PlaysLeft() == 0 || enoughAp) break;
    // Plays are back but the AP does not cover a clear, so the next round opens the AP supply. The
    // block is raised again because the callback given to challenge in SetPlayLimit can lift it.
    SetActiveBlockTap(true);
    co_await Seconds(kRetryAfterResetSeconds);
    co_await NextFrame();
  }
  EndCheck();
}

Step QuickClearModalUI::CreateSupplyApModal(int haveAP) {
  if (!supplyApController) co_return;
  // Only the shortfall is passed on: with a cost of 30 and 12 AP held, the default amount is
  // worked out for 18.
  const int payCount = Shop::ShopSupplyApController::CalcDefaultPayCount(requireAP - haveAP);
  co_await supplyApController->Supply({this,
                                       [this] {
                                         // The supply changes the held AP, so the offered clears
                                         // are recalculated here along with the counter's plus
                                         // button and the adverts.
                                         SetActiveBlockTap(false);
                                         SetClearButtonInfo();
                                         if (HasPlayLimit())
                                           challenge->SetActiveDisabledPlusButtonObj();
                                         SetActiveAdModalButtonUI();
                                       }},
                                      payCount);
}

// Needs no check of AP or plays, because SetClearButtonInfo already kept the stored count within
// both and hides the button otherwise.
void QuickClearModalUI::OnMultipleClearButton() {
  if (isNowQuickClear) return;
  isNowQuickClear = true;
  SePlayer::PlaySE(SeId::Select);
  SetActiveBlockTap(true);
  StartCoroutine(QuickClear(enableClearExecuteMaxNum));
}

// Sends the request for clearCount clears, then records the outcome and opens the result dialog.
// Local progress changes only after the server reports success; a refusal or a missing progress
// record ends in EndCheck with the counts untouched.
Step QuickClearModalUI::QuickClear(int clearCount) {
  const auto progress = QuestClearDataManager::GetNowModeClearInfo(partID);
  if (!progress) {
    EndCheck();
    co_return;
  }
  int playCount = 0;
  int addPlayCount = 0;
  // Fills playCount and addPlayCount from the requested clears. The request carries them next to
  // the current counts, so this has to happen before UpdatePlayCount changes the record.
  progress->CalcPlayCount(clearCount, playCount, addPlayCount);
  // The reply replaces the player's record: the level-up compares with a copy of the old one.
  const auto before = Data::UserManager::GetCurrentUser();
  const auto userBefore = before ? MakeShared<Network::Response::User::List>(*before)
                                 : Shared<Network::Response::User::List>();
  // Without a counter control there is no maximum to send, so a constant marks that case.
  const int limit = challenge ? challenge->MaxChallengeNum() : kNoChallengeCounter;
  co_await ApiManager::QuestQuickClear(partID, clearCount, limit, progress->play_count, playCount,
                                       progress->add_play_count, addPlayCount);
  // A refused clear has shown its failure: counting it and showing its result would report a
  // failure as a success, with plays spent that the server never counted.
  if (ApiManager::LastQuickClearStatus() != Network::Status::Success) {
    EndCheck();
    co_return;
  }
  QuestClearDataManager::UpdatePlayCount(partID, clearCount);
  // Looks through the cached reply of the clear, so it can only run after the request has
  // succeeded.
  EventTracking();
  const std::string partCode = Data::MasterQuestDataManager::GetPartCode(partID);
  QuestClearDataManager::UpdateLastPlayPartID(
      Quest::PartCode::QuestCode(partCode),
      SceneOption::GetNumFromPartCode(partCode, SceneOption::GetQuestType::CHAPTER_NUM),
      SceneOption::GetNumFromPartCode(partCode, SceneOption::GetQuestType::MODE_TYPE), partID);
  Coma::ComaDataManager::SetPosLocationMark(partID);
  if (quickClearResultModalSetting)
    StartCoroutine(quickClearResultModalSetting->CreateQuickClearResultModal(
        clearCount, {this, &QuickClearModalUI::OnResultClosed}, userBefore,
        {this, &QuickClearModalUI::UpdateAPInfoByLevelUp}));
  // A new clear may be started again as far as the flag goes, but behind the result dialog the tap
  // block stays up until OnResultClosed lifts it.
  isNowQuickClear = false;
}

// Reports an event item won by quick clear. Only the first special drop is examined to tell
// whether the part offers such an item, and without one the reply is not searched.
void QuickClearModalUI::EventTracking() {
  if (specialDropItemList.empty() || !specialDropItemList.front() ||
      !specialDropItemList.front()->IsDropHantItem() || !eventData)
    return;
  const auto reply = Network::ResponseCache::Get<Network::Api::QuestQuickBattle>();
  if (!reply || !reply->battle_result) return;
  const int huntItem = eventData->HantItemId();
  for (const auto& clear : reply->battle_result->list)
    for (const auto& reward : clear->reward)
      if (reward->id == huntItem) {
        // Returning here limits the report to one per request: three clears that each drop the
        // item still send a single event.
        Util::Ad::Event::Manager::Event_GetBoost(eventData->EventId());
        return;
      }
}

// Brings the dialog up to date after the spent AP and plays. The tap block is lifted last, so the
// buttons cannot be tapped while they still show the old counts.
void QuickClearModalUI::OnResultClosed() {
  SetClearButtonInfo();
  UpdateDropItemHaveCount();
  QuestUI::UpdateHantItemNum();
  if (HasPlayLimit()) challenge->SetActiveDisabledPlusButtonObj();
  SetActiveAdModalButtonUI();
  SetActiveBlockTap(false);
}

void QuickClearModalUI::OnBattlePrepareButton() {
  SePlayer::PlaySE(SeId::Select);
  // Nothing here lifts the block again, since the callback closes this dialog and opens the
  // preparation in its place.
  SetActiveBlockTap(true);
  if (closeEvent_NotAction) closeEvent_NotAction();
}

// The dialog follows the scene's cameras when they change under it.
void QuickClearModalUI::Awake() {
  UIBase::Awake();
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
}

// Takes back the action registered in Initialize, so that the back button does not call into a
// disabled dialog.
void QuickClearModalUI::OnDisable() { BackButtonManager::DelBackAction(closeEvent); }

}  // namespace TAVRO::SceneQuest::UI
