/*
 * Drives the VIP page: fills its texts from server settings, shows either the trial or the monthly
 * card, and answers its buttons. Init must run first, as it stores the view and creates the
 * settings that the later steps read. Purchase and restore run as coroutines that wait on a shared
 * flag set by a callback, and both end in UpdateView, which reloads the settings before drawing
 * the card again. Dialogs are cloned from prefabs held by the view.
 */
#include "shop/vip/vip_purchase_view.h"

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/service/server_setting_manager.h"
#include "net/api/shop.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/coroutine_manager.h"
#include "shop/purchase_initializer.h"
#include "shop/utility/shop_utility.h"
#include "shop/vip/modal_vip_importants.h"
#include "shop/vip/modal_vip_plan.h"
#include "shop/vip/shop_subscription_buy_controller.h"
#include "shop/vip/vip_course_ui.h"
#include "shop/vip/vip_price.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop::Vip {
namespace {

using Data::ServerSettingManager;
using Localize::LocalizeManager;
using Network::ServerSettingType;
using Network::SubscriptionFreeStatus;

void OpenAddress(ServerSettingType type) {
  const std::string address = ServerSettingManager::GetUrl(type);
  // A setting without an address opens nothing.
  if (!address.empty()) TAVRO::Modal::ModalManager::OpenWebView(address, true);
}

}  // namespace

COMPONENT(VipPurchaseView)

bool IsReleased(ServerSettingType type) {
  const auto date = ServerSettingManager::GetDateTime(type);
  // A missing date counts as not released; the release moment itself already counts as released.
  return date && App::GameTimer::Now() >= *date;
}

// Hides the weekly course's objects; the controller only ever fills the monthly and trial ones.
void VipPurchaseView::Awake() {
  SetActive(textWeekCourseTitle, false);
  SetActive(textWeekCourse, false);
  SetActive(textWeekCourseAcquisition, false);
  SetActive(imageWeekCourseAcquisition, false);
  SetActive(weekCourseUI, false);
}

void VipPurchaseViewController::Init(const Ref<VipPurchaseView>& pageView,
                                     const Ref<engine::Canvas>& hostCanvas) {
  view = pageView;
  parentCanvas = hostCanvas;
  // Replaces any settings of an earlier Init. It must come before the card layout, which takes its
  // lineup and trial status from here.
  settings.emplace();
  settings->Init();
  // SetTexts dereferences the view without a check, so it is called only with one; the two updates
  // after it check for themselves.
  if (view) SetTexts();
  UpdateCourseLayout();
  UpdateRestoreButton();
}

