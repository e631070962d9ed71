#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "data/shop/sale_data_manager.h"
#include "shop/entry.h"

namespace TAVRO::Sale {
namespace Modal {
class ModalSale;
}

/// The state of the time-limited sale on offer, shared by every caller. A persistent component,
/// since its steps outlive the dialog they serve.
class TimeLimitSaleController::Offer : public BehaviourSingleton<TimeLimitSaleController::Offer> {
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
  Step Finish();
  Step ModalOut();
  void closeAction();
  void ResetButtonEvents();
  void OnPurchase_Success(int lineupId);
  void OnPurchase_Failed();
  void OnFinish();
  void OnClosedTime();

  /// "SALE_MODAL_PERIOD_LIMITTIME" in days from 2 days on, hours, minutes and seconds below.
  static std::string TimeLeftText(TimeSpan remaining);

  bool isExecuting = false;
  bool isLauncherEnabled = false;
  bool isNoticeWidButtonEnabled = false;
  bool isNoticeWidToastEnabled = false;

 private:
  /// Whether the single lineup may still be bought here.
  bool SetupSingle(const Ref<Modal::ModalSale>& modal, int lineupId);

  Ref<Modal::ModalSale> modalSale;
  Shared<SaleData> saleData;
  Action<> onShop;
  bool isFailed = false;
  bool isSucceeded = false;
};

}  // namespace TAVRO::Sale
