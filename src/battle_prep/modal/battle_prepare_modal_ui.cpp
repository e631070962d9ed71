/*
 * Builds the battle preparation dialog for one part and switches it between its two pages.
 * Initialize reads the part's master records, turns them into the fixed stage facts, derives the
 * recommended and enemy teams from those, and then wires the views, so its order of calls is a
 * chain of dependencies. Data for the recommendation passes through the battle context shared in
 * TeamDataManager, while the rest is kept in the dialog's own fields. Afterwards control comes
 * from button listeners: OpenPage2 and PrevMenu turn the page, move currentState and swap the
 * quest header's back buttons together. OnDisable and OnDestroy take back what was registered
 * outside the dialog.
 */
#include "battle_prep/modal/battle_prepare_modal_ui.h"

#include "battle_prep/adverts/ad_modal_button_control_ui.h"
#include "battle_prep/support/support_item_ui.h"
#include "battle_prep/units/all_unit_scroll_view_controller.h"
#include "battle_prep/units/unit_page_manager_ui.h"
#include "battle_prep/widgets/drop_item_ui.h"
#include "battle_prep/widgets/header_back_key.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/text/text_button.h"
#include "data/events/event_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "data/teams/team_data_manager.h"
#include "net/master/battle_stage_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"
#include "quest/entry.h"
#include "quest/map/coma_data_manager.h"
#include "quest/ui/battle_result_star_ui.h"
#include "quest/ui/quest_ui.h"
#include "rhythm_game/music_score_util.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::BattlePrepareModalUI)

using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Data::TeamDataManager;
using MasterPartType = Network::Response::MasterQuest::PartType;
using RhythmGame::MusicScoreUtil;

namespace {

// Compared with the type of the event record in CreateRecommendedData; a match hands that event's
// character to the recommendation.
constexpr int kCharacterBirthDayEventType = 2;

// Written on both quick-clear buttons as it stands, not looked up as a localization key.
constexpr const char* kQuickClearLabel = "Clear";

// A key without a translation leaves the text the view already has, so a label is never blanked by
// a missing entry.
void SetKeyText(const Ref<Text>& text, std::string_view key) {
  std::string value = Localize::LocalizeManager::Get(key);
  if (!value.empty()) UIBase::SetText(text, std::move(value));
}

/// The label of a text button; an empty one keeps the label it has.
void SetButtonLabel(const Ref<ButtonExtention>& button, std::string label) {
  // A missing button, or one that carries no TextButton, is passed over.
  if (const auto textButton = button ? button->GetComponent<::UI::TextButton>() : nullptr)
    textButton->SetText(std::move(label));
}

}  // namespace

// Callers read a number out of each found object's name, so the container itself must not be among
// the results. A null container gives an empty list.
template <class T>
std::vector<Ref<T>> BattlePrepareModalUI::GetComponentsInChildrenWithoutSelf(
    const Ref<Transform>& object) {
  if (!object) return {};
  std::vector<Ref<T>> found = object->gameObject()->GetComponentsInChildren<T>(true);
  // The search starts at the container's own object, so a T sitting on it is found too and is
  // dropped here by comparing game objects.
  std::erase_if(found,
                [&](const Ref<T>& each) { return each->gameObject() == object->gameObject(); });
  return found;
}

// Starts out unseen. Initialize shows backGround again as its very last act, after the awaited
// step, so a half-filled dialog does not appear.
void BattlePrepareModalUI::Awake() {
  SetActive(backGround, false);
  for (const auto& group : allCanvasGroup)
    if (group) group->alpha = 0;
}

