// The battle preparation dialog's way out into a battle: the start and the quick clear.
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/quick_clear/quick_clear_result_modal_setting.h"
#include "battle_prep/support/support_item_ui.h"
#include "battle_prep/units/all_unit_scroll_view_controller.h"
#include "content/localize/localize_manager.h"
#include "core/fade/fade_manager.h"
#include "core/input/event_system_instance.h"
#include "dance_battle/entry.h"
#include "data/items/item_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/user_manager.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/api_manager.h"
#include "quest/entry.h"
#include "quest/map/coma_data_manager.h"
#include "quest/ui/quest_ui.h"
#include "rhythm_game/rhythm_game_option.h"
#include "scenario/manager.h"
#include "shop/entry.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI {

using Data::QuestClearDataManager;
using Data::TeamDataManager;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kAfterFadeSeconds = 0.5f;
constexpr const char* kRhythmGameScene = "SceneRhythmGame";

}  // namespace

// Reading the rhythm game's layout, some 30 ms, was the largest single wait between the start
// and the battle's first frame.
void BattlePrepareModalUI::PrepareBattleScene() {
  if (!masterMusicScore || !masterMusic) return;
  if (!Data::MasterQuestDataManager::GetPartScenario(comaFixedInfo.stageID).empty()) return;
  Scenes::Prepare(kRhythmGameScene);
}

// A dialog closed without a start does not keep the battle's layout, and its pictures, on the map.
void BattlePrepareModalUI::ForgetBattleScene() {
  if (!isNowStartPart) Scenes::ForgetPrepared(kRhythmGameScene);
}

void BattlePrepareModalUI::OnBattleStartButton() {
  if (isNowStartPart) return;
  isNowStartPart = true;
  SetActiveBlockTap(true);
  StartCoroutine(CheckCanStartBattle(false));
}

void BattlePrepareModalUI::OnBattleCutButton() {
  if (predictionType != PredictionType::Win2 || isNowStartPart) return;
  isNowStartPart = true;
  SetActiveBlockTap(true);
  StartCoroutine(CheckCanStartBattle(true));
}

// Every start is allowed here; what the player's AP pays for is the server's to decide.
Step BattlePrepareModalUI::IsClearPartStartRequire(Action<bool> onFinish) {
  onFinish(true);
  co_return;
}

Step BattlePrepareModalUI::CheckCanStartBattle(bool bBattleCut) {
  bool canStart = false;
  co_await IsClearPartStartRequire({this, [&canStart](bool answer) { canStart = answer; }});
  if (!canStart) {
    EndStart();
    co_return;
  }
  StartCoroutine(BootBattle(bBattleCut));
}

void BattlePrepareModalUI::EndStart() {
  SetActiveBlockTap(false);
  isNowStartPart = false;
}

