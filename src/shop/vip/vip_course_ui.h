/*
 * Declares the two course cards of the VIP page, which share one pattern: a binding method takes
 * the lineup, state flags and a tap action, writes the texts and switches the objects. The page
 * shows one card at a time and binds it again after a purchase or restore, so a binding must fully
 * replace the previous state.
 */
#pragma once

#include "core/ui/ui_base.h"
#include "data/shop/shop_data_manager.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace TAVRO::Shop::Vip {

/// The card of the monthly course on the VIP page: its price, and its renewal or end date while
/// the player's course runs.
class VipCourseUI : public UIBase {
 public:
  // `bInUse` picks the "on" or "off" object; `bIsPurchase` decides whether the button responds and
  // the filter is lifted. `lineupData` may be null, which leaves the dates hidden and the price
  // blank.
  void InitByMonthly(const Shared<Data::LineupData>& lineupData, bool bInUse, bool bIsPurchase,
                     Action<> action);
  // Replaces only the tap action and leaves texts and state as they are.
  void Init(Action<> action) { onClick = std::move(action); }
  void OnClick();

 protected:
  void Awake() override;

 private:
  // Hides both date groups, then shows at most one: end when the subscription is cancelled,
  // renewal otherwise.
  void SetDates(const Shared<Data::LineupData>& lineupData);
  void SetPrice(const Shared<Data::LineupData>& lineupData);
  // Runs as a coroutine started by SetPrice, only when there is a price to lay out.
  Step RelayoutPrice();

  OptionalRef<Button> button;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textCancel;
  OptionalRef<Text> textCourse;
  OptionalRef<Text> textCurrencyUnit;
  OptionalRef<Text> textPriceNum;
  OptionalRef<Text> textPrice;
  OptionalRef<GameObject> updateObj;
  OptionalRef<Text> textUpdate;
  OptionalRef<Text> textUpdateDate;
  OptionalRef<GameObject> endObj;
  OptionalRef<Text> textEnd;
  OptionalRef<Text> textEndDate;
  OptionalRef<Text> textWeek;
  OptionalRef<GameObject> animObj;
  OptionalRef<GameObject> onObj;
  OptionalRef<GameObject> offObj;
  OptionalRef<Text> textOnBatch;
  OptionalRef<GameObject> disableFilterObj;
  OptionalRef<HorizontalLayoutGroup> priceHorizontalLayoutGroup;
  FIELDS(VipCourseUI, button, textTitle, textCancel, textCourse, textCurrencyUnit, textPriceNum,
         textPrice, updateObj, textUpdate, textUpdateDate, endObj, textEnd, textEndDate, textWeek,
         animObj, onObj, offObj, textOnBatch, disableFilterObj, priceHorizontalLayoutGroup)

  Action<> onClick;
};

/// The card of the free trial, shown until the trial has been used.
class VipFreeTrialUI : public UIBase {
 public:
  // `bInUseMonthly` allows a date to be shown, while `bInFreeTrial` only switches the "on" and
  // "off" objects.
  void InitByFreeTrial(const Shared<Data::LineupData>& lineupData, bool bInFreeTrial,
                       bool bInUseMonthly, bool bIsPurchase, Action<> action);
  void OnClick();

 private:
  OptionalRef<Button> button;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textCancel;
  OptionalRef<Text> textEndInfo;
  OptionalRef<GameObject> offObj;
  OptionalRef<Text> textOff;
  OptionalRef<GameObject> animObj;
  OptionalRef<GameObject> onObj;
  OptionalRef<Text> textOn;
  OptionalRef<Text> textUpdate;
  OptionalRef<Text> textEnd;
  OptionalRef<Text> textFirstTime1;
  OptionalRef<GameObject> disabledFilterObj;
  OptionalRef<Text> textTrial01;
  OptionalRef<Text> textTrial02;
  OptionalRef<Text> textFirstTime2;
  FIELDS(VipFreeTrialUI, button, textTitle, textCancel, textEndInfo, offObj, textOff, animObj,
         onObj, textOn, textUpdate, textEnd, textFirstTime1, disabledFilterObj, textTrial01,
         textTrial02, textFirstTime2)

  Action<> onClick;
};

/// The course's name beside its title shows only in Japanese.
bool IsJapanese();

}  // namespace TAVRO::Shop::Vip
