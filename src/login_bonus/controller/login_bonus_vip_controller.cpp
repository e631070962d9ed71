/*
 * Reveals a bonus behind a curtain and gives today's reward the VIP variant of the stamp. Setup
 * turns the light on and OnPatternShown turns it off again. Reveal runs the icons' entrance and
 * the curtain as two coroutines side by side, and Cleanup has to stop the curtain's one as well.
 */
#include "login_bonus/controller/login_bonus_vip_controller.h"

#include "login_bonus/ui/line_root.h"
#include "login_bonus/ui/login_bonus_icon.h"
#include "login_bonus/ui/login_bonus_views.h"

namespace TAVRO::LoginBonus {
namespace {

using UI::LoginBonusIconAnimationPlayer;

}  // namespace

void LoginBonusVipController::Setup(const Bonus& data) {
  const auto shown = view.As<UI::LoginBonusVipView>();
  if (!data || !shown) return;
  UIBase::SetActive(shown->lightObj, true);
  PrepareView(*data, shown->imageTitle, false);
  for (const auto& reward : SortedRewards(data)) {
    const auto icon = MakeIcon(reward, data, shown->parentTrans, true);
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    // Earlier rewards go straight to the stamped state; today's waits for StampProcess.
    if (reward->reward_no != data->get_no && reward->IsGet())
      LoginBonusIconAnimationPlayer::SkipLoginBonusVipGetAlreadyIn(icon->anim);
  }
  FinishSetup();
}

void LoginBonusVipController::Cleanup() {
  // Stopped here, ahead of the base cleanup, because this class holds the curtain's handle.
  std::exchange(coVipCurtainProcess, Coroutine()).Stop();
  LoginBonusControllerBase::Cleanup();
}

void LoginBonusVipController::OnPatternShown(bool shown) {
  if (const auto vip = view.As<UI::LoginBonusVipView>(); vip && shown)
    UIBase::SetActive(vip->lightObj, false);
}

Step LoginBonusVipController::CurtainProcess() {
  const auto vip = view.As<UI::LoginBonusVipView>();
  // Without a curtain this ends at once, and Reveal waits for the entrance alone.
  if (!vip || !vip->vipCurtain) co_return;
  vip->vipCurtain->gameObject()->SetActive(true);
  co_await vip->vipCurtain->Play();
}

Step LoginBonusVipController::Reveal() {
  coInProcess = RunOnHost(InProcess());
  coVipCurtainProcess = RunOnHost(CurtainProcess());
  // Both were started before this wait, so it lasts as long as the longer of the two.
  co_await Until([this] { return !coInProcess.IsRunning() && !coVipCurtainProcess.IsRunning(); });
}

Step LoginBonusVipController::Stamp(Bonus data) {
  coStampProcess = RunOnHost(StampProcess(data->get_no));
  co_await WaitFor(coStampProcess);
}

Step LoginBonusVipController::StampProcess(int getNo) { co_await PlayStamp(IconOf(getNo), true); }

}  // namespace TAVRO::LoginBonus