namespace {

/// A part with an opening story is fought as the dance battle. Its stage is loaded before the start
/// is sent: a damaged one would take the AP for a battle that cannot be set up, and the part's save
/// would resume into the same failing stage.
std::optional<std::string> DanceStageDamage(int partId) {
  if (Data::MasterQuestDataManager::GetPartScenario(partId).empty()) return std::nullopt;
  return SceneBattle::PrepareStage(partId);
}

void ShowStageDamageDialog(const std::string& damage) {
  using Localize::LocalizeManager;
  Modal::ModalManager::Open1ButtonM(
      LocalizeManager::Get("BATTLE_ERROR_TITLE"),
      Format(LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_STAGE_DAMAGED"), damage),
      LocalizeManager::Get("BATTLE_ERROR_BTN"), {kNoOwner, [] {}});
}

}  // namespace

void BattlePrepareModalUI::ShowNoMusicDialog() {
  using Localize::LocalizeManager;
  Modal::ModalManager::Open1Button(Modal::Size::S, LocalizeManager::Get("BATTLE_ERROR_TITLE"),
                                   LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_NO_MUSIC"),
                                   LocalizeManager::Get("BATTLE_ERROR_BTN"), {this, [] {}});
}

// `bBattleCut` is not passed on: a battle started from this dialog is always played.
Step BattlePrepareModalUI::BootBattle(bool /*bBattleCut*/) {
  // A stage whose chart or music the master data lacks has nothing to play: building the launch
  // record after the server calls would throw, leaving UI input off and the tap blocker up for
  // good.
  if (!masterMusicScore || !masterMusic) {
    EventSystemInstance::SetEnabled(true);
    EndStart();
    ShowNoMusicDialog();
    co_return;
  }
  if (const auto damage = DanceStageDamage(comaFixedInfo.stageID)) {
    EventSystemInstance::SetEnabled(true);
    EndStart();
    ShowStageDamageDialog(*damage);
    co_return;
  }
  EventSystemInstance::SetEnabled(false);
  Option().SavePlayBattleInfo(comaFixedInfo.stageID, comaFixedInfo.isBoss);
  QuestClearDataManager::CacheNotOpenPartIDs(comaFixedInfo.stageID);
  const bool started = co_await BootAPI(false);
  // A refused start leaves the dialog as it was: its failure has been shown already, and going
  // on would play a battle that the server has not started and whose result it would refuse.
  if (!started) {
    EventSystemInstance::SetEnabled(true);
    EndStart();
    co_return;
  }
  RhythmGame::RhythmGameOption::Option launch;
  for (const auto& sin : masterBattle->sins_list->list) launch.attributes.Add(sin->sin);
  launch.musicScoreId = masterMusicScore->music_score_id;
  launch.musicScore = masterMusicScore;
  launch.part = masterMode ? masterMode->Get(masterBattle->id) : nullptr;
  launch.stageType = std::max(0, masterMusic->battle_stage_type - 1);
  launch.battleStage = masterBattle;
  const Shared<Data::TeamData> team = GetNowTeamData();
  launch.team = team ? team->team : nullptr;
  RhythmGame::RhythmGameOption::SetOption(std::move(launch));

  // A fade that does not start (no fade here, or one already running) is not waited for.
  bool faded = false;
  if (FadeManager::FadeOut(kFadeSeconds, {this, [&faded] { faded = true; }}))
    while (!faded) co_await NextFrame();
  co_await Seconds(kAfterFadeSeconds);

  const auto scenarios = Data::MasterQuestDataManager::GetPartScenario(comaFixedInfo.stageID);
  if (scenarios.empty() || !scenarios[0]) {
    Option().isNowAdvBattle = false;
    Option().toLoadScene = SceneOption::ToLoadScene::Battle;
    co_await Scenes::Load(kRhythmGameScene);
    FadeManager::FadeIn(0);
    isNowStartPart = false;
    co_return;
  }
  Option().isNowAdvBattle = true;
  Option().toLoadScene = SceneOption::ToLoadScene::Adv_Battle;
  if (!Adv::Manager::PlayFromQuest(scenarios[0]->id, SceneId::SceneQuest)) {
    // Without its scenario the part cannot go on. Left set, the flag would make the quest map's
    // next boot start the dance battle of a story never played; left up, the tap blocker would
    // keep every tap from the dialog given back.
    Option().isNowAdvBattle = false;
    EventSystemInstance::SetEnabled(true);
    SetActiveBlockTap(false);
  }
  FadeManager::FadeIn(0);
  isNowStartPart = false;
}

StepOf<bool> BattlePrepareModalUI::BootAPI(bool bBattleCut) {
  const bool isBattle =
      comaFixedInfo.comaType == Network::Response::MasterQuest::PartType::BATTLE_NORMAL;
  co_await ApiManager::QuestStartPart(comaFixedInfo.stageID, 0, 0, true, false, isBattle);
  if (ApiManager::LastQuestStartStatus() != Network::Status::Success) co_return false;
  std::vector<Network::Api::QuestStartBattle::Item> items;
  for (const auto& slot : supportItemUIList) {
    if (!slot || !slot->SelectedUseItem) continue;
    Network::Api::QuestStartBattle::Item item;
    item.item_id = slot->TargetItemID;
    item.count = 1;
    items.push_back(item);
  }
  int tutorialType = 0;
  int tutorialStep = 0;
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::TeamEdit1)) {
    tutorialType = ToInt(TutorialType::Prologue);
    tutorialStep = ToInt(TutorialStep::Battle);
  } else if (TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::TeamEdit2)) {
    tutorialType = ToInt(TutorialType::Quest);
    tutorialStep = ToInt(TutorialStep::End);
  }
  const int useTeamNo = TeamDataManager::battle().useTeamNo;
  ApiManager::Teams teams;
  const auto& recommended = TeamDataManager::saveRecommendedTeam();
  if (masterBattle && useTeamNo == 0 && recommended && recommended->team)
    teams.push_back(recommended->team);
  co_await ApiManager::QuestStartBattle(
      comaFixedInfo.stageID, useTeamNo, std::move(items), Option().isEditedRecommendTeam,
      unitTotalPowerValue, std::move(teams), tutorialType, tutorialStep, true, bBattleCut);
  co_return !Battle::IsErrorEnd();
}

