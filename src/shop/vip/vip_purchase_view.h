#pragma once

#include "core/ui/text/text_button.h"
#include "engine/ui/graphics/canvas.h"
#include "shop/vip/vip_settings.h"

namespace TAVRO::Shop::Vip {

class VipCourseUI;
class VipFreeTrialUI;

/// The VIP page as laid out: the course's benefits, its notes and links, and the card of the
/// course or of its free trial. The weekly course's pieces stay hidden.
class VipPurchaseView : public UIBase {
 public:
  OptionalRef<Text> textPlus;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textWeekCourseTitle;
  OptionalRef<Text> textWeekCourse;
  OptionalRef<Text> textWeekCourseAcquisition;
  OptionalRef<RawImage> imageWeekCourseAcquisition;
  OptionalRef<Text> textMonthCourseTitle;
  OptionalRef<Text> textMonthCourse;
  OptionalRef<Text> textMonthCourseAcquisition;
  OptionalRef<Text> textMonthCourseAcquisitionPts;
  OptionalRef<Text> textMonthCourseAcquisition1;
  OptionalRef<RawImage> imageMonthCourseAcquisition;
  OptionalRef<GameObject> monthCourseBatchGetObj;
  OptionalRef<Text> textMonthCourseBonus;
  OptionalRef<Text> textMonthCourseBonusNum;
  OptionalRef<Text> textCautionJapanese;
  OptionalRef<GameObject> loginBonusGradeObj;
  OptionalRef<Text> textLoginBonusGradeupContent;
  OptionalRef<GameObject> ApUpObj;
  OptionalRef<Text> textApUpContent;
  OptionalRef<GameObject> ExpUpObj;
  OptionalRef<Text> textExpUpContent;
  OptionalRef<GameObject> jobGradeUpObj;
  OptionalRef<Text> textJobGradeUpContent;
  OptionalRef<GameObject> jobDropUpObj;
  OptionalRef<Text> textJobDropUpContent;
  OptionalRef<GameObject> ShopGradeUpObj;
  OptionalRef<Text> textShopGradeUpContent;
  OptionalRef<GameObject> goUmbracastGradeUpObj;
  OptionalRef<Text> textUmbracastGradeUpContent;
  OptionalRef<GameObject> GachaGradeUpObj;
  OptionalRef<Text> textGachaGradeUpContent;
  OptionalRef<GameObject> MissionGradeUpObj;
  OptionalRef<Text> textMissionGradeUpContent;
  OptionalRef<GameObject> BattleGradeUpObj;
  OptionalRef<Text> textBattleGradeUpContent;
  OptionalRef<GameObject> notesObj;
  OptionalRef<GameObject> androidOnObj;
  OptionalRef<Text> textNotesShikaku;
  OptionalRef<Text> textNotesTitle;
  OptionalRef<Text> textNotesSentence;
  OptionalRef<Button> buttonDetails;
  OptionalRef<Button> buttonNotes;
  OptionalRef<::UI::TextButton> buttonTermsOfService;
  OptionalRef<::UI::TextButton> buttonPrivacyPolicy;
  OptionalRef<::UI::TextButton> buttonRestore;
  OptionalRef<VipFreeTrialUI> trialCourseUI;
  OptionalRef<VipCourseUI> weekCourseUI;
  OptionalRef<VipCourseUI> monthCourseUI;
  OptionalRef<GameObject> modalVipImportantsPrefab;
  OptionalRef<GameObject> modalModelChangePrefab;
  OptionalRef<GameObject> modalVipPlanPrefab;
  OptionalRef<GameObject> busyIndicatorPrefab;
  FIELDS(VipPurchaseView, textPlus, textTitle, textWeekCourseTitle, textWeekCourse,
         textWeekCourseAcquisition, imageWeekCourseAcquisition, textMonthCourseTitle,
         textMonthCourse, textMonthCourseAcquisition, textMonthCourseAcquisitionPts,
         textMonthCourseAcquisition1, imageMonthCourseAcquisition, monthCourseBatchGetObj,
         textMonthCourseBonus, textMonthCourseBonusNum, textCautionJapanese, loginBonusGradeObj,
         textLoginBonusGradeupContent, ApUpObj, textApUpContent, ExpUpObj, textExpUpContent,
         jobGradeUpObj, textJobGradeUpContent, jobDropUpObj, textJobDropUpContent, ShopGradeUpObj,
         textShopGradeUpContent, goUmbracastGradeUpObj, textUmbracastGradeUpContent,
         GachaGradeUpObj, textGachaGradeUpContent, MissionGradeUpObj, textMissionGradeUpContent,
         BattleGradeUpObj, textBattleGradeUpContent, notesObj, androidOnObj, textNotesShikaku,
         textNotesTitle, textNotesSentence, buttonDetails, buttonNotes, buttonTermsOfService,
         buttonPrivacyPolicy, buttonRestore, trialCourseUI, weekCourseUI, monthCourseUI,
         modalVipImportantsPrefab, modalModelChangePrefab, modalVipPlanPrefab, busyIndicatorPrefab)

 protected:
  void Awake() override;
};

/// Drives a VIP page, in the shop's VIP tab or in the VIP dialog: its texts, which course card
/// shows, and the purchase and restore of the course. Its host makes it with New and destroys it
/// with the page.
class VipPurchaseViewController : public Object {
 public:
  /// `parentCanvas` is the dialog's that hosts the page, if any: the page's own dialogs sort
  /// above it.
  void Init(const Ref<VipPurchaseView>& pageView, const Ref<engine::Canvas>& hostCanvas);
  void UpdateView();
  void UpdateCourseLayout();
  void UpdateRestoreButton();

  void OnClick_Trial();
  void OnClick_PurchaseMonthly();
  void OnClick_Details();
  void OnClick_TermsOfService();
  void OnClick_PrivacyPolicy();
  void OnClick_Restore();

  Step SubscriptionPurchase(int lineupId);
  Step Restore();
  /// The plan dialog; nothing on the page starts it.
  Step ProcessTrialFree();

  const VipSettings* Settings() const { return settings ? &*settings : nullptr; }

 private:
  void SetTexts();

  Ref<VipPurchaseView> view;
  Ref<engine::Canvas> parentCanvas;
  std::optional<VipSettings> settings;
};

/// Whether the server setting's date is set and the server clock has reached it.
bool IsReleased(Network::ServerSettingType type);

}  // namespace TAVRO::Shop::Vip
