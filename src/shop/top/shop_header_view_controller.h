#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
class CurrencyBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::Shop {

/// The shop's header: the title bar with the way back, the home button and the counters of paid
/// and soft currency, and the exchange items' counter while the exchange tab is open.
class ShopHeaderViewController : public UIBase {
 public:
  /// From a story the way back returns to it and there is no home button.
  void Init(bool bFromAdv);
  void UpdateHeaderInfo();
  void SetChangeItem(bool active);
  /// Show and hide the phone frame's status bar over the shop.
  void In();
  void Out();
  void OnClick_Billing();

  Action<> OnHome;
  Action<> OnPrevApp;
  Action<> OnBilling;
  Action<> OnReturnAdv;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// The name of where the back button leads.
  static std::string BackLabel();

  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> title;
  OptionalRef<Common::Header::CurrencyBase> changeItemCurrency;
  OptionalRef<GameObject> canvasPhoneObj;
  FIELDS(ShopHeaderViewController, headerCommon, title, changeItemCurrency, canvasPhoneObj)
};

}  // namespace TAVRO::Shop
