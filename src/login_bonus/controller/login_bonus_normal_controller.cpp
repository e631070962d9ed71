/*
 * Plays an everyday bonus in two phases, reveal and stamp, that share one skip button. Reveal and
 * Stamp each give the button their own handler before showing it and hide it when their wait ends.
 * A handler stops the phase's coroutine and then puts the animation in its final state, since
 * stopping alone would leave it half played.
 */
#include "login_bonus/controller/login_bonus_normal_controller.h"

#include "login_bonus/ui/login_bonus_icon.h"
#include "login_bonus/ui/login_bonus_views.h"

namespace TAVRO::LoginBonus {
namespace {

using UI::LoginBonusIconAnimationPlayer;

}  // namespace

void LoginBonusNormalController::Setup(const Bonus& data) {
  const auto shown = view.As<UI::LoginBonusNormalView>();
  if (!data || !shown) return;
  PrepareView(*data, shown->imageTitle, false);
  for (const auto& reward : SortedRewards(data)) {
    const auto icon = MakeIcon(reward, data, shown->parentTrans, true);
    // Today's reward stays unstamped even when its row already counts as received, because Stamp
    // plays that one.
    if (icon && reward->reward_no != data->get_no && reward->IsGet())
      LoginBonusIconAnimationPlayer::SkipLoginBonusGetAlreadyIn(icon->anim);
  }
  FinishSetup();
  UIBase::SetButtonListener(shown->buttonSkip, {this, &LoginBonusNormalController::SkipInProcess},
                            true);
}

void LoginBonusNormalController::SkipInProcess() {
  std::exchange(coInProcess, Coroutine()).Stop();
  if (view && view->animInOut) view->animInOut->In(nullptr, true, 1);
}

void LoginBonusNormalController::SkipStampProcess(int getNo) {
  std::exchange(coStampProcess, Coroutine()).Stop();
  if (const auto icon = IconOf(getNo))
    LoginBonusIconAnimationPlayer::SkipLoginBonusGetAlreadyIn(icon->anim);
}

Step LoginBonusNormalController::Reveal() {
  UIBase::SetButtonListener(view->buttonSkip, {this, &LoginBonusNormalController::SkipInProcess},
                            true);
  UIBase::SetActive(view->buttonSkip, true);
  co_await LoginBonusControllerBase::Reveal();
  // The view is tested again because it may have gone during the wait.
  if (view) UIBase::SetActive(view->buttonSkip, false);
}

Step LoginBonusNormalController::Stamp(Bonus data) {
  const int getNo = data->get_no;
  // Replaces the reveal's handler, which would otherwise still answer the tap. The lambda keeps
  // just the number, not the bonus.
  UIBase::SetButtonListener(view->buttonSkip, {this, [this, getNo] { SkipStampProcess(getNo); }},
                            true);
  UIBase::SetActive(view->buttonSkip, true);
  coStampProcess = RunOnHost(StampProcess(getNo));
  co_await WaitFor(coStampProcess);
  if (view) UIBase::SetActive(view->buttonSkip, false);
}

Step LoginBonusNormalController::StampProcess(int getNo) {
  co_await PlayStamp(IconOf(getNo), false);
}

}  // namespace TAVRO::LoginBonus
