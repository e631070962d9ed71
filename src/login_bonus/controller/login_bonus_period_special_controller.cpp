/*
 * Builds the view of a bonus that runs for a period, in one of two layouts picked by the number of
 * rewards, then stamps today's reward and marks the next. Setup chooses title, period label and
 * item set from the same count, so these have to agree with kLargeLayoutRewards and with the order
 * of itemSets. Stamp passes plain numbers to StampProcess, which looks the icons up again by
 * reward number.
 */
#include "login_bonus/controller/login_bonus_period_special_controller.h"

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"
#include "login_bonus/ui/login_bonus_icon.h"
#include "login_bonus/ui/login_bonus_views.h"

namespace TAVRO::LoginBonus {
namespace {

using Localize::LocalizeManager;
using UI::LoginBonusIconAnimationPlayer;

}  // namespace

Ref<UI::LoginBonusPeriodSpecialView> LoginBonusPeriodSpecialController::View() const {
  return view.As<UI::LoginBonusPeriodSpecialView>();
}

std::string LoginBonusPeriodSpecialController::PeriodText(
    const Network::Response::LoginBonus::List& data) {
  // With either date missing the text is empty, and Setup then hides the label.
  if (data.release.empty() || data.close.empty()) return "";
  return Format(LocalizeManager::Get("LOGINBONUS_PERIOD"),
                data.Release().ToLocalTime().ToString(kDateFormat),
                data.Close().ToLocalTime().ToString(kDateFormat));
}

void LoginBonusPeriodSpecialController::Setup(const Bonus& data) {
  const Ref<UI::LoginBonusPeriodSpecialView> shown = View();
  if (!data || !shown) return;
  const auto rewards = SortedRewards(data);
  const int count = static_cast<int>(rewards.size());

  UIBase::SetActive(shown->imageTitle1_8, false);
  UIBase::SetActive(shown->imageTitle9_15, false);
  // 8 rewards use the 1_8 title and label, 9 the 9_15 ones.
  const bool large = count >= kLargeLayoutRewards;
  const Ref<RawImage> title = large ? shown->imageTitle9_15 : shown->imageTitle1_8;
  const Ref<Text> period = large ? shown->textPeriod9_15 : shown->textPeriod1_8;
  // Both labels start hidden: the other layout's label would show its template's text.
  UIBase::SetActive(shown->textPeriod1_8, false);
  UIBase::SetActive(shown->textPeriod9_15, false);
  UIBase::SetActive(title, true);
  PrepareView(*data, title, true);

  if (period) {
    // A colour that is empty or can't be parsed leaves the label's own colour in place.
    if (const auto color = Color::Parse(data->text_period_color);
        color && !data->text_period_color.empty())
      period->color = *color;
    const std::string text = PeriodText(*data);
    UIBase::SetText(period, text);
    UIBase::SetActive(period, !text.empty());
  }

  for (const auto& set : shown->itemSets) UIBase::SetActive(set, false);
  // The count itself is the index, so 7 rewards take itemSets[7] and a layout for 15 needs at
  // least 16 entries. A count past the end gives no set: no icons are made, but the setup still
  // finishes.
  const Ref<UI::LoginBonusItemSet> set = count < std::ssize(shown->itemSets)
                                             ? Ref<UI::LoginBonusItemSet>(shown->itemSets[count])
                                             : nullptr;
  if (set) {
    set->gameObject()->SetActive(true);
    for (int i = 0; i < count && i < std::ssize(set->itemTransforms); ++i) {
      const auto& reward = rewards[i];
      const auto icon = MakeIcon(reward, data, set->itemTransforms[i], true);
      // Today's reward is left for Stamp to play, even if it already counts as received.
      if (icon && reward->reward_no != data->get_no && reward->IsGet())
        LoginBonusIconAnimationPlayer::SkipLoginBonusGetAlreadyIn(icon->anim);
    }
  }
  FinishSetup();
}

Step LoginBonusPeriodSpecialController::Stamp(Bonus data) {
  const int count = static_cast<int>(SortedRewards(data).size());
  // With get_no 3 the mark goes to reward 4. On the last day no icon has the next number, and
  // StampProcess ends after the stamp.
  coStampProcess = RunOnHost(StampProcess(data->get_no, data->get_no + 1, count));
  co_await WaitFor(coStampProcess);
}

Step LoginBonusPeriodSpecialController::StampProcess(int getNo, int nextNo, int rewardNum) {
  // The stamp is awaited first, so the mark on the next reward starts after it.
  co_await PlayStamp(IconOf(getNo), false);
  const Ref<UI::LoginBonusIcon> next = IconOf(nextNo);
  if (!next) co_return;
  if (const auto mark = LoginBonusIconAnimationPlayer::PlayLoginBonusIconNext(next->anim, nullptr,
                                                                              false, rewardNum))
    co_await mark;
}

}  // namespace TAVRO::LoginBonus
