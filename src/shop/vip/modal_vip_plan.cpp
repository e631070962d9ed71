/*
 * Runs the plan dialog and its price card, and a separate notice dialog. The dialog binds the
 * monthly card to a lineup, and a tap on the card starts a coroutine that hands the lineup id to
 * the subscription controller and waits for its callback. When that ends, the dialog tells its
 * opener through the update action and then closes itself. The close button shares that closing
 * path, and a flag lets just the first request through. Prices, local expiry dates and date texts
 * come from the shared VIP price helpers.
 */
#include "shop/vip/modal_vip_plan.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/service/user_manager.h"
#include "shop/vip/shop_subscription_buy_controller.h"
#include "shop/vip/vip_course_ui.h"
#include "shop/vip/vip_price.h"
#include "ui_common/header/header_common.h"

namespace TAVRO::Shop::Vip {
namespace {

using Common::Header::CurrencyType;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

constexpr int kWeeksInMonth = 4;

}  // namespace

COMPONENT(VipPlanUI)
COMPONENT(ModalVipPlan)
COMPONENT(ModalModelChange)

std::string VipPlanUI::WeeklyPriceText(const std::string& productId) {
  // An empty id or a product the store does not list gives an empty text, not a zero price.
  const auto price = VipPriceOf(productId);
  if (!price) return "";
  // The scaled amount goes through the same formatter as the full price, so in yen 2,000 / 4 is
  // written as "500" without decimals.
  return price->currency + price->Number(price->price.Scaled(1, kWeeksInMonth));
}

void VipPlanUI::InitCard(const Shared<Data::LineupData>& lineupData, bool bInUse, Action<> action,
                         bool isMonthly) {
  onClick = std::move(action);
  SetText(textTitle, LocalizeManager::Get(isMonthly ? "SHOP_VIP_MONTHLYCOURSE_TITLE"
                                                    : "SHOP_VIP_WEEKLYCOURSE_TITLE"));
  SetText(textCourse, LocalizeManager::Get("SHOP_VIP_COURSE"));
  SetActive(textCourse, IsJapanese());
  // Hidden first and shown again only when every condition below holds, so a card bound a second
  // time cannot keep an old renewal date.
  SetActive(textUpdate, false);
  const auto expiry = LocalVipExpiry();
  // The unconverted expiry is the one compared with the clock; the local one is only for the text.
  const auto utcExpiry = Data::UserManager::TryGetVipExpiresDateTime();
  if (lineupData && Data::UserManager::IsVipUser() && lineupData->IsOnGoing() && expiry &&
      utcExpiry && *utcExpiry > App::GameTimer::Now()) {
    SetText(textUpdate,
            FormatDate(isMonthly ? "SHOP_VIP_MONTHLYCOURSE_UPDATE" : "SHOP_VIP_WEEKLYCOURSE_UPDATE",
                       *expiry));
    SetActive(textUpdate, true);
  }
  // Without a lineup or its data the id stays empty, the price lookup yields none and the price
  // text is blank.
  const std::string productId =
      lineupData && lineupData->Data ? lineupData->Data->product_id : std::string();
  const auto price = VipPriceOf(productId);
  SetText(textPrice, price ? price->currency + price->Number() : "");
  if (isMonthly) {
    SetText(textWeek, Format(LocalizeManager::Get("SHOP_VIP_MONTHLYCOURSE_WEEKPRICE"),
                             WeeklyPriceText(productId)));
  }
  SetButtonListener(button, {this, &VipPlanUI::OnClick}, true);
  // A course in use cannot be tapped: its "on" object shows, and the animated object is left to a
  // card that can still be chosen.
  SetButtonInteractable(button, !bInUse);
  SetActive(onObj, bInUse);
  SetActive(animObj, !bInUse);
}

void VipPlanUI::InitByMonthly(const Shared<Data::LineupData>& lineupData, bool bInUse,
                              Action<> action) {
  InitCard(lineupData, bInUse, std::move(action), true);
}

void VipPlanUI::InitByWeekly(const Shared<Data::LineupData>& lineupData, bool bInUse,
                             Action<> action) {
  InitCard(lineupData, bInUse, std::move(action), false);
}

// The action may rebind this card; the card stays usable for the next tap.
void VipPlanUI::OnClick() {
  // Runs a copy, because the action may bind the card again and replace the stored one while it is
  // still executing.
  if (const Action<> action = onClick) action();
  SetButtonListener(button, {this, &VipPlanUI::OnClick}, true);
}

void ModalVipPlan::Awake() {
  SetUp(canvas, nullptr);
  SetText(textMessage, LocalizeManager::Get("SHOP_VIP_MODAL_PLAN_MESSAGE"));
  SetText(textMessageWarning, LocalizeManager::Get("SHOP_VIP_MODAL_PLAN_WARNING"));
  if (buttonClose)
    buttonClose->Init(LocalizeManager::Get("SHOP_VIP_MODAL_PLAN_CLOSE_BUTTON"),
                      {this, &ModalVipPlan::OnClick_Cancel}, true);
  // Only the monthly card is bound by Init, so the weekly one stays hidden.
  SetActive(weekPlanUI, false);
}

void ModalVipPlan::Start() {
  if (header) header->SetCurrencyVisible(CurrencyType::Billing, true);
  ModalBase::Start();
}

void ModalVipPlan::OnDestroy() {
  ModalBase::OnDestroy();
  onUpdate = nullptr;
}

void ModalVipPlan::Init(const Shared<Data::LineupData>& monthlySubscriptionData,
                        Action<> _onUpdate) {
  onUpdate = std::move(_onUpdate);
  if (!monthPlanUI) return;
  // The id is captured by value in the card's action, so a tap buys the lineup the card was bound
  // with. Without data it is -1, which the purchase step turns away.
  const int lineupId = monthlySubscriptionData ? monthlySubscriptionData->LineupId() : -1;
  monthPlanUI->InitByMonthly(monthlySubscriptionData,
                             monthlySubscriptionData && monthlySubscriptionData->IsOnGoing(),
                             {this, [this, lineupId] { OnClick_Plan(lineupId); }});
}

void ModalVipPlan::OnClick_Plan(int lineupId) {
  SceneManager::StartCoroutineByInstance(SubscriptionPurchase(lineupId));
}

Step ModalVipPlan::SubscriptionPurchase(int lineupId) {
  // An id of 0 or less ends here, before the store is asked, and leaves the dialog open.
  if (lineupId <= 0) co_return;
  // Shared between the callback and the wait, so the flag outlives whichever of them ends first.
  const auto done = MakeShared<bool>(false);
  ShopSubscriptionBuyController::Buy(lineupId, {this, [done] { *done = true; }});
  co_await Until([done] { return *done; });
  // The opener refreshes before the dialog starts to close. This also runs after a cancelled or
  // failed purchase, since the controller reports every ending alike.
  if (onUpdate) onUpdate();
  Close();
}

void ModalVipPlan::OnClick_Cancel() { Close(); }

void ModalVipPlan::Close() {
  if (isClosing) return;
  isClosing = true;
  SceneManager::StartCoroutineByInstance(Finish(true));
}

Step ModalVipPlan::_Finish() {
  // Undoes what Start switched on, before the closing clip plays.
  if (header) header->SetCurrencyVisible(CurrencyType::Billing, false);
  if (animInOut) co_await animInOut->Out();
}

void ModalModelChange::Awake() {
  SetUp(canvas, nullptr);
  SetText(textTitle, LocalizeManager::Get("SHOP_VIP_MODAL_MODELCHANGE_TITLE"));
  SetText(textSentence, LocalizeManager::Get("SHOP_VIP_MODAL_MODELCHANGE_SENTENCE"));
  if (buttonOk)
    buttonOk->Init(LocalizeManager::Get("SHOP_VIP_MODAL_MODELCHANGE_CLOSE_BUTTON"),
                   {this, &ModalModelChange::OnClick_Close}, true);
}

void ModalModelChange::OnClick_Close() { SceneManager::StartCoroutineByInstance(Finish(true)); }

Step ModalModelChange::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

}  // namespace TAVRO::Shop::Vip
