/*
 * Fills and plays the battle's result screen. ResultUI::Initialize hands the reply's data to the
 * parts and then shows the object; the Play steps each run one part's presentation, so the caller
 * awaits them in the order it wants. ResultUI::Skip calls Skip on the parts other than the
 * new-record banner and shows OK. The back key carries a skip and an OK action from the moment the
 * screen is enabled, and the skip action is dropped once the OK object is set. A press of OK
 * leaves the screen through the action given at initialization.
 */
#include "dance_battle/result/result_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "dance_battle/display/sticks/battle_cyalumes_ui.h"
#include "dance_battle/result/result_exp_gauges.h"
#include "dance_battle/result/result_system.h"
#include "data/cards/card_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/teams/team_data_manager.h"
#include "engine/anim/clip_event_call.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(ResultUI)
COMPONENT(ResultStarUI)
COMPONENT(ResultNewRecordUI)
COMPONENT(ResultNewRecordUIAnimation)
COMPONENT(ResultRewardUI)
COMPONENT(ResultRewardBarUI)
CLIP_EVENT(ResultNewRecordUIAnimation, StartTotalCountUpdate)
CLIP_EVENT(ResultNewRecordUIAnimation, EndTotalCountUpdate)

namespace {

using Localize::LocalizeManager;
using Network::ItemType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Seconds between one row and the next, and between two steps of the star total.
constexpr float kRowPause = 0.1f;
// A hunt rate has to be above this to count as a boost; exactly 100 does not.
constexpr float kNoHuntBoostRate = 100;

/// The store's entry of the team after the report.
Shared<Data::TeamData> CurrentTeam(const Shared<Data::TeamData>& previous) {
  if (!previous || !previous->team) return nullptr;
  const int no = previous->team->no;
  // The recommended team is fetched on its own call and not searched for in teamList.
  if (no == Data::TeamDataManager::RecommendedTeamNo)
    return Data::TeamDataManager::saveRecommendedTeam();
  for (const auto& team : Data::TeamDataManager::teamList())
    if (team && team->team && team->team->no == no) return team;
  // No entry with that number is left. Initialize then treats both teams as missing and shows no
  // cards.
  return nullptr;
}

}  // namespace

// Lights the first missionCnt stars, pausing after each, the last one too. With 3 stars and a wait
// of 0.15 they light at 0, 0.15 and 0.3 seconds and the step ends at 0.45. missionCnt must not
// exceed the number of star objects, since at() throws.
Step ResultStarUI::Proc() {
  if (starObjs.empty()) co_return;
  for (int i = 0; i < missionCnt; ++i) {
    SetActive(starObjs.at(i), true);
    SePlayer::PlaySE(SeId::BattleResultStar);
    co_await Seconds(waitTime);
  }
}

// Lights the same stars as Proc without sound or pause. Stars already lit are simply set active
// again, so it can come at any point of Proc.
void ResultStarUI::Skip() {
  if (starObjs.empty()) return;
  for (int i = 0; i < missionCnt; ++i) SetActive(starObjs.at(i), true);
}

void ResultNewRecordUIAnimation::OnDestroy() {
  // The action is bound to the ResultNewRecordUI; once it is cleared, a late clip event finds
  // nothing to call.
  startUpdateEvent = nullptr;
  BehaviourBase::OnDestroy();
}

void ResultNewRecordUI::Init(int stars, int oldStars, int oldTotalStars) {
  starCount = stars;
  oldStarCount = oldStars;
  oldTotalStarCount = oldTotalStars;
  // Bound before Proc can show the banner, so the clip's start event already has its receiver when
  // the animation runs.
  newRecordAnim->SetStartUpdateEvent({this, &ResultNewRecordUI::StartTotalCountUpdate});
  SetTotalStar(oldTotalStarCount);
  SetActive(newRecordAnim->gameObject(), false);
}

void ResultNewRecordUI::SetTotalStar(int totalStar) {
  SetText(numStartTotalText, Format("{0:#,0}", totalStar));
}

