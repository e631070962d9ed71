#include "events/reward/hunt_reward_claim.h"

#include "content/localize/localize_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using Localize::LocalizeManager;

/// What the claim's answer says when the rewards can no longer be claimed.
constexpr int kRewardPeriodOver = 2;

void OpenExcessPeriodDialog() {
  // The dialog plays its close and goes by itself once its button is pressed.
  Modal::ModalManager::Open1Button(
      Modal::Size::S, "", LocalizeManager::Get("REWARD_CONFIRM_MODAL_EXCESS_PERIOD_REWARD_TEXT"),
      LocalizeManager::Get("REWARD_CONFIRM_MODAL_EXCESS_PERIOD_REWARD_OKBUTTON_TEXT"), nullptr);
}

}  // namespace

StepOf<bool> ClaimHuntRewards(
    std::vector<Network::Api::InfoReceiveHuntEventReward::HuntEventReward> rewards) {
  using Common::Loading::LoadingManager;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::InfoReceiveHuntEventReward>();
  request->post_data.hunt_event_reward = std::move(rewards);
  co_await request->Send(false);
  LoadingManager::SetSimpleLoading(false);
  if (!request->IsSuccess()) co_return false;
  const auto& result = request->response_data->hunt_event_reward_result;
  if (result && result->status == kRewardPeriodOver) {
    OpenExcessPeriodDialog();
    co_return false;
  }
  co_return true;
}

}  // namespace TAVRO::SceneQuest::UI::Event
