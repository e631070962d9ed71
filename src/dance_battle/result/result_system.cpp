#include "dance_battle/result/result_system.h"

#include "core/input/back_button_manager.h"
#include "dance_battle/result/result_ui.h"
#include "dance_battle/system/battle_system.h"
#include "engine/input/input.h"
#include "ui_common/modal/modal_player_lv_up.h"

namespace TAVRO::SceneBattle::Result {

COMPONENT(ResultSystem)

namespace {

constexpr float kWonPause = 0.5f;
constexpr float kStepPause = 0.2f;
constexpr int kCampaignExp = 1;
constexpr int kCampaignItemDrop = 2;
constexpr int kCampaignMoney = 3;

bool AnyOpen(const Network::Response::BattleResult& result, int type) {
  return std::ranges::any_of(result.campaign, [&](const auto& campaign) {
    return campaign && campaign->campaign_type == type &&
           Network::Response::CamplaginExtension::IsOpenCampaign(*campaign);
  });
}

}  // namespace

void ResultSystem::Awake() {
  BehaviourSingleton::Awake();
  isDirectionFinished = isFinished = false;
}

void ResultSystem::Init(const Shared<Network::Api::QuestEndBattle::ResponseData>& response,
                        User prevUserData, Shared<Data::TeamData> prevTeamData,
                        std::vector<CardStatusData> prevCharaStatus,
                        std::vector<CardStatusData> prevMemoryStatus) {
  if (!response || !prevUserData || !response->battle_result) return;
  ResultSystem& self = *Instance();
  self.userInfo[0] = prevUserData;
  self.userInfo[1] =
      response->user && !response->user->list.empty() ? response->user->list[0] : nullptr;
  if (!self.resultUI) return;
  const auto& result = *response->battle_result;
  // A reply without a row would be read past its end: it is shown as one without gains.
  const auto row = result.list.empty() || !result.list[0]
                       ? MakeShared<Network::Response::BattleResult::List>()
                       : result.list[0];
  const bool isExpBoost = AnyOpen(result, kCampaignExp);
  const bool isDropBoost = AnyOpen(result, kCampaignItemDrop);
  const bool isCoinBoost = AnyOpen(result, kCampaignMoney);
  self.resultUI->Initialize(self.userInfo, prevTeamData, prevCharaStatus, prevMemoryStatus,
                            row->reward_rp, row->reward_rp_vip, row->reward_exp,
                            static_cast<float>(row->hunt_boost_rate),
                            // The reply's count is the server's: a part gives 0 to 3 stars, and
                            // more would light star effects the screen does not have (a throw)
                            // and add to the chapter's total stars that no part gives.
                            std::clamp(row->star, 0, 3), row->reward, isDropBoost, isCoinBoost,
                            isExpBoost, {&self, [&self] { self.isOk = true; }});
  self.isFilled = true;
}

void ResultSystem::DoProcess() {
  ResultSystem& self = *Instance();
  self.isFinished = self.isDirectionFinished = self.isOk = false;
  self.StartCoroutine(self.Run());
}

Step ResultSystem::Run() {
  if (!resultUI) co_return;
  if (!isFilled) {
    // Without the report's data the screen offers only OK, so that the battle can always be
    // left; its own outcome then decides where to.
    resultUI->InitializeUnfilled({this, [this] { isOk = true; }});
    co_await resultUI->In();
    resultUI->SetOKObj(true);
  } else {
    SetActive(resultUI->gameObject(), true);
    co_await resultUI->In();
    coResultProc = StartCoroutine(Presentation());
    coResultTapWait = StartCoroutine(TapWait());
    co_await While([this] { return static_cast<bool>(coResultProc); });
    if (userInfo[0] && userInfo[1] && userInfo[1]->level > userInfo[0]->level) {
      const auto dialog = Modal::ModalPlayerLvUp::CreatePlayerLvUp(userInfo[0]);
      if (dialog) {
        const auto closed = MakeShared<bool>(false);
        dialog->Init(userInfo[0], userInfo[1], {kNoOwner, [closed] { *closed = true; }});
        co_await Until([&] { return *closed || !dialog; });
      }
    }
  }
  isDirectionFinished = true;
  co_await Until([this] { return isOk; });
  co_await resultUI->Out();
  isFinished = true;
}

Step ResultSystem::Presentation() {
  if (BattleSystem::IsWin()) {
    co_await resultUI->PlayMissionAnimation();
    co_await Seconds(kWonPause);
    isStartNewRecord = true;
    co_await resultUI->PlayNewRecordAnimation();
    co_await Seconds(kWonPause);
    co_await resultUI->PlayPlayerExpUp();
    co_await Seconds(kStepPause);
    co_await resultUI->PlayCardExpUp();
    co_await Seconds(kStepPause);
    co_await resultUI->PlayGetReward();
  } else {
    co_await resultUI->PlayPlayerExpUp();
    co_await Seconds(kStepPause);
    co_await resultUI->PlayCardExpUp();
    co_await Seconds(kStepPause);
    co_await resultUI->PlayGetReward();
  }
  EndPresentation();
}

void ResultSystem::EndPresentation() {
  coResultTapWait.Stop();
  coResultTapWait = nullptr;
  resultUI->SetOKObj(true);
  // The run waits on the handle; stopping the step itself comes last.
  const Coroutine self = coResultProc;
  coResultProc = nullptr;
  self.Stop();
}

Step ResultSystem::TapWait() {
  while (true) {
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
      ResultSkip();
      co_await NextFrame();
      co_return;
    }
    co_await NextFrame();
  }
}

void ResultSystem::ResultSkip() {
  ResultSystem& self = *Instance();
  // Only a running presentation is skipped: a skip during the slide-in would let the
  // presentation play again over the end state, and a second skip (a touch, then the back key)
  // would celebrate the new record twice. A back press that finds nothing to skip puts the skip
  // back, so that OK stays under it until OK shows.
  if (!self.coResultProc && !self.coResultTapWait) {
    BackButtonManager::SetBackAction(&ResultSkip);
    return;
  }
  const Coroutine presentation = self.coResultProc;
  self.coResultProc = nullptr;
  self.coResultTapWait.Stop();
  self.coResultTapWait = nullptr;
  presentation.Stop();
  if (self.resultUI) self.resultUI->Skip();
  if (BattleSystem::IsWin() && !self.isStartNewRecord && self.resultUI)
    self.StartCoroutine(self.resultUI->PlayNewRecordAnimation());
}

Ref<UI::BattleTouchOccurredUI> ResultSystem::MeetingOccured() {
  const auto ui = Instance()->resultUI;
  return ui ? ui->CreateMeetingOccured() : nullptr;
}

void ResultSystem::SetUIActive(bool active) {
  if (const auto ui = Instance()->resultUI) SetActive(ui->gameObject(), active);
}

bool ResultSystem::IsDirectionFinished() { return Instance()->isDirectionFinished; }

bool ResultSystem::IsFinished() { return Instance()->isFinished; }

}  // namespace TAVRO::SceneBattle::Result
