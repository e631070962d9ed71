/*
 * Builds the quest requests, sends them through the network queues and keeps some outcomes for
 * callers that ask later. The part start, the quick clear and the advert rewards leave their
 * status in one shared StartState: it is set to None before sending and overwritten once the reply
 * is in. The chapter fetch holds back until no part-end request is queued. The part start and the
 * count reset also bring the local clear data up to date after a success.
 */
#include "quest/api_manager.h"

#include "dance_battle/entry.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/api/user.h"
#include "net/enums/shop.h"
#include "net/network_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest {
namespace {

namespace Api = Network::Api;
using Common::Loading::LoadingManager;
using Network::NetworkManager;
using Network::QueueType;
using Network::Status;

// The outcomes outlive the coroutines that wrote them. None means that no result has come in since
// the last reset or send. A newer call of the same kind overwrites the older one's status.
struct StartState {
  Status lastQuestStartStatus = Status::None;
  bool isNowConnecting = false;
  Status lastQuickClearStatus = Status::None;
  Status lastAdRewardStatus = Status::None;
};

StartState& State() { return Global<StartState>(); }

void ShowOverlay(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

QueueType QueueOf(bool bAsync) { return bAsync ? QueueType::Async : QueueType::Sync; }

template <class Request>
Ref<Request> WithTutorial(int tutorialType, int tutorialStep) {
  const auto request = New<Request>();
  request->post_data.tutorial_type = tutorialType;
  request->post_data.tutorial_step = tutorialStep;
  return request;
}

// Sends on the foreground queue behind the overlay, and waits.
template <class Request>
Step SendWithOverlay(Ref<Request> request) {
  // The overlay goes away whatever status the request ends with; callers read request->Status
  // after this step.
  ShowOverlay(true);
  co_await request->Send(false);
  ShowOverlay(false);
}

template <class Ids>
std::vector<Api::TeamSlot> Slots(const Ids& ids) {
  std::vector<Api::TeamSlot> slots;
  for (const auto& id : ids) {
    // The size is read before the push, so slots count from 1. An empty place keeps its number and
    // sends id 0: ids 7, none, 9 become {1, 7}, {2, 0}, {3, 9}.
    slots.push_back({static_cast<int>(slots.size()) + 1, id ? id->id : 0});
  }
  return slots;
}

/// Both the team edit and the battle start send the teams in this form.
std::vector<Api::QuestSetTeam::Team> ConvertTeams(const ApiManager::Teams& teams) {
  std::vector<Api::QuestSetTeam::Team> converted;
  for (const auto& row : teams) {
    // Missing rows are left out without renumbering, because each team carries its own row->no.
    if (!row) continue;
    converted.push_back(
        {row->no, row->name, Slots(row->chara_id_list), Slots(row->memory_id_list)});
  }
  return converted;
}

std::string AdDebugText(const std::string& adViewStartTime, int haveShowAdCount,
                        int maxShowAdCount) {
  return fmt::format("adViewStartTime={}, haveShowAdCount={}, maxShowAdCount={}", adViewStartTime,
                     haveShowAdCount, maxShowAdCount);
}

}  // namespace

Status ApiManager::LastQuestStartStatus() { return State().lastQuestStartStatus; }
bool ApiManager::isNowConnecting() { return State().isNowConnecting; }
// Clears the quick clear and advert statuses too, not just those of the start.
void ApiManager::ResetStartState() { State() = {}; }

// Looks at the queue once a frame. With no part end queued, the callback runs at once, without a
// frame's delay.
Step ApiManager::WaitQuestEndPart(Action<> callback) {
  while (NetworkManager::ExistQueue<Api::QuestEndPart>()) co_await NextFrame();
  callback();
}

Step ApiManager::QuestGetChapter(bool bWaitSend, QueueType queueType) {
  const auto request = New<Api::QuestGetChapter>();
  // Both branches send the chapter request only after queued part ends are gone. They differ in
  // what the caller waits for: here the step ends at once and the request follows from a separate
  // coroutine; below, the caller resumes after the send. The lambda holds its own reference to the
  // request, since this step ends before it is sent.
  if (!bWaitSend) {
    NetworkManager::StartCoroutineByInstance(
        WaitQuestEndPart({kNoOwner, [request, queueType] { request->Send(queueType); }}));
    co_return;
  }
  co_await WaitQuestEndPart(nullptr);
  co_await request->Send(queueType);
}

StepOf<Status> ApiManager::QuestBattleReward(int part_id, bool isDrawLoading) {
  const auto request = New<Api::QuestGetBattleInfo>();
  request->post_data.part_id = part_id;
  if (isDrawLoading) ShowOverlay(true);
  co_await request->Send(false);
  if (isDrawLoading) ShowOverlay(false);
  co_return request->Status;
}

Step ApiManager::QuestStartPart(int part_id, int tutorial_type, int tutorial_step, bool bAsync,
                                bool isDrawLoading, bool isBattle) {
  // Reset before the send, so that a caller polling during the request cannot take the previous
  // start's status for this one's.
  State().lastQuestStartStatus = Status::None;
  State().isNowConnecting = true;
  Battle::SetErrorEnd(false);
  const auto request = WithTutorial<Api::QuestStartPart>(tutorial_type, tutorial_step);
  request->post_data.part_id = part_id;
  // In battle the request's own failure dialog is off, and the finish handler stops the battle
  // through ErrorStop instead.
  request->IsDisplayModalIfFailed = !isBattle;
  request->OnRequestFinish = {kNoOwner, [part_id, isBattle](Ref<Api::Base> finished) {
                                State().isNowConnecting = false;
                                if (finished->Status != Status::Success) {
                                  if (isBattle) Battle::ErrorStop();
                                  NetworkManager::ClearQueue(true);
                                } else {
                                  Data::QuestClearDataManager::UpdatePartInfo_Local(
                                      part_id, true, false, true, -1);
                                }
                                // Written last: while ErrorStop, the queue clearing or the local
                                // update runs, the status still reads None, though isNowConnecting
                                // is already false.
                                State().lastQuestStartStatus = finished->Status;
                              }};
  if (isDrawLoading) ShowOverlay(true);
  co_await request->Send(QueueOf(bAsync));
  if (isDrawLoading) ShowOverlay(false);
}

// Does not wait for the reply. Code that must come after it uses WaitQuestEndPart, which watches
// the queue for this request type.
void ApiManager::QuestEndPart(int part_id, int tutorialType, int tutorialStep) {
  const auto request = WithTutorial<Api::QuestEndPart>(tutorialType, tutorialStep);
  request->post_data.part_id = part_id;
  request->Send(false);
}

// Shares isNowConnecting with the part start but leaves lastQuestStartStatus alone, so
// LastQuestStartStatus still tells of the last part start. A failure shows no dialog of the
// request's own; it reaches the battle through ErrorStop.
Step ApiManager::QuestStartBattle(int part_id, int team_no,
                                  std::vector<Api::QuestStartBattle::Item> item, bool isTeamModify,
                                  int total_parameter, Teams team, int tutorial_type,
                                  int tutorial_step, bool bAsync, bool bBattleCut) {
  State().isNowConnecting = true;
  const auto request = WithTutorial<Api::QuestStartBattle>(tutorial_type, tutorial_step);
  Api::QuestStartBattle::PostData& body = request->post_data;
  body.part_id = part_id;
  body.team_no = team_no;
  body.is_team_modify = isTeamModify ? 1 : 0;
  body.item = std::move(item);
  body.team = CalcTeamInfo_QuestStartBattle(team);
  body.total_parameter = total_parameter;
  body.battle_cut = bBattleCut ? 1 : 0;
  request->IsDisplayModalIfFailed = false;
  // Cleared before the send, since the finish handler may raise the error stop as soon as the
  // reply arrives.
  Battle::SetErrorEnd(false);
  request->OnRequestFinish = {kNoOwner, [](Ref<Api::Base> finished) {
                                State().isNowConnecting = false;
                                if (finished->Status != Status::Success) Battle::ErrorStop();
                              }};
  co_await request->Send(QueueOf(bAsync));
}

Step ApiManager::QuestRetireBattle(int part_id) {
  const auto request = New<Api::QuestRetireBattle>();
  request->post_data.part_id = part_id;
  co_await request->Send(false);
}

Step ApiManager::QuestQuickClear(int part_id, int clearCount, int maxChallengeCount,
                                 int playCountBeforeLocalUpdate, int playCountAfterLocalUpdate,
                                 int addPlayCountBeforeLocalUpdate,
                                 int /*addPlayCountAfterLocalUpdate*/) {
  const auto request = New<Api::QuestQuickBattle>();
  request->post_data.part_id = part_id;
  request->post_data.count = clearCount;
  // The play counts travel only in this text; the request itself is described by part_id and
  // count.
  request->post_data.debug_text = fmt::format(
      "clearCount={}, maxChallengeCount={}, playCountBeforeLocalUpdate={}, "
      "playCountAfterLocalUpdate={}, addPlayCountBeforeLocalUpdate={}",
      clearCount, maxChallengeCount, playCountBeforeLocalUpdate, playCountAfterLocalUpdate,
      addPlayCountBeforeLocalUpdate);
  // Until the reply is in, LastQuickClearStatus gives None and not the result of an earlier quick
  // clear.
  State().lastQuickClearStatus = Status::None;
  co_await SendWithOverlay(request);
  State().lastQuickClearStatus = request->Status;
}

Status ApiManager::LastQuickClearStatus() { return State().lastQuickClearStatus; }

Step ApiManager::QuestResetBattleCount(int part_id, int reset_cost_type,
                                       std::string adViewStartTime, int haveShowAdCount,
                                       int maxShowAdCount, int count) {
  const auto request = New<Api::QuestResetBattleCount>();
  request->post_data.part_id = part_id;
  request->post_data.reset_cost_type = reset_cost_type;
  request->post_data.quantity = count;
  request->post_data.debug_text = AdDebugText(adViewStartTime, haveShowAdCount, maxShowAdCount);
  // Only a reset paid by advert touches lastAdRewardStatus. A reset at another cost leaves the
  // last advert's result readable.
  const bool isAdvert = reset_cost_type == ToInt(Network::ResetCostType::Ad);
  if (isAdvert) State().lastAdRewardStatus = Status::None;
  co_await SendWithOverlay(request);
  if (isAdvert) State().lastAdRewardStatus = request->Status;
  if (request->Status != Status::Success) co_return;
  const auto& result = request->response_data->part_result;
  // A reply without the result tells no counts: the ones known stand.
  if (!result->IsSent() || !result->part) co_return;
  // The server's totals replace the local ones and are not added to them: with 3 plays known and 0
  // in the reply, the record reads 0. A part without a local record is passed over.
  if (const auto local = Data::QuestClearDataManager::GetPartClearInfo(part_id)) {
    local->play_count = result->part->play_count;
    local->add_play_count = result->part->add_play_count;
  }
}

Step ApiManager::QuestRecoveryApByAd(std::string adViewStartTime, int haveShowAdCount,
                                     int maxShowAdCount) {
  const auto request = New<Api::QuestRecoveryApByAd>();
  request->post_data.debug_text = AdDebugText(adViewStartTime, haveShowAdCount, maxShowAdCount);
  State().lastAdRewardStatus = Status::None;
  co_await SendWithOverlay(request);
  // Stored before the follow-up request, so the status stays that of the advert reward: after a
  // refusal it reads ApiError even if the AP request then succeeds.
  State().lastAdRewardStatus = request->Status;
  // The advert is offered only while the header counts AP under its limit, so a refusal for AP
  // means the server counts AP that the header does not (spent or gained on another device, or
  // regained on a clock that drifted). Left so, the header would go on showing a wrong AP and
  // offering the advert; the AP the server counts is asked for and shown instead.
  if (request->Status == Status::ApiError) co_await SendWithOverlay(New<Api::UserRecoveryAp>());
}

Status ApiManager::LastAdRewardStatus() { return State().lastAdRewardStatus; }

Step ApiManager::QuestSetTeam(Teams team) {
  std::vector<Api::QuestSetTeam::Team> converted = CalcTeamInfo_QuestSetTeam(team);
  // Empty when there are no rows or all are missing; then nothing is sent and no overlay appears.
  if (converted.empty()) co_return;
  const auto request = New<Api::QuestSetTeam>();
  request->post_data.team = std::move(converted);
  co_await SendWithOverlay(request);
}

// Returning the shared result compiles only while both requests' Team names mean the same type, as
// vectors of different element types do not convert. If one request's team gets fields of its own,
// it needs its own conversion here.
std::vector<Api::QuestStartBattle::Team> ApiManager::CalcTeamInfo_QuestStartBattle(
    const Teams& team) {
  return ConvertTeams(team);
}

std::vector<Api::QuestSetTeam::Team> ApiManager::CalcTeamInfo_QuestSetTeam(const Teams& team) {
  return ConvertTeams(team);
}

}  // namespace TAVRO::SceneQuest