Step ResultNewRecordUI::Proc() {
  // Equalling the old best is no record: 2 stars after an old 2 leave the banner hidden.
  if (oldStarCount >= starCount) co_return;
  SetActive(newRecordAnim->gameObject(), true);
  // Waits for the banner's animation only. The count runs as a coroutine of its own and may still
  // be going when this ends.
  co_await While([this] { return IsAnimation(); });
}

void ResultNewRecordUI::StartTotalCountUpdate() {
  // On the result's own host, so that the count goes on when the banner is hidden.
  Result::ResultSystem::StartCoroutineByInstance(TotalCountUpdateProc());
}

// Lights the newly won places at once, then raises the total one by one. With 1 old star, 3 now
// and an old total of 40, effects 1 and 2 light up and the text goes to 41 and 42, each after a
// pause. starCount must not exceed the number of effect objects.
Step ResultNewRecordUI::TotalCountUpdateProc() {
  int gained = starCount - oldStarCount;
  for (int i = 0; i < gained; ++i) SetActive(starEffectObjs.at(oldStarCount + i), true);
  int total = oldTotalStarCount;
  for (; gained >= 1; --gained) {
    co_await Seconds(kRowPause);
    SetTotalStar(++total);
    SePlayer::PlaySE(SeId::NumberCount);
  }
}

void ResultRewardBarUI::Awake() {
  UIBase::Awake();
  SetActive(parentTrans, true);
  SetActive(cardPartsTrans, true);
}

void ResultRewardBarUI::Init(bool isBoost, int cardBoostNum) {
  SetActive(eventBoost, isBoost);
  // A count below 1 hides the card mark and leaves its text as it was; the event mark is decided
  // separately by isBoost.
  const bool cardBoost = cardBoostNum >= 1;
  if (cardBoost)
    SetText(textCardBoost,
            Format(LocalizeManager::Get("BATTLE_RESULT_CARD_BOOST_NUM"), cardBoostNum));
  SetActive(cardBoostObj, cardBoost);
}

void ResultRewardBarUI::PlayRewardAnim() {
  if (!anim) return;
  anim->SetEnabled(true);
  anim->Play();
}

void ResultRewardBarUI::Skip() {
  if (!anim) return;
  const auto state = anim->DefaultState();
  if (!state) return;
  // Play comes first to start the state; moving its time to the end and sampling then applies the
  // last pose at once instead of running the clip.
  anim->Play();
  state->time = state->length();
  anim->Sample();
}

void ResultRewardUI::Start() {
  UIBase::Start();
  SetText(titleText, LocalizeManager::Get("BATTLE_RESULT_REWARD"));
}

void ResultRewardUI::Init(const Rewards& rewards, float huntBoostRate, bool isDropBoost,
                          bool isCoinBoost) {
  if (rewards.empty()) return;
  std::vector<RewardData> items;
  std::vector<RewardData> hunts;
  for (const auto& reward : rewards) {
    // Null entries and items without master data are left out, so SetupRewards can use itemData
    // unchecked.
    if (!reward) continue;
    const auto item = Data::ItemDataManager::Get(reward->id);
    if (!item || !item->MasterData()) continue;
    // Two lists keep the reply's order within each group while putting the hunt items behind
    // everything else.
    auto& into = item->ItemType() == ToInt(ItemType::Hunt) ? hunts : items;
    into.push_back({item, reward->count, reward->special_drop_count});
  }
  SetupRewards(items, huntBoostRate, isDropBoost, isCoinBoost);
  SetupRewards(hunts, huntBoostRate, isDropBoost, isCoinBoost);
}

void ResultRewardUI::AddItemIcon(const RewardData& reward, const Ref<ResultRewardBarUI>& bar,
                                 bool isBoost) {
  const auto icon = Instantiate<Common::Item::ItemSUI>(iconPrefab, bar->ItemParent());
  icon->Init(reward.itemData->ItemId(), reward.count, -1, -1, false, isBoost, -1, "");
  SetActive(icon->gameObject(), true);
}