void VipPurchaseViewController::SetTexts() {
  const auto text = [](const Ref<Text>& label, std::string_view key) {
    UIBase::SetText(label, LocalizeManager::Get(key));
  };
  const VipPurchaseView& page = *view;
  text(page.textTitle, "SHOP_VIP_TOP_TITLE");
  text(page.textPlus, "SHOP_VIP_TOP_PLUS");
  text(page.textMonthCourseTitle, "SHOP_VIP_TOP_MONTHLYCOURSE_TITLE");
  text(page.textMonthCourse, "SHOP_VIP_COURSE");
  UIBase::SetActive(page.textMonthCourse, IsJapanese());
  // The row itself is kept, not just its value, because the unit's wording below needs to tell a
  // missing row from a value of 0.
  const auto monthly = ServerSettingManager::Get(ServerSettingType::SubscriptionHcOnMonth);
  const int monthlyNocta = monthly ? monthly->value : 0;
  UIBase::SetText(page.textMonthCourseAcquisition,
                  Format(LocalizeManager::Get("SHOP_VIP_TOP_COUSE_GET_NUM"), monthlyNocta));
  // The flag is true for 0 and for 2 or more, and false for 1, as English plurals go: "0 points",
  // "1 point", "2 points". With no row it is false, although the number shown is 0.
  UIBase::SetText(page.textMonthCourseAcquisitionPts,
                  LocalizeManager::Get("SHOP_VIP_TOP_COUSE_GET_PTS",
                                       monthly && (monthlyNocta == 0 || monthlyNocta > 1)));
  text(page.textMonthCourseAcquisition1, "SHOP_VIP_TOP_COUSE_GET_TEXT");
  text(page.textMonthCourseBonus, "SHOP_VIP_TOP_COUSE_BONUS_GET");
  UIBase::SetText(page.textMonthCourseBonusNum,
                  Format(LocalizeManager::Get("SHOP_VIP_TOP_COUSE_BONUS_GET_NUM"),
                         SettingValue(ServerSettingType::SubscriptionHcByContinue)));
  UIBase::SetActive(page.monthCourseBatchGetObj, true);
  text(page.textCautionJapanese, "SHOP_VIP_TOP_COUSE_CAUTION_JAPANESE");
  UIBase::SetActive(page.textCautionJapanese, Utility::IsJpyModeSwitchOne());
  text(page.textLoginBonusGradeupContent, "SHOP_VIP_TOP_LOGINBONUS_GRADEUP_CONTENT");
  UIBase::SetText(page.textApUpContent,
                  Format(LocalizeManager::Get("SHOP_VIP_TOP_AP_UP_CONTENT"),
                         SettingValue(ServerSettingType::SubscriptionBonusAp)));
  // The setting is in hundredths, so 150 is printed from 1.5.
  UIBase::SetText(page.textExpUpContent,
                  Format(LocalizeManager::Get("SHOP_VIP_TOP_EXP_UP_CONTENT"), ExpBonus()));
  text(page.textJobGradeUpContent, "SHOP_VIP_TOP_JOB_GRADEUP_CONTENT");
  text(page.textJobDropUpContent, "SHOP_VIP_TOP_JOB_DROP_UP_CONTENT");
  text(page.textShopGradeUpContent, "SHOP_VIP_TOP_SHOP_GRADEUP_CONTENT");
  text(page.textUmbracastGradeUpContent, "SHOP_VIP_TOP_UMBRACAST_GRADEUP_CONTENT");
  UIBase::SetActive(page.goUmbracastGradeUpObj, IsReleased(ServerSettingType::UmbracastRelease));
  const bool vip2 = IsReleased(ServerSettingType::Vip2Release);
  // Before the release date the three rows are hidden whole and their texts are not set. After it
  // only the texts are written, so the rows rely on being active in the prefab.
  if (vip2) {
    text(page.textGachaGradeUpContent, "SHOP_VIP_TOP_GACHA_GRADEUP_CONTENT");
    text(page.textMissionGradeUpContent, "SHOP_VIP_TOP_MISSION_GRADEUP_CONTENT");
    text(page.textBattleGradeUpContent, "SHOP_VIP_TOP_BATTLE_GRADEUP_CONTENT");
  } else {
    UIBase::SetActive(page.GachaGradeUpObj, false);
    UIBase::SetActive(page.MissionGradeUpObj, false);
    UIBase::SetActive(page.BattleGradeUpObj, false);
  }
  UIBase::SetActive(page.notesObj, true);
  UIBase::SetActive(page.androidOnObj, false);
  text(page.textNotesShikaku, "SHOP_VIP_WARNING_TITLE_SHIKAKU_ANDROID");
  text(page.textNotesTitle, "SHOP_VIP_WARNING_TITLE_ANDROID");
  text(page.textNotesSentence, "SHOP_VIP_WARNING_CONTEXT_ANDROID");
  UIBase::SetActive(page.buttonNotes, false);
  UIBase::SetButtonListener(page.buttonDetails,
                            {this, &VipPurchaseViewController::OnClick_Details});
  if (page.buttonPrivacyPolicy)
    page.buttonPrivacyPolicy->Init(LocalizeManager::Get("SHOP_VIP_TOP_PRIVACYPOLICY_BUTTON"),
                                   {this, &VipPurchaseViewController::OnClick_PrivacyPolicy});
  if (page.buttonTermsOfService)
    page.buttonTermsOfService->Init(LocalizeManager::Get("SHOP_VIP_TOP_TERMSOFSERVICE_BUTTON"),
                                    {this, &VipPurchaseViewController::OnClick_TermsOfService});
}

void VipPurchaseViewController::UpdateCourseLayout() {
  if (!view) return;
  // The null branch makes this a temporary, which the const reference keeps alive to the end of
  // the method.
  const auto& monthly = settings ? settings->MonthlySubscriptionData() : nullptr;
  // Without a lineup both flags are false, so the card appears as not in use and with its button
  // disabled.
  const bool ongoing = monthly && monthly->IsOnGoing();
  const bool purchasable = monthly && monthly->IsPurchase();
  // Without settings the trial counts as over, which leads to the monthly card.
  const SubscriptionFreeStatus status =
      settings ? settings->Status() : SubscriptionFreeStatus::After;
  // The trial card stays both before and during the trial; any other status gets the monthly card.
  // Each branch fills its card before showing it and then hides the other, so the two are not left
  // showing together.
  if (status == SubscriptionFreeStatus::Before || status == SubscriptionFreeStatus::Going) {
    // Returns before either card is switched, so a view without this card keeps what it was
    // showing.
    if (!view->trialCourseUI) return;
    view->trialCourseUI->InitByFreeTrial(monthly, status == SubscriptionFreeStatus::Going, ongoing,
                                         purchasable,
                                         {this, &VipPurchaseViewController::OnClick_Trial});
    UIBase::SetActive(view->trialCourseUI, true);
    UIBase::SetActive(view->monthCourseUI, false);
    return;
  }
  if (!view->monthCourseUI) return;
  view->monthCourseUI->InitByMonthly(monthly, ongoing, purchasable,
                                     {this, &VipPurchaseViewController::OnClick_PurchaseMonthly});
  UIBase::SetActive(view->monthCourseUI, true);
  UIBase::SetActive(view->trialCourseUI, false);
}

