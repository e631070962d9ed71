/*
 * Fits one bonus's rewards into a row chosen by their count, then stamps the icons together. Setup
 * hides the four rows, switches one on and makes an icon per place; Stamp hosts StampProcess as a
 * separate coroutine, kept in coStampProcess, and waits for it. StampProcess works from
 * loginBonusIcons, so it has something to stamp only after the icons are made.
 */
#include "login_bonus/controller/login_bonus_day_special_controller.h"

#include "content/sound/se_player.h"
#include "login_bonus/ui/login_bonus_icon.h"
#include "login_bonus/ui/login_bonus_views.h"

namespace TAVRO::LoginBonus {
namespace {

using UI::LoginBonusIconAnimationPlayer;

}  // namespace

Ref<UI::LoginBonusItemSet> LoginBonusDaySpecialController::SetFor(
    const UI::LoginBonusDaySpecialView& view, int count) {
  // A count between two sizes takes the next larger row: 4 rewards get item05Set. Zero still gets
  // item01Set, and 8 gets null, which makes Setup place no icons.
  if (count <= 1) return view.item01Set;
  if (count <= 3) return view.item03Set;
  if (count <= 5) return view.item05Set;
  if (count <= 7) return view.item07Set;
  return nullptr;
}

void LoginBonusDaySpecialController::Setup(const Bonus& data) {
  const auto shown = view.As<UI::LoginBonusDaySpecialView>();
  if (!data || !shown) return;
  const auto rewards = SortedRewards(data);
  PrepareView(*data, shown->imageTitle, false);
  for (const auto& set : {shown->item01Set, shown->item03Set, shown->item05Set, shown->item07Set})
    UIBase::SetActive(set, false);
  if (const Ref<UI::LoginBonusItemSet> set = SetFor(*shown, static_cast<int>(rewards.size()))) {
    set->gameObject()->SetActive(true);
    for (size_t i = 0; i < rewards.size() && i < set->itemTransforms.size(); ++i) {
      const auto icon = MakeIcon(rewards[i], data, set->itemTransforms[i], false);
      if (icon && rewards[i]->IsGet())
        LoginBonusIconAnimationPlayer::SkipLoginBonusGetAlreadyIn(icon->anim);
    }
  }
  FinishSetup();
}

Step LoginBonusDaySpecialController::Stamp(Bonus /*data*/) {
  coStampProcess = RunOnHost(StampProcess());
  co_await WaitFor(coStampProcess);
}

Step LoginBonusDaySpecialController::StampProcess() {
  // Lives in the coroutine's frame, so the wait below may hold it by reference while suspended.
  std::vector<Ref<LoginBonusIconAnimationPlayer::Operation>> stamps;
  for (const auto& [number, icon] : loginBonusIcons) {
    if (!icon) continue;
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::LoginBonusStamp);
    if (const auto stamp =
            LoginBonusIconAnimationPlayer::PlayLoginBonusGetAlreadyIn(icon->anim, nullptr, false))
      stamps.push_back(stamp);
  }
  // Over an empty list the condition below is false forever, so the wait would never end.
  if (stamps.empty()) co_return;
  // Every day is stamped together; the first to land ends the wait.
  co_await Until([&stamps] {
    return std::ranges::any_of(stamps, [](const auto& stamp) { return !stamp->KeepWaiting(); });
  });
}

}  // namespace TAVRO::LoginBonus