// The steps depend on each other: records first, then comaFixedInfo, then the two teams, then the
// views that read all of these. Moving a view step ahead of the data it reads would show the
// values of an earlier part or none.
Step BattlePrepareModalUI::Initialize(int partID, Action<> OnStartButtonEvent) {
  isNowStartPart = false;
  // Set before anything else is read, because QuestPartInfo, the play counters and the advert
  // button all work from this id.
  currentPartID = partID;
  // When the stored start of play lies on an earlier day, the play count is reset here, ahead of
  // Initialize_RightUI, which sets up the counters.
  if (const auto progress = QuestClearDataManager::GetPartClearInfo(partID);
      progress && SceneOption::IsNextDayFromDate(Option().partPlayStartTime))
    progress->ResetPlayCount();
  masterMode = MasterQuestDataManager::GetMode(partID);
  // These stay in force when the part has no mode record: a rate of 0 and no VIP skip.
  battleCutRate = 0;
  bVipSkip = false;
  if (masterMode) {
    const auto vipRelease =
        Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::Vip2Release);
    // All four must hold: a release date is set, it has passed, the user is VIP and the VIP rate
    // is above 0. With a VIP rate of 5 and a plain rate of 3, such a user gets 5; with a VIP rate
    // of 0 everyone gets 3.
    bVipSkip = vipRelease && App::GameTimer::Now() >= *vipRelease &&
               Data::UserManager::IsVipUser() && masterMode->vip_battle_cut_rate > 0;
    battleCutRate = bVipSkip ? masterMode->vip_battle_cut_rate : masterMode->battle_cut_rate;
  }
  Option().isEditedRecommendTeam = false;
  eventData = Data::EventDataManager::GetByQuestCode(Coma::ComaDataManager::QuestCode());
  masterBattle = Data::BattleStageDataManager::Get(partID);
  // Score and music hang on the battle record: a missing link makes the following ones null, and
  // Difficulty then answers 1.
  masterMusicScore = masterBattle
                         ? Network::ResponseCache::GetMasterMusicScore(masterBattle->music_score_id)
                         : nullptr;
  masterMusic = masterMusicScore
                    ? Network::ResponseCache::GetMasterMusic(masterMusicScore->music_id)
                    : nullptr;
  SetComaFixedInfo(partID);
  CreateRecommendedData();
  CreateEnemyTeamData();
  Initialize_LeftUI();
  Initialize_RightUI(std::move(OnStartButtonEvent));
  InitializeAddViews();
  Quest::QuestUI::InitAllSetCyalumesInfo();
  // Awaited so that the stage and team views are filled before the background is shown.
  co_await SetBattlePrepareInfo();
  SetActive(backGround, true);
}

// A missing score, or a type outside Normal to VeryHard, counts as 1, so callers always get a
// usable number.
int BattlePrepareModalUI::Difficulty() const {
  if (!masterMusicScore) return 1;
  const int type = masterMusicScore->difficulty_type;
  const bool defined = type >= ToInt(MusicScoreUtil::DifficultyType::Normal) &&
                       type <= ToInt(MusicScoreUtil::DifficultyType::VeryHard);
  return defined ? type : 1;
}

Shared<BattlePrepareModalUI::ProgressPart> BattlePrepareModalUI::QuestPartInfo() const {
  return QuestClearDataManager::GetNowModeClearInfo(currentPartID);
}

// Needs masterBattle to be loaded already. If the battle or the part record is missing,
// comaFixedInfo keeps what it held.
void BattlePrepareModalUI::SetComaFixedInfo(int partID) {
  const auto mode = MasterQuestDataManager::GetMode(partID);
  const auto part = mode ? mode->Get(partID) : nullptr;
  if (!masterBattle || !part) return;
  comaFixedInfo.stageID = partID;
  comaFixedInfo.stageName = part->part_name;
  comaFixedInfo.comaType = static_cast<MasterPartType>(part->part_type);
  // Emptied first because the loop appends; a second Initialize would otherwise add its sins to
  // those of the earlier part.
  comaFixedInfo.requireTypeList.clear();
  for (const auto& sin : masterBattle->sins_list->list)
    comaFixedInfo.requireTypeList.push_back(sin->sin);
  comaFixedInfo.requireAP = masterBattle->cost_ap;
  // Both records must agree: the battle's flag is 1 and the part's type is BATTLE_BOSS. A flagged
  // battle in a part of another type is not treated as a boss.
  comaFixedInfo.isBoss =
      masterBattle->is_boss == 1 && comaFixedInfo.comaType == MasterPartType::BATTLE_BOSS;
  comaFixedInfo.battleType = mode->battle_type;
}

