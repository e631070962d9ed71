// What both sale offers do alike with their dialog.
#pragma once

#include "core/prelude.h"
#include "net/master/master_shop.h"
#include "net/records/shop.h"

namespace TAVRO::Sale {
namespace Modal {
class ModalSale;
}

/// The player's lineup in the last shop list; none without it.
Shared<Network::Response::Shop::List::Lineup> CachedShopLineup(int lineupId);
/// The price of the lineup before and after its discount, and the discount's mark texts.
void SetOfferPrice(const Ref<Modal::ModalSale>& modal, int lineupId);
/// The month's age question and the spending check of a store product, in the dialog's own
/// templates; true when the purchase may go on.
StepOf<bool> PassStoreChecks(Shared<Network::Response::Shop::List::Lineup> lineup,
                             Ref<Modal::ModalSale> modal);
/// Buys the lineup in the store, or trades for it after its confirmation, with the dialog's
/// templates. `onPurchase` hears whether it was bought; `onFinish` runs once the flow has ended.
void StartPurchase(const Ref<Modal::ModalSale>& modal,
                   const Shared<Network::Response::Shop::List::Lineup>& lineup,
                   const Shared<Network::Response::MasterShop::List::Lineup>& lineupMaster,
                   Action<> onFinish, Action<bool> onPurchase);

}  // namespace TAVRO::Sale
