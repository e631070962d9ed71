/*
 * Fills the monthly and free trial cards of the VIP page from a lineup, the player's VIP state and
 * the store price. Each binding writes the texts, picks renewal or end date by whether the
 * subscription is cancelled, and sets the button and state objects from the flags it is given. A
 * tap goes to a member method that calls the stored action. Both cards can be bound repeatedly, so
 * dates are hidden before the current ones are shown.
 */
#include "shop/vip/vip_course_ui.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "shop/vip/vip_price.h"

namespace TAVRO::Shop::Vip {
namespace {

using Localize::LocalizeManager;

/// The date shown on a card while the player's course runs; none otherwise.
std::optional<DateTime> RunningExpiry(const Shared<Data::LineupData>& lineupData) {
  // All three must hold: a lineup, a VIP player and a lineup that is ongoing. The expiry itself
  // may still be absent, which callers see as the same empty result.
  if (!lineupData || !Data::UserManager::IsVipUser() || !lineupData->IsOnGoing())
    return std::nullopt;
  return LocalVipExpiry();
}

}  // namespace

COMPONENT(VipCourseUI)
COMPONENT(VipFreeTrialUI)

bool IsJapanese() {
  return Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
}

// The monthly binding never fills this text, so it is hidden once here.
void VipCourseUI::Awake() { SetActive(textWeek, false); }

void VipCourseUI::InitByMonthly(const Shared<Data::LineupData>& lineupData, bool bInUse,
                                bool bIsPurchase, Action<> action) {
  onClick = std::move(action);
  SetText(textTitle, LocalizeManager::Get("SHOP_VIP_MONTHLYCOURSE_TITLE"));
  SetText(textCancel, LocalizeManager::Get("SHOP_VIP_MONTHLYCOUSE_CANCEL"));
  SetText(textCourse, LocalizeManager::Get("SHOP_VIP_COURSE"));
  SetActive(textCourse, IsJapanese());
  SetDates(lineupData);
  SetPrice(lineupData);
  SetText(textOnBatch, LocalizeManager::Get("SHOP_VIP_MONTHLYCOURSE_BATCH"));
  SetButtonListener(button, {this, &VipCourseUI::OnClick}, true);
  // The two flags are independent. In use and not purchasable gives a dead button under the filter
  // with the "on" object shown; purchasable and not in use gives a live button, the "off" object
  // and the animation.
  SetButtonInteractable(button, bIsPurchase);
  SetActive(disableFilterObj, !bIsPurchase);
  SetActive(onObj, bInUse);
  SetActive(offObj, !bInUse);
  SetActive(animObj, bIsPurchase && !bInUse);
}

void VipCourseUI::SetDates(const Shared<Data::LineupData>& lineupData) {
  // Both the renewal and the end group are cleared, so a card that showed a renewal date does not
  // keep it beside the end date after a cancellation.
  for (const Ref<GameObject>& hidden : {Ref<GameObject>(updateObj), Ref<GameObject>(endObj)})
    SetActive(hidden, false);
  for (const Ref<Text>& hidden : {Ref<Text>(textUpdate), Ref<Text>(textUpdateDate),
                                  Ref<Text>(textEnd), Ref<Text>(textEndDate)})
    SetActive(hidden, false);
  const auto expiry = RunningExpiry(lineupData);
  if (!expiry) return;
  const bool cancelled = Data::UserManager::IsSubscriptionStateCancel();
  // The label takes the date too: its text is the one the plan dialog shows formatted with the
  // date, so left unformatted here it would show its placeholders. The card has no date field of
  // its own; where it has one, that shows the date again on its own.
  const Ref<Text> label = cancelled ? textEnd : textUpdate;
  const Ref<Text> date = cancelled ? textEndDate : textUpdateDate;
  SetText(label,
          FormatDate(cancelled ? "SHOP_VIP_MONTHLYCOURSE_END" : "SHOP_VIP_MONTHLYCOURSE_UPDATE",
                     *expiry));
  SetText(date, FormatDate("SHOP_VIP_MONTHLYCOURSE_DATE", *expiry));
  SetActive(cancelled ? endObj : updateObj, true);
  SetActive(label, true);
  SetActive(date, true);
}

void VipCourseUI::SetPrice(const Shared<Data::LineupData>& lineupData) {
  // Emptied first, so a product without a store price leaves a blank row and not the price of an
  // earlier binding.
  SetText(textCurrencyUnit, "");
  SetText(textPriceNum, "");
  SetText(textPrice, "");
  const auto price =
      lineupData && lineupData->Data ? VipPriceOf(lineupData->Data->product_id) : std::nullopt;
  if (!price) return;
  SetText(textCurrencyUnit, price->currency);
  // Currency and number go to separate texts, unlike the plan dialog, which joins them into one.
  SetText(textPriceNum, price->Number());
  SetText(textPrice, LocalizeManager::Get("SHOP_VIP_FREETRIAL_BILLED_MONTHLY2"));
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(RelayoutPrice());
}

// The price row's texts changed width: its layout is made to measure them again.
Step VipCourseUI::RelayoutPrice() {
  // Waits a frame after the texts are set before touching the layout.
  co_await NextFrame();
  // Checked after the wait, as the group may be unset or gone by then.
  if (!priceHorizontalLayoutGroup) co_return;
  // Switching the group off and on is what triggers the new measurement; the end state is enabled.
  priceHorizontalLayoutGroup->SetEnabled(false);
  priceHorizontalLayoutGroup->SetEnabled(true);
}

void VipCourseUI::OnClick() {
  if (onClick) onClick();
}

void VipFreeTrialUI::InitByFreeTrial(const Shared<Data::LineupData>& lineupData, bool bInFreeTrial,
                                     bool bInUseMonthly, bool bIsPurchase, Action<> action) {
  SetText(textTitle, LocalizeManager::Get("SHOP_VIP_FREETRIAL_TITLE"));
  SetText(textCancel, LocalizeManager::Get("SHOP_VIP_ENABLE_CANCEL_ANDROID"));
  // Both dates start hidden and empty; at most one of them is shown below, and neither without an
  // expiry.
  SetActive(textEnd, false);
  SetActive(textUpdate, false);
  SetText(textEnd, "");
  SetText(textUpdate, "");
  // Here the caller's flag says whether the course runs; the lineup is not asked.
  const auto expiry =
      Data::UserManager::IsVipUser() && bInUseMonthly ? LocalVipExpiry() : std::nullopt;
  if (expiry && Data::UserManager::IsSubscriptionStateCancel()) {
    SetText(textEnd, FormatDate("SHOP_VIP_FREETRIAL_END", *expiry));
    SetActive(textEnd, true);
  } else if (expiry) {
    // Formats directly because this text takes a fourth value, the plan's name, after the year,
    // month and day that FormatDate would pass.
    SetText(textUpdate, Format(LocalizeManager::Get("SHOP_VIP_FREETRIAL_UPDATE"), expiry->Year(),
                               expiry->Month(), expiry->Day(),
                               LocalizeManager::Get("SHOP_VIP_FREETRIAL_UPDATE_MONTHLY")));
    SetActive(textUpdate, true);
  }
  const auto price =
      lineupData && lineupData->Data ? VipPriceOf(lineupData->Data->product_id) : std::nullopt;
  // Without a price the two sentences below are still written, with nothing in the price's place.
  const std::string priceText = price ? price->currency + price->Number() : "";
  SetText(textEndInfo, Format(LocalizeManager::Get("SHOP_VIP_FREETRIAL_END_INFO"), priceText));
  SetText(textTrial01,
          Format(LocalizeManager::Get("SHOP_VIP_FREETRIAL_BILLED_MONTHLY"), priceText));
  SetText(textTrial02, LocalizeManager::Get("SHOP_VIP_FREETRIAL_CANCELANYTIME_MONTHLY"));
  SetButtonListener(button, {this, &VipFreeTrialUI::OnClick}, true);
  SetButtonInteractable(button, bIsPurchase);
  SetActive(disabledFilterObj, !bIsPurchase);
  SetText(textFirstTime1, LocalizeManager::Get("SHOP_VIP_FREETRIAL_BATCH"));
  SetText(textFirstTime2, LocalizeManager::Get("SHOP_VIP_FREETRIAL_BATCH"));
  SetText(textOff, LocalizeManager::Get("SHOP_VIP_FREETRIAL_NON_USE"));
  SetText(textOn, LocalizeManager::Get("SHOP_VIP_FREETRIAL_IN_USE"));
  SetActive(offObj, !bInFreeTrial);
  SetActive(onObj, bInFreeTrial);
  // The listener set above reads this member at tap time, so storing it last is enough.
  onClick = std::move(action);
}

void VipFreeTrialUI::OnClick() {
  if (onClick) onClick();
}

}  // namespace TAVRO::Shop::Vip