void ResultRewardUI::SetupRewards(const std::vector<RewardData>& rewards, float huntBoostRate,
                                  bool isDropBoost, bool isCoinBoost) {
  for (const RewardData& reward : rewards) {
    const auto bar = Instantiate<ResultRewardBarUI>(cloneObj->gameObject(), parentTrans);
    if (!bar) continue;
    const bool cardBoosted = reward.cardBoostNum > 0;
    const int type = reward.itemData->ItemType();
    if (type == ToInt(ItemType::CardFragment)) {
      const int itemId = reward.itemData->ItemId();
      if (Data::CardDataManager::GetCardFragmentByItemId(itemId)) {
        const auto parts =
            Instantiate<Common::Card::CardPartsSUI>(cardPartsPrefab, bar->CardPartsParent());
        parts->Init(itemId, nullptr, nullptr, nullptr, reward.count, -1, -1, false,
                    isDropBoost || cardBoosted, {}, false, true);
        parts->SetDetailViewEnabled(true, nullptr);
        SetActive(parts->gameObject(), true);
        bar->Init(isDropBoost, reward.cardBoostNum);
      }
    } else {
      // Each item type has its own source of boost: virtual items follow the coin boost, hunt
      // items the drop boost or the hunt rate, the rest the drop boost. A hunt rate of 150 without
      // a drop boost therefore marks hunt items alone.
      const bool boost = type == ToInt(ItemType::Virtual) ? isCoinBoost
                         : type == ToInt(ItemType::Hunt)
                             ? isDropBoost || huntBoostRate > kNoHuntBoostRate
                             : isDropBoost;
      // The icon is marked for a card boost as well, whereas the bar takes the two apart: its
      // event mark from boost, its card mark from the number.
      AddItemIcon(reward, bar, boost || cardBoosted);
      bar->Init(boost, reward.cardBoostNum);
    }
    SetActive(bar->gameObject(), true);
    // PlayGetReward and Skip both walk this list, so the order of adding is the order of playing.
    rewardBars.push_back(bar);
  }
}

void ResultRewardUI::Skip() {
  for (const auto& bar : rewardBars)
    if (bar) bar->Skip();
}

void ResultUI::Awake() {
  UIBase::Awake();
  // Placed shown in the layout so that it wakes with the scene; hidden until it is filled.
  SetActive(gameObject(), false);
}

void ResultUI::Start() {
  UIBase::Start();
  SetText(okBtnText, LocalizeManager::Get("BATTLE_RESULT_OK_BTN"));
  SetButtonListener(okBtn, {this, &ResultUI::OnClick_OK});
}

void ResultUI::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &ResultUI::OnClick_OK});
  // A separate action from OK's, so that DelSkipAction can remove it alone and leave the back key
  // on OK.
  BackButtonManager::SetBackAction(&Result::ResultSystem::ResultSkip);
}

// Both actions go with the screen, so the back key no longer reaches it while it is hidden. The
// skip action may already have been removed by Skip or SetOKObj.
void ResultUI::OnDisable() {
  UIBase::OnDisable();
  DelSkipAction();
  BackButtonManager::DelBackAction({this, &ResultUI::OnClick_OK});
}

void ResultUI::DelSkipAction() {
  BackButtonManager::DelBackAction(&Result::ResultSystem::ResultSkip);
}