void VipPurchaseViewController::UpdateRestoreButton() {
  if (!view || !view->buttonRestore) return;
  view->buttonRestore->Init(LocalizeManager::Get("SHOP_VIP_TOP_RESTORE_BUTTON"),
                            {this, &VipPurchaseViewController::OnClick_Restore}, true);
}

void VipPurchaseViewController::UpdateView() {
  // Must come first: the layout below reads the lineup and status that this brings up to date.
  if (settings) settings->Update();
  UpdateCourseLayout();
  UpdateRestoreButton();
}

namespace {

int MonthlyLineupId(const VipSettings* settings) {
  const auto& monthly = settings ? settings->MonthlySubscriptionData() : nullptr;
  // With no lineup, -1 makes the purchase controller finish at once without asking the store.
  return monthly ? monthly->LineupId() : -1;
}

}  // namespace

void VipPurchaseViewController::OnClick_Trial() {
  // The trial card buys the same monthly lineup as the monthly card; there is no separate trial
  // id.
  CoroutineManager::StartCoroutineByInstance(SubscriptionPurchase(MonthlyLineupId(Settings())));
}

void VipPurchaseViewController::OnClick_PurchaseMonthly() {
  CoroutineManager::StartCoroutineByInstance(SubscriptionPurchase(MonthlyLineupId(Settings())));
}

Step VipPurchaseViewController::SubscriptionPurchase(int lineupId) {
  const auto done = MakeShared<bool>(false);
  // For a negative id the callback runs inside this call. The flag is then already set when the
  // wait begins, so the coroutine still goes on.
  ShopSubscriptionBuyController::Buy(lineupId, {this, [done] { *done = true; }});
  co_await Until([done] { return *done; });
  // Reached after a cancelled or failed purchase as well, since the controller reports every
  // ending.
  UpdateView();
}

void VipPurchaseViewController::OnClick_Details() {
  if (!view || !view->modalVipImportantsPrefab) return;
  const Ref<GameObject> clone = BehaviourBase::Instantiate(view->modalVipImportantsPrefab, nullptr);
  const auto dialog = clone ? clone->GetComponent<ModalVipImportants>() : nullptr;
  // A prefab without the dialog component is of no use, so its clone is removed rather than left
  // in the scene.
  if (!dialog) {
    Destroy(clone);
    return;
  }
  clone->SetActive(true);
  dialog->InitByBenefits();
}

void VipPurchaseViewController::OnClick_TermsOfService() {
  OpenAddress(ServerSettingType::TermsOfServiceURL);
}

void VipPurchaseViewController::OnClick_PrivacyPolicy() {
  OpenAddress(ServerSettingType::PrivacyPolicyURL);
}

void VipPurchaseViewController::OnClick_Restore() {
  CoroutineManager::StartCoroutineByInstance(Restore());
}

Step VipPurchaseViewController::Restore() {
  // The indicator is optional: without a view or prefab the restore runs all the same.
  const Ref<GameObject> busy = view && view->busyIndicatorPrefab
                                   ? BehaviourBase::Instantiate(view->busyIndicatorPrefab, nullptr)
                                   : nullptr;
  if (busy) busy->SetActive(true);
  const auto answered = MakeShared<bool>(false);
  // The result is ignored, so the purchase data and the page are refreshed whether or not anything
  // was restored.
  Util::Purchasing::PurchaseManager::Restore({this, [answered](bool) { *answered = true; }});
  co_await Until([answered] { return *answered; });
  // The indicator goes as soon as the store has answered, before the purchase data is initialised
  // again.
  Destroy(busy);
  PurchaseInitializer::InitPurhcase(std::nullopt, true, false);
  // The page is drawn only after the initialisation ends, so that it does not show prices or
  // states from before the restore.
  co_await While([] { return PurchaseInitializer::IsInitializing(); });
  UpdateView();
}

// Opens the plan dialog and ends only once that dialog is gone, so a caller can await it as one
// step.
Step VipPurchaseViewController::ProcessTrialFree() {
  if (!view || !view->modalVipPlanPrefab) co_return;
  const Ref<GameObject> clone = BehaviourBase::Instantiate(view->modalVipPlanPrefab, nullptr);
  const auto dialog = clone ? clone->GetComponent<ModalVipPlan>() : nullptr;
  if (!dialog) {
    Destroy(clone);
    co_return;
  }
  clone->SetActive(true);
  // The dialog gets UpdateView as its update action and calls it after a purchase, just before
  // closing. Closing by the button leaves the page as it was.
  dialog->Init(settings ? settings->MonthlySubscriptionData() : nullptr,
               {this, &VipPurchaseViewController::UpdateView});
  if (parentCanvas && dialog->Canvas())
    dialog->Canvas()->sortingOrder = parentCanvas->sortingOrder + 1;
  // The reference turns false when the clone is destroyed, which is what ends the wait.
  co_await While([clone] { return static_cast<bool>(clone); });
}

}  // namespace TAVRO::Shop::Vip