// Fills the shared battle context, has TeamDataManager work out the recommendation from it, and
// keeps a copy of the cards. The context must be complete before GetRecommended is called.
void BattlePrepareModalUI::CreateRecommendedData() {
  Data::BattleContext& battle = TeamDataManager::battle();
  battle.isBossAverage = comaFixedInfo.isBoss;
  const auto& sins = comaFixedInfo.requireTypeList;
  if (!sins.empty()) battle.mainSin = sins.front();
  // The first sin is the main one and the rest are subordinate: {3, 1, 4} gives main 3 and sub {1,
  // 4}. The empty case is split off because begin() + 1 would step past the end of an empty list.
  battle.subSin =
      sins.empty() ? std::vector<int>{} : std::vector<int>(sins.begin() + 1, sins.end());
  battle.battleType = comaFixedInfo.battleType;
  // 0 means no birthday character and is what the recommendation receives outside such an event.
  birthDayCharaID = 0;
  const auto eventMaster = eventData ? eventData->MasterData() : nullptr;
  if (eventMaster && eventMaster->type == kCharacterBirthDayEventType) {
    isCharaBirthDayEvent = true;
    birthDayCharaID = eventMaster->character_id;
  }
  TeamDataManager::GetRecommended(birthDayCharaID);
  const Shared<Data::TeamData>& saved = TeamDataManager::saveRecommendedTeam();
  recommendedTeamData_origin = nullptr;
  if (!saved || !saved->team) return;
  // Each slot record is duplicated rather than shared, so later changes to the saved team's slots
  // do not reach this first version.
  auto copy = MakeShared<Network::Response::Team::List>();
  copy->no = 0;
  for (const auto& slot : saved->team->chara_id_list)
    copy->chara_id_list.Add(MakeShared<Network::Response::Team::List::CharaIdList>(*slot));
  for (const auto& slot : saved->team->memory_id_list)
    copy->memory_id_list.Add(MakeShared<Network::Response::Team::List::MemoryIdList>(*slot));
  recommendedTeamData_origin = copy;
}

// Without character cards in the stage no enemy team is made, and InitializeAddViews shows a
// recommended power of 0 if none exists.
void BattlePrepareModalUI::CreateEnemyTeamData() {
  if (!masterBattle || !masterBattle->chara_id_list || masterBattle->chara_id_list->list.empty())
    return;
  using Slots = Network::Response::MasterBattleStage::List::CharaIdList;
  // Three places each, by position: a place the stage leaves out is empty (card 0).
  const auto copySlots = [](const Shared<Slots>& from) {
    auto slots = MakeShared<Slots>();
    for (int i = 0; i < Data::TeamData::kSlotCount; ++i) {
      const bool given = from && i < from->list.size() && from->list[i];
      // Given slots are copies, so the enemy team can be altered without touching the master
      // battle record.
      slots->list.Add(given ? MakeShared<Slots::List>(*from->list[i]) : MakeShared<Slots::List>());
    }
    return slots;
  };
  enemyTeamData = MakeShared<Data::TeamData>();
  enemyTeamData->Set(copySlots(masterBattle->chara_id_list),
                     copySlots(masterBattle->memory_id_list));
  enemyTeamData->isPlayer = false;
  // Starts from 0 on each run, then sums the team's parameters: 1200, 800 and 500 give 2500, shown
  // as "2,500".
  unitTotalPowerValue_Enemy = 0;
  for (const int power : enemyTeamData->param()) unitTotalPowerValue_Enemy += power;
  SetText(requireParamValue, Format("{0:#,0}", unitTotalPowerValue_Enemy));
}

