#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "data/shop/guerilla_sale_data_manager.h"
#include "shop/entry.h"

namespace TAVRO::Sale {
namespace Modal {
class ModalSale;
}

/// The state of the guerrilla offers, shared by every caller. A persistent component, since its
/// steps outlive the dialog they serve.
class GuerillaSaleController::Offer : public BehaviourSingleton<GuerillaSaleController::Offer> {
 public:
  using SaleData = Data::GuerillaSaleData;

  /// One offer: ends when it is bought or declined, or when its dialog has gone.
  Step Execute(Shared<SaleData> guerillaData);
  void Setup(const Ref<Modal::ModalSale>& modal, const Shared<SaleData>& guerillaData);
  Step CancelProcess();
  Step BuyProcess(Shared<SaleData> guerillaData);
  Step Finish();
  Step ModalOut();
  void closeAction();
  void ResetButtonEvents();
  void OnPurchase_Success(int lineupId);
  void OnPurchase_Failed();
  void OnFinish();

  bool isExecuting = false;
  bool isLauncherEnabled = false;
  bool isNoticeWidToastEnabled = false;

 private:
  void SetupIcons(const Ref<Modal::ModalSale>& modal, Network::SaleType saleType, int lineupId);
  void SetupPrice(const Ref<Modal::ModalSale>& modal, int lineupId);

  Ref<Modal::ModalSale> modalSale;
  Shared<SaleData> guerillaSaleData;
  bool isFailed = false;
  bool isSucceeded = false;
};

}  // namespace TAVRO::Sale
