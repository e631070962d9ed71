// What both sale offers do alike with their dialog.
#pragma once

#include "core/prelude.h"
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

}  // namespace TAVRO::Sale