void BattlePrepareModalUI::Initialize_LeftUI() {
  // The lists are emptied because the dialog can be initialized again, and icons of an earlier run
  // would otherwise remain.
  missionClearList.clear();
  rivalSkillIconList.clear();
  normalDropItemList.clear();
  specialDropItemList.clear();
  // Star01 is mission 1.
  for (const auto& star : GetComponentsInChildrenWithoutSelf<BattleResultStarUI>(missionClearInfo))
    if (const auto key = ParseInt(Replace(star->gameObject()->name, "Star0", "")))
      missionClearList[*key] = star;
  SetActive(boss_Mark, false);
  // The number in the object's name becomes the key: "Icon_3" is stored under 3. A name that
  // leaves no number is skipped.
  for (const auto& icon : GetComponentsInChildrenWithoutSelf<RawImage>(rivalSkillObjects))
    if (const auto key = ParseInt(Replace(icon->gameObject()->name, "Icon_", "")))
      rivalSkillIconList[*key] = icon;
  SetButtonListener(rivalSkillInfoModalButton, {this, [this] { OnSkillInfoButton(false); }});
  SetKeyText(dropItemText, "QUEST_BATTLE_PREPARE_MODAL_REWARD_TITLE");
  for (const auto& text : buttonStartTexts)
    SetKeyText(text, "QUEST_BATTLE_PREPARE_MODAL_STARTBUTTON");
  for (const auto& button : {buttonSkip, buttonSkipVip})
    SetButtonLabel(button, Localize::LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_SKIPBUTTON"));
}

void BattlePrepareModalUI::Initialize_RightUI(Action<> OnStartButtonEvent) {
  onStartButton = std::move(OnStartButtonEvent);
  if (scrollViewController) {
    // The tab of the team last used is chosen before the views are set up.
    scrollViewController->CurrentViewTab(Option().useTeamNo);
    scrollViewController->InitializeAllView({this, &BattlePrepareModalUI::SetUnitCharaSupportIcon});
  }
  // The buttons' own listeners are replaced, so a tap makes no sound of its own.
  for (const auto& button : buttonStartBattles)
    SetButtonListener(button, {this, [this] {
                                 // Runs ahead of the start itself; an unset callback is allowed.
                                 if (onStartButton) onStartButton();
                                 OnBattleStartButton();
                               }});
  SetButtonListener(buttonSkip, {this, &BattlePrepareModalUI::OnBattleCutButton});
  SetButtonListener(buttonSkipVip, {this, &BattlePrepareModalUI::OnBattleCutButton});
  using Coma::ComaDataManager;
  const std::string questCode = ComaDataManager::QuestCode();
  const auto mapType = ComaDataManager::MapTypeInfo();
  const auto mode =
      MasterQuestDataManager::GetMode(questCode, ComaDataManager::ChapterNum(), ToInt(mapType));
  const bool isSecretMap = mapType == Network::Response::MasterQuest::MapType::SECRET;
  // Plays are counted only where the mode has a limit, and in quest "001" only on the secret map.
  // With a limit of 3, "001" on a normal map is not counted, "001" on the secret map is, and any
  // other quest is on every map.
  isRequireCheckPlayCount = mode && mode->limit_count > 0 && (questCode != "001" || isSecretMap);
  for (const auto& counter : hardMapChallangeUIList) {
    SetActive(counter, isRequireCheckPlayCount);
    // Past this line mode cannot be null, since the flag is true only when a mode was found; the
    // use of limit_count below relies on that.
    if (!isRequireCheckPlayCount || !counter) continue;
    counter->Initialize(currentPartID, mode->limit_count,
                        {this, [this] { SetActiveAdModalButtonUI(); }},
                        {this, [this] { SetActiveBlockTap(false); }}, false,
                        {this, [this] { SetActiveBlockTap(true); }});
  }
  SetKeyText(title_UnitTotalPower, "QUEST_BATTLE_PREPARE_MODAL_TOTALPOWER_TITLE");
  SetKeyText(title_Chara, "QUEST_BATTLE_PREPARE_MODAL_CHARACARD_TITLE");
  SetKeyText(title_memory, "QUEST_BATTLE_PREPARE_MODAL_MEMORYCARD_TITLE");
  SetKeyText(unitSettingsButtonText, "QUEST_BATTLE_PREPARE_MODAL_TEAMING");
  // No prediction stands until the team's power has been compared, so all four marks start hidden.
  for (const auto& mark : {lose_Mark, normal_Mark, win_Mark, goWin2Mark}) SetActive(mark, false);
  if (unitPageManagerUI) unitPageManagerUI->Initialize(TeamDataManager::maxTeamNum() + 1, 0, true);
  // Has to follow the counter loop: it reads the first counter's maximum and
  // isRequireCheckPlayCount.
  InitAdModalButtonUI();
  SetButtonListener(right_UnitChangeButton, {this, [this] { ChangeWindow(1); }});
  SetButtonListener(left_UnitChangeButton, {this, [this] { ChangeWindow(-1); }});
  // NONE with -1 opens the editor without a card chosen.
  SetButtonListener(unitSettingsButton,
                    {this, [this] { OnUnitSettingsButton(TeamEditCardType::NONE, -1); }});
  SetButtonListener(unitSkillInfoModalButton, {this, [this] { OnSkillInfoButton(true); }});
}

// The limit passed on is that of the first counter, or 0 when the list is empty or its first entry
// is unset.
void BattlePrepareModalUI::InitAdModalButtonUI() {
  if (!adModalButtonUI) return;
  const int maxChallengeNum = hardMapChallangeUIList.empty() || !hardMapChallangeUIList.front()
                                  ? 0
                                  : hardMapChallangeUIList.front()->MaxChallengeNum();
  adModalButtonUI->Initialize(AdRequireType::BattleCount, nullptr,
                              {this,
                               [this] {
                                 // Every counter is restored, not just the first, so that all of
                                 // them show the same remaining plays.
                                 for (const auto& counter : hardMapChallangeUIList)
                                   if (counter) counter->RecovertHaveChallengeNum(true);
                               }},
                              currentPartID, maxChallengeNum,
                              {this, [this] { SetActiveBlockTap(true); }}, false,
                              isRequireCheckPlayCount);
  SetActiveAdModalButtonUI();
}

// On a map that does not limit plays this returns at once, so it is harmless to call from any
// listener.
void BattlePrepareModalUI::SetActiveAdModalButtonUI() {
  if (!isRequireCheckPlayCount || !adModalButtonUI) return;
  adModalButtonUI->SetActiveAllObj();
  adModalButtonUI->ShowChosenGroup();
}

void BattlePrepareModalUI::InitializeAddViews() {
  currentState = State::Page1;
  SetQuickClearLayout();
  for (const auto& button : buttonNextPages)
    SetButtonListener(button, {this, &BattlePrepareModalUI::OpenPage2});
  for (const auto& text : buttonNextPageTexts)
    SetKeyText(text, "QUEST_BATTLE_PREPARE_MODAL_NEXT_BUTTON");
  SetButtonListener(buttonBg, {this, &BattlePrepareModalUI::OnBackGroundButton});
  // The option button does nothing here: whatever its template wired to it is dropped.
  SetButtonListener(buttonOption, {this, [] {}});
  // A part without a mode record counts as not normal and gets the hard layout.
  const bool isNormalMap =
      masterMode && masterMode->mode_type == ToInt(Network::Response::MasterQuest::MapType::NORMAL);
  SetActive(rootApLayoutNormal, isNormalMap);
  SetActive(rootApLayoutHard, !isNormalMap);
  const int recommended = enemyTeamData ? enemyTeamData->TotalPowers() : 0;
  SetText(textRequireParamValue,
          Format(Localize::LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_RECOMMENDED_POWER"),
                 recommended));
  SetExpectedRank();
  SetMusicInfo();
  InitSupportItems();
  SetScoreForRankS();
  CreateRewardIcons();
  SetQuickClearLayout();
}

// Two stars or more bring the layout with the quick-clear buttons; one star, or no progress
// record, brings the one with only the prepare button. Exactly one of the two layouts is active
// afterwards.
void BattlePrepareModalUI::SetQuickClearLayout() {
  constexpr int kQuickClearStars = 2;
  const auto progress = QuestPartInfo();
  const bool full = progress && progress->star >= kQuickClearStars;
  SetActive(rootButtonLayoutPage1PrepareOnly, !full);
  SetActive(rootButtonLayoutPage1Full, full);
  for (const auto& button : {buttonQuickOnce, buttonQuickThree})
    SetButtonLabel(button, kQuickClearLabel);
  // The check is a Step, so the listener has to start it as a coroutine; the same check serves
  // both buttons with a count of 1 or 3.
  SetButtonListener(
      buttonQuickOnce,
      {this, [this] { StartCoroutine(CheckQuickClearBattleAsync(QuickClearOnceNumber)); }});
  SetButtonListener(
      buttonQuickThree,
      {this, [this] { StartCoroutine(CheckQuickClearBattleAsync(QuickClearThreeNumber)); }});
}

// The position in supportItemUIList is also cast to the item's type, so the order of the views
// must match SupportItemType. Views past the three slots are hidden: a fourth, at index 3, is
// switched off and never initialized.
void BattlePrepareModalUI::InitSupportItems() {
  for (int slot = 0; slot < static_cast<int>(supportItemUIList.size()); ++slot) {
    const Ref<SupportItemUI>& item = supportItemUIList[slot];
    const bool shown = slot < static_cast<int>(SupportItemIDs.size());
    SetActive(item, shown);
    if (!shown || !item) continue;
    item->Initialize(static_cast<SupportItemUI::SupportItemType>(slot),
                     {this, [this, slot](SupportItemUI::Result result) {
                        // slot is captured by value, so each callback keeps its own index after
                        // the loop has moved on.
                        OnSupportItemResult(slot, ToInt(result.result), result.isUsedItem);
                      }});
  }
}

// Only a changed use flag on the PowerUp item goes further, as the other items and results do not
// alter the team's power shown here.
void BattlePrepareModalUI::OnSupportItemResult(int slot, int result, bool isUsedItem) {
  const Ref<SupportItemUI>& item = supportItemUIList.at(slot);
  if (result != ToInt(SupportItemUI::ResultType::ChangedUseFlg) ||
      item->TargetItemType != SupportItemUI::SupportItemType::PowerUp)
    return;
  // The object is activated before Play, because an animation on an inactive object does not run.
  SetActive(animationItemBoost, isUsedItem);
  if (isUsedItem && animationItemBoost)
    if (const auto anim = animationItemBoost->GetComponent<Animation>()) anim->Play();
  // Runs for switching the item off as well as on, so that the total and the prediction follow
  // both ways.
  UpdateTotalParamAndLoseMark();
}

Step BattlePrepareModalUI::SetBattlePrepareInfo() {
  co_await SetStageInfo();
  SetMyUnitInfo();
}

// Page 2 is reached by the page-1 buttons and by the tutorials, which must show its start button.
void BattlePrepareModalUI::OpenPage2() {
  // The animation also opens page 2 to taps, see PlayAnimation.
  PlayAnimation(AnimationType::BattlePrepareModal_01_02);
  currentState = State::Page2;
  // The quest header's own back button turns back to page 1.
  QuestUI::SetActiveUI(QuestUINumber::BACK_APP, false);
  QuestUI::SetActiveUI(QuestUINumber::BACK_SCREEN, true);
  QuestUI::SetOnBackButton(HeaderBackKey(), {this, [this] { PrevMenu(); }});
}

// Derived from the dialog's own object, so OpenPage2 and OnDestroy arrive at the same key and the
// action set by one is found by the other.
int BattlePrepareModalUI::HeaderBackKey() const { return HeaderBackKeyOf(gameObject()); }

// True tells the caller that there is no page to go back to and the dialog itself may close. Here
// the header action stays registered and only its button is hidden; OnDestroy removes it.
bool BattlePrepareModalUI::PrevMenu() {
  if (currentState == State::Page1) return true;
  PlayAnimation(AnimationType::BattlePrepareModal_02_01);
  currentState = State::Page1;
  QuestUI::SetActiveUI(QuestUINumber::BACK_APP, true);
  QuestUI::SetActiveUI(QuestUINumber::BACK_SCREEN, false);
  return false;
}

// A tap beside the dialog closes it from page 1 only; on page 2 it is ignored.
void BattlePrepareModalUI::OnBackGroundButton() {
  if (currentState == State::Page1) BattlePrepareModalSetting::CloseBattlePrepareModal();
}

void BattlePrepareModalUI::SetActiveBlockTap(bool active) { SetActive(blockTap, active); }

void BattlePrepareModalUI::PlayAnimation(AnimationType type) {
  // The clip is looked up by the enumerator's name, so renaming an AnimationType value without its
  // clip breaks the playback.
  if (animation) animation->Play(EnumName(type));
  const auto page2 = static_cast<size_t>(CanvasGroupIndex::Page2);
  // Page2 is index 2, so a list of fewer than three groups ends here with the animation already
  // started.
  if (allCanvasGroup.size() <= page2 || !allCanvasGroup[page2]) return;
  // Page 2 takes taps only while it is the page shown.
  const Ref<CanvasGroup>& group = allCanvasGroup[page2];
  if (type == AnimationType::BattlePrepareModal_01_02)
    group->blocksRaycasts = group->interactable = true;
  // Opening and returning both land on page 1, where an invisible page 2 must not catch taps. The
  // closing animation leaves the flags as they are.
  if (type == AnimationType::BattlePrepareModal_01_In ||
      type == AnimationType::BattlePrepareModal_02_01)
    group->blocksRaycasts = group->interactable = false;
}

bool BattlePrepareModalUI::IsPlayingAnimation() const {
  return animation && animation->isPlaying();
}

void BattlePrepareModalUI::UpdateDropItemHaveNum() {
  for (const auto* list : {&normalDropItemList, &specialDropItemList})
    for (const auto& item : *list)
      if (item) item->UpdateParam();
}

Step BattlePrepareModalUI::LoadAndCacheCyalumeTexture() {
  if (scrollViewController) co_await scrollViewController->LoadAndCacheCyalumeTexture();
}

void BattlePrepareModalUI::GetCyalumeTex(Ref<Texture>& tex, const std::string& itemCode) {
  if (scrollViewController) scrollViewController->GetCyalumeTex(tex, itemCode);
}

// The team comes from the scroll view's static record, not from a field of this dialog.
Shared<Data::TeamData> BattlePrepareModalUI::GetNowTeamData() {
  return UnitScrollViewControlUI::GetNowTeamData();
}

// A hidden dialog must not answer the back key. The action is identified by its owner and method
// together, so this pair has to match the one that was registered.
void BattlePrepareModalUI::OnDisable() {
  BackButtonManager::DelBackAction(
      {BattlePrepareModalSetting::Instance().get(), &BattlePrepareModalSetting::CloseFromBackKey});
}

void BattlePrepareModalUI::OnDestroy() {
  UIBase::OnDestroy();
  // A dialog removed by a scene change from page 2 leaves no back action in the header.
  QuestUI::RemoveOnBackButton(HeaderBackKey());
  ForgetBattleScene();
}

}  // namespace TAVRO::SceneQuest::UI
