#pragma once

#include "data/shop/sale_data_manager.h"
#include "shop/entry.h"
#include "shop/sale/sale_offer.h"

namespace TAVRO::Sale {

/// The time-limited sale on offer.
class TimeLimitSaleController::Offer : public SaleOffer<TimeLimitSaleController::Offer> {
 public:
  using SaleData = Data::SaleData;

  /// One offer: ends when it is bought, closed, or left for the shop.
  Step Execute(Shared<SaleData> sale, bool isCallViewSaleApi, Action<> shopAction,
               bool bViewHideBar, int popupId);
  bool Setup(const Ref<Modal::ModalSale>& modal, const Shared<SaleData>& sale, bool bViewHideBar,
             int popupId);
  Step UpdateSaleCloseTime(DateTime close, std::string closeString);
  Step CloseProcess();
  Step BuyProcess(Shared<SaleData> sale);
  Step ShopProcess(Shared<SaleData> sale);
  void closeAction();
  void ResetButtonEvents();
  void OnPurchase_Success(int lineupId);
  void OnClosedTime();

  /// "SALE_MODAL_PERIOD_LIMITTIME" in days from 2 days on, hours, minutes and seconds below.
  static std::string TimeLeftText(TimeSpan remaining);

  bool isNoticeWidButtonEnabled = false;

 private:
  /// Whether the single lineup may still be bought here.
  bool SetupSingle(const Ref<Modal::ModalSale>& modal, int lineupId);

  Shared<SaleData> saleData;
  Action<> onShop;
};

}  // namespace TAVRO::Sale
