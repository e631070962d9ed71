#pragma once

#include "data/shop/guerilla_sale_data_manager.h"
#include "shop/entry.h"
#include "shop/sale/sale_offer.h"

namespace TAVRO::Sale {

/// The guerrilla offers, one after the other.
class GuerillaSaleController::Offer : public SaleOffer<GuerillaSaleController::Offer> {
 public:
  using SaleData = Data::GuerillaSaleData;

  /// One offer: ends when it is bought or declined, or when its dialog has gone.
  Step Execute(Shared<SaleData> guerillaData);
  void Setup(const Ref<Modal::ModalSale>& modal, const Shared<SaleData>& guerillaData);
  Step CancelProcess();
  Step BuyProcess(Shared<SaleData> guerillaData);
  void closeAction();
  void ResetButtonEvents();
  void OnPurchase_Success(int lineupId);

 private:
  void SetupIcons(const Ref<Modal::ModalSale>& modal, Network::SaleType saleType, int lineupId);
  void SetupPrice(const Ref<Modal::ModalSale>& modal, int lineupId);

  Shared<SaleData> guerillaSaleData;
};

}  // namespace TAVRO::Sale
