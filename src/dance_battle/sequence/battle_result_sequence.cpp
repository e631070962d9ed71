// The end of a battle that was danced to its end: the report, the part's end and the result.
#include "core/util/probability_calc.h"
#include "dance_battle/display/sticks/battle_cyalumes_ui.h"
#include "dance_battle/result/result_system.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/sequence/battle_guerilla_sales.h"
#include "dance_battle/sequence/battle_sequences.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_report.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/user_manager.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/quest.h"
#include "net/network_manager.h"
#include "quest/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneBattle::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Data::TeamDataManager;
using Network::Api::QuestEndBattle;
using Result::CardStatusData;
using State = SceneBattle::BattleState;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr int kWon = 1;
constexpr int kLost = 2;
constexpr int kVoiceThreeStars = 14;
constexpr int kVoiceTwoStars = 15;
constexpr int kVoiceOneStar = 16;
constexpr int kVoiceLost = 17;

void PlayResultVoice(bool isWin, int stars) {
  const auto team = CharacterDataStorage::player();
  if (!isWin) {
    BattleSoundSystem::PlayVoice(kVoiceLost, team->GetRandCharaId(), -1, true);
  } else if (stars >= 3) {
    BattleSoundSystem::PlayVoice(kVoiceThreeStars, team->GetRandCharaId_priority(), -1, true);
  } else if (stars == 2) {
    BattleSoundSystem::PlayVoice(kVoiceTwoStars, team->GetRandCharaId(), -1, true);
  } else if (stars == 1) {
    BattleSoundSystem::PlayVoice(kVoiceOneStar, team->GetRandCharaId(), -1, true);
  }
}

Shared<Data::TeamData> BattleTeam() {
  const int no = TeamDataManager::battle().useTeamNo;
  if (no == 0) return TeamDataManager::saveRecommendedTeam();
  for (const auto& team : TeamDataManager::teamList())
    if (team && team->team && team->team->no == no) return team;
  return nullptr;
}

template <class Card>
std::vector<CardStatusData> StatusOf(const Data::Rows<Card>& cards) {
  std::vector<CardStatusData> status;
  for (const auto& card : cards)
    if (card) status.push_back(CardStatusData::Of(*card));
  return status;
}

/// The powers reported are those under the boss stage's attributes.
void ApplyBossSins() {
  if (!BattleSystem::stageData().isBoss()) return;
  auto& battle = TeamDataManager::battle();
  battle.isBossAverage = true;
  // A row that came without its attribute list was danced without one: it reads as an empty
  // list here too, rather than ending the report before it is sent.
  const auto& sins = BattleSystem::stageData().stage()->sins_list;
  const auto sinAt = [&](int index) {
    if (!sins || index >= static_cast<int>(sins->list.size()) || !sins->list[index]) return 0;
    return sins->list[index]->sin;
  };
  battle.mainSin = sinAt(0);
  battle.subSin = {sinAt(1), sinAt(2)};
  for (const bool side : {true, false})
    CharacterDataStorage::instance(side)->teamData()->ParamCalculation();
}

int TotalParameter(bool isPlayer) {
  const auto storage = CharacterDataStorage::instance(isPlayer);
  if (!storage || !storage->teamData()) return 0;
  int total = 0;
  for (const int value : storage->teamData()->param()) total += value;
  return total;
}

}  // namespace

bool BattleResultSequence::IsToMeeting() {
  if (TutorialManager::IsTutorial(Network::TutorialType::Prologue, TutorialStep::Touch))
    return true;
  if (!BattleSystem::IsWin()) return false;
  return OrbisUtil::ProbabilityCalc::DetectFromPercent(BattleSystem::GetToMeetingPercentage());
}