Step BattlePrepareModalUI::CheckQuickClearBattleAsync(int clearCount) {
  const auto progress = QuestPartInfo();
  if (!progress) co_return;
  const int limit = masterMode ? masterMode->limit_count : 0;
  if (limit >= 1 && limit - progress->play_count + progress->add_play_count < clearCount) co_return;
  const auto ap = Data::ItemDataManager::GetAp();
  const int haveAP = ap && ap->Data ? ap->Data->TotalCount() : 0;
  const int useAp = masterBattle->cost_ap * clearCount;
  if (haveAP < useAp) {
    co_await CreateSupplyApModal(haveAP, useAp);
    co_return;
  }
  int playCount = 0;
  int addPlayCount = 0;
  progress->CalcPlayCount(clearCount, playCount, addPlayCount);
  // The record is replaced by the reply: keep the one from before the clear for the level-up.
  const auto before = Data::UserManager::GetCurrentUser();
  const auto userBefore = before ? MakeShared<Network::Response::User::List>(*before)
                                 : Shared<Network::Response::User::List>();
  co_await ApiManager::QuestQuickClear(currentPartID, clearCount, limit, progress->play_count,
                                       playCount, progress->add_play_count, addPlayCount);
  // A refused clear has shown its failure: counting it and showing its result would report a
  // failure as a success, with plays spent that the server never counted.
  if (ApiManager::LastQuickClearStatus() != Network::Status::Success) co_return;
  QuestClearDataManager::UpdatePlayCount(currentPartID, clearCount);
  using Coma::ComaDataManager;
  QuestClearDataManager::UpdateLastPlayPartID(ComaDataManager::QuestCode(),
                                              ComaDataManager::ChapterNum(),
                                              ToInt(ComaDataManager::MapTypeInfo()), currentPartID);
  ComaDataManager::SetPosLocationMark(currentPartID);
  const Action<> onClose{this, [this] {
                           QuestUI::UpdateHantItemNum();
                           if (isRequireCheckPlayCount)
                             for (const auto& counter : hardMapChallangeUIList)
                               if (counter) counter->SetActiveDisabledPlusButtonObj();
                           SetActiveAdModalButtonUI();
                           SetActiveBlockTap(false);
                         }};
  StartCoroutine(quickClearResultModalSetting->CreateQuickClearResultModal(clearCount, onClose,
                                                                           userBefore, nullptr));
}

Step BattlePrepareModalUI::CreateSupplyApModal(int haveAP, int useAp) {
  const int payCount = Shop::ShopSupplyApController::CalcDefaultPayCount(useAp - haveAP);
  co_await supplyApController->Supply({this,
                                       [this] {
                                         SetActiveBlockTap(false);
                                         SetActiveAdModalButtonUI();
                                       }},
                                      payCount);
}

}  // namespace TAVRO::SceneQuest::UI
