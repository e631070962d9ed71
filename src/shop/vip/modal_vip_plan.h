#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "data/shop/shop_data_manager.h"
#include "shop/modal/modal_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
}

namespace TAVRO::Shop::Vip {

/// A course's card in the plan dialog: its price (and for the monthly course, what that makes a
/// week) and its renewal date while it runs.
class VipPlanUI : public UIBase {
 public:
  void InitByMonthly(const Shared<Data::LineupData>& lineupData, bool bInUse, Action<> action);
  void InitByWeekly(const Shared<Data::LineupData>& lineupData, bool bInUse, Action<> action);
  void Init(Action<> action) { onClick = std::move(action); }
  void OnClick();

  /// The monthly price over four weeks, in the store's currency: "¥500" of "¥2,000".
  static std::string WeeklyPriceText(const std::string& productId);

 private:
  void InitCard(const Shared<Data::LineupData>& lineupData, bool bInUse, Action<> action,
                bool isMonthly);

  OptionalRef<Button> button;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textCourse;
  OptionalRef<Text> textPrice;
  OptionalRef<Text> textUpdate;
  OptionalRef<Text> textWeek;
  OptionalRef<GameObject> animObj;
  OptionalRef<GameObject> onObj;
  OptionalRef<Text> textBatch;
  FIELDS(VipPlanUI, button, textTitle, textCourse, textPrice, textUpdate, textWeek, animObj, onObj,
         textBatch)

  Action<> onClick;
};

/// The choice of plan, with the paid currency held in its header.
class ModalVipPlan : public Modal::ModalBase {
 public:
  void Init(const Shared<Data::LineupData>& monthlySubscriptionData, Action<> _onUpdate);
  void OnClick_Plan(int lineupId);
  Step SubscriptionPurchase(int lineupId);
  void OnClick_Cancel();
  const Ref<engine::Canvas>& Canvas() const { return canvas; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  Step _Finish() override;

 private:
  void Close();

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<Common::Header::HeaderCommon> header;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<Text> textMessage;
  OptionalRef<Text> textMessageWarning;
  OptionalRef<VipPlanUI> weekPlanUI;
  OptionalRef<VipPlanUI> monthPlanUI;
  FIELDS(ModalVipPlan, canvas, header, animInOut, buttonClose, textMessage, textMessageWarning,
         weekPlanUI, monthPlanUI)

  Action<> onUpdate;
  /// A purchase started from the card closes the dialog when it ends, which may be after the
  /// close button has: the second close would run on a dialog already gone.
  bool isClosing = false;
};

/// A notice that the device's model changed; the VIP page carries it, and nothing opens it yet.
class ModalModelChange : public Modal::ModalBase {
 public:
  void OnClick_Close();

 protected:
  void Awake() override;
  Step _Finish() override;

 private:
  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::TextButton> buttonOk;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textSentence;
  FIELDS(ModalModelChange, canvas, animInOut, buttonOk, textTitle, textSentence)
};

}  // namespace TAVRO::Shop::Vip