void ResultUI::Initialize(const std::array<User, 2>& userInfo,
                          const Shared<Data::TeamData>& prevTeamData,
                          const std::vector<Result::CardStatusData>& prevCardStatus,
                          const std::vector<Result::CardStatusData>& prevMemoryStatus, int rp,
                          int vipRp, int exp, float huntBoostRate, int missionCnt,
                          const Rewards& rewards, bool isDropBoost, bool isCoinBoost,
                          bool isExpBoost, Action<> onOk) {
  const Shared<Data::TeamData> current = CurrentTeam(prevTeamData);
  if (userInfo[0]) playerUI->Init(userInfo[0], userInfo[1], rp, vipRp, isExpBoost);
  // A team that is missing gives no cards, yet both parts still take their titles.
  const Data::Rows<Data::CharaCardData> noCharas;
  const Data::Rows<Data::MemoryCardData> noMemories;
  // Before and after are compared card by card, so one missing team empties both sides.
  const bool teams = prevTeamData && current;
  characterUI->Init(teams ? prevTeamData->sortedChara() : noCharas,
                    teams ? current->sortedChara() : noCharas, prevCardStatus, exp);
  memoryUI->Init(teams ? prevTeamData->memory() : noMemories,
                 teams ? current->memory() : noMemories, prevMemoryStatus, exp);
  rewardUI->Init(rewards, huntBoostRate, isDropBoost, isCoinBoost);
  starUI->missionCnt = missionCnt;
  const auto& quest = SceneQuest::Option();
  // The old best and old total come from the scene's option, not from the reply.
  newRecordUI->Init(missionCnt, quest.oldStar, quest.oldGetStar);
  onClick_OK = std::move(onOk);
  // Comes last because enabling registers the back actions, and by then onClick_OK and the parts
  // are set.
  SetActive(gameObject(), true);
}

void ResultUI::InitializeUnfilled(Action<> onOk) {
  onClick_OK = std::move(onOk);
  SetActive(gameObject(), true);
}

Step ResultUI::In(Action<> enteredEvt) {
  // Without an animation the step ends at once and enteredEvt is not called; Out treats exitedEvt
  // the same way.
  if (!animInOut) co_return;
  SePlayer::PlaySE(SeId::ShowPopup);
  co_await animInOut->In();
  if (enteredEvt) enteredEvt();
}

Step ResultUI::Out(Action<> exitedEvt) {
  if (!animInOut) co_return;
  SePlayer::PlaySE(SeId::ShowPopup);
  co_await animInOut->Out();
  if (exitedEvt) exitedEvt();
}

Step ResultUI::PlayMissionAnimation() { co_await starUI->Proc(); }

Step ResultUI::PlayNewRecordAnimation() { co_await newRecordUI->Proc(); }

Step ResultUI::PlayPlayerExpUp() { co_await playerUI->PlayRpGaugeProcess(); }

Step ResultUI::PlayCardExpUp() {
  for (const auto* part : {&characterUI, &memoryUI})
    for (const auto& bar : (*part)->CardBars()) {
      // Starts the gauge without waiting for it, so the rows overlap, characters first and
      // memories after them.
      bar->PlayExpGaugeProgress();
      co_await Seconds(kRowPause);
    }
  // Holds the step until both parts report their gauges done, however long the last row takes.
  co_await Until(
      [this] { return characterUI->IsExpProcFinished() && memoryUI->IsExpProcFinished(); });
}

Step ResultUI::PlayGetReward() {
  for (const auto& bar : rewardUI->RewardBars()) {
    bar->PlayRewardAnim();
    SePlayer::PlaySE(SeId::BattleResultReward);
    // The step ends one pause after the last bar has started, not when its animation is over.
    co_await Seconds(kRowPause);
  }
}

void ResultUI::Skip() {
  starUI->Skip();
  playerUI->Skip();
  characterUI->Skip();
  memoryUI->Skip();
  rewardUI->Skip();
  // Once skipped, the back key must not skip again but act as OK.
  DelSkipAction();
  SetActive(okObj, true);
}

void ResultUI::SetOKObj(bool active) {
  // Happens for false as well: hiding OK through this call also ends the chance to skip.
  DelSkipAction();
  SetActive(okObj, active);
}

// Shared by the button and the back key. The sound plays even when no action is set.
void ResultUI::OnClick_OK() {
  SePlayer::PlaySE(SeId::DecideBig);
  if (onClick_OK) onClick_OK();
}

Ref<BattleTouchOccurredUI> ResultUI::CreateMeetingOccured() {
  // Returns null when the layout lacks the parent or the prefab, so callers have to check the
  // result.
  if (!touchOccuredObj || !touchOccurredPrefab) return nullptr;
  const auto banner = Instantiate<BattleTouchOccurredUI>(touchOccurredPrefab, touchOccuredObj);
  if (banner) SetActive(banner->gameObject(), true);
  return banner;
}

}  // namespace TAVRO::SceneBattle::UI