Step BattleResultSequence::UpdateEnter() {
  const bool isWin = BattleSystem::IsWin();
  BattleReport::Reset();
  if (Network::NetworkManager::PlayerId() < 1) co_return;
  const int stars = BattleSystem::GetMissionCnt();
  PlayResultVoice(isWin, stars);
  const auto prevUserData = Data::UserManager::GetCurrentUser();
  const auto prevTeamData = BattleTeam();
  std::vector<CardStatusData> prevCharaStatus;
  std::vector<CardStatusData> prevMemoryStatus;
  // A team that is gone (deleted on another device, or a recommended team not kept over a
  // restart) would end the report here and leave the battle waiting for ever: it lists no cards.
  if (prevTeamData) {
    prevCharaStatus = StatusOf(prevTeamData->sortedChara());
    prevMemoryStatus = StatusOf(prevTeamData->memory());
  }
  isMeeting = IsToMeeting();
  ApplyBossSins();
  CharacterDataStorage::player()->ResetCyalume();
  const SceneOption& option = SceneBattle::Option();
  const auto request = New<QuestEndBattle>();
  QuestEndBattle::PostData& body = request->post_data;
  body.part_id = option.stageId;
  body.result_type = isWin ? kWon : kLost;
  body.star = stars;
  body.score = ScoreController::player()->GetScore();
  body.is_suggestion = isMeeting ? 1 : 0;
  body.total_parameter = TotalParameter(true);
  body.enemy_parameter = TotalParameter(false);
  body.chain_count = ActiveSkillController::instance()->myMaxChainNum;
  body.battle_cut = option.IsBattleCut ? 1 : 0;
  if (TutorialManager::IsTutorialLess(Network::TutorialType::Prologue, TutorialStep::TeamEdit2)) {
    body.tutorial_type = ToInt(Network::TutorialType::Prologue);
    body.tutorial_step = ToInt(TutorialStep::Touch);
    TutorialManager::SetTutorialStep(Network::TutorialType::Prologue, TutorialStep::Touch, false);
  }
  request->IsDisplayModalIfFailed = true;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await request->Send(false);
  const bool reported = request->Status == Network::Status::Success;
  if (reported && request->response_data)
    BattleGuerillaSales::HandOver(request->response_data->guerilla_sale);
  // The part counts as cleared, locally and on the map, only once the server has the report: a
  // failed report would otherwise show the player a cleared part that the server never saw.
  if (reported) {
    BattleReport::Keep(request);
    if (isWin)
      Data::QuestClearDataManager::UpdatePartInfo_Local(option.stageId, false, true, false,
                                                        option.MissionCount);
    if (isWin && !(isMeeting && BattleReport::StartSuggestionId() >= 1))
      co_await Quest::QuestSystem::EndPart_Battle();
  }
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (reported && request->response_data)
    Result::ResultSystem::Init(request->response_data, prevUserData, prevTeamData,
                               std::move(prevCharaStatus), std::move(prevMemoryStatus));
}

Step BattleResultSequence::UpdateMain() {
  using Result::ResultSystem;
  ResultSystem::DoProcess();
  co_await Until([] { return ResultSystem::IsDirectionFinished(); });
  // The sales are offered over the waiting result screen, whose OK may be pressed meanwhile.
  co_await BattleGuerillaSales::Offer();
  co_await Until([] { return ResultSystem::IsFinished(); });
  mainScene->SetCamera2DBlur(false);
  const bool toMeeting = isMeeting && BattleReport::StartSuggestionId() >= 1;
  if (toMeeting) {
    if (const Ref<UI::BattleTouchOccurredUI> banner = ResultSystem::MeetingOccured()) {
      co_await While([&] { return banner->IsAnimation(); });
      banner->DestroySelf();
    }
  }
  if (toMeeting) {
    mainScene->NextSequence(State::BattleMeeting);
  } else {
    mainScene->NextSequence(BattleSystem::IsWin() ? State::BattleToScene : State::BattleGameOver);
  }
}

Step BattleResultSequence::UpdateLeave() {
  Result::ResultSystem::SetUIActive(false);
  co_return;
}

}  // namespace TAVRO::SceneBattle::Sequence
