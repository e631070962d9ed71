#pragma once

#include "core/ui/ui_base.h"
#include "shop/entry.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"

namespace TAVRO::Common::Header {

/// The header along the top of feature screens: the home button and up to three counters, whose
/// plus buttons start the refills. A screen shows the counters it needs.
class HeaderCommon : public UIBase {
 public:
  Ref<Button> ButtonHome() const { return buttonHome; }
  void SetHomeVisible(bool flag) { SetActive(buttonHome, flag); }
  /// A press plays the select sound, then runs the action.
  void SetHomeButton(Action<> action, bool bOneShot);
  /// Null for any type but Billing, Virtual and AP.
  Ref<CurrencyBase> GetCurrency(CurrencyType type) const;
  void SetCurrencyVisible(CurrencyType type, bool flag);
  void SetCurrencyButtonVisible(CurrencyType type, bool flag);
  void SetCurrencyButtonEnable(CurrencyType type, bool flag);
  /// Every counter shows its total at once.
  void UpdateHeaderInfo();

  void OnClick_Ap();
  void OnClick_Virtual();
  void OnClick_Billing();

  Action<> OnApSupplyFinished;
  Action<> OnVirtualSupplyFinished;
  Action<> OnVirtualPlusButton;
  Action<> OnBillingPlusButton;
  bool isEventTop = false;  // Handed to the soft-currency refill.

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  OptionalRef<Button> buttonHome;
  OptionalRef<Billing> billingCurrency;
  OptionalRef<Virtual> virtualCurrency;
  Ref<Shop::ShopSupplyVirtualController> virtualSupplyController;
  OptionalRef<AP> ap;
  Ref<Shop::ShopSupplyApController> apSupplyController;
  FIELDS(HeaderCommon, buttonHome, billingCurrency, virtualCurrency, virtualSupplyController, ap,
         apSupplyController, OnApSupplyFinished, OnVirtualSupplyFinished, OnVirtualPlusButton,
         OnBillingPlusButton, isEventTop)
};

/// The header button that opens and closes the bond list.
class BondsListButton : public UIBase {
 public:
  void BondsListOn();
  void BondsListOff();

  Action<> OnBondsList;

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> buttonBondsList;
  OptionalRef<GameObject> goBondsArrowOn;
  OptionalRef<GameObject> goBondsArrowOff;
  OptionalRef<Text> textBondsList;
  FIELDS(BondsListButton, OnBondsList, buttonBondsList, goBondsArrowOn, goBondsArrowOff,
         textBondsList)
};

}  // namespace TAVRO::Common::Header
