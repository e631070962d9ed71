#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "core/util/price.h"
#include "net/master/master_item.h"
#include "net/master/master_shop.h"
#include "shop/entry.h"

namespace TAVRO::Shop::Utility {

/// Whether the player's store asks amounts of currency to be shown split into paid and free.
bool IsJpyModeSwitch();
/// The same switch set exactly to 1, the value the store set-up writes for yen.
bool IsJpyModeSwitchOne();
/// Whether the currency item was bought with money (its debit-card or coin row says so); none
/// without a row.
std::optional<bool> IsPaidCurrency(const Network::Response::MasterItem::List& master);
/// "(Paid)" or "(Free)" after a currency's name in that mode; empty otherwise.
std::string PaidTag(const Network::Response::MasterItem::List& master);
/// A store price as the shop shows it: the currency's sign, the price, and the price before
/// `percentOffValue` came off it; all empty when the store does not sell `productId`.
struct CurrencyUnitAndPrice {
  std::string currencyStr;
  std::string priceStr;
  std::string originPriceStr;
};
CurrencyUnitAndPrice GetCurrencyUnitAndPrice(const std::string& productId, int percentOffValue);
/// What an item cost was before `bestValue` percent came off it. A discount of 100 or more leaves
/// nothing to divide by: the cost itself.
void GetCostByBestValue(int costCount, int bestValue, int& originCostCount);
/// A store price written as the shop writes it: "#,0" in yen, "#,0.00" otherwise.
std::string FormatStorePrice(const OrbisUtil::Price& price, bool isJpy);
/// Whether the store's product is priced in yen.
bool IsJpyProduct(const std::string& isoCurrencyCode);

/// The `Dialog` of a copy of `prefab` made under `parent`, or at the root; none, with the copy
/// gone, when there is no template or it lacks that dialog.
template <class Dialog>
Ref<Dialog> InstantiateDialog(const Ref<GameObject>& prefab,
                              const Ref<Transform>& parent = nullptr) {
  const Ref<GameObject> made = prefab ? UIBase::Instantiate(prefab, parent) : nullptr;
  const Ref<Dialog> dialog = made ? made->GetComponent<Dialog>() : nullptr;
  if (made && !dialog) Destroy(made);
  return dialog;
}

/// The details of what a lineup gives: a set its lineup dialog, a costume the item dialog and any
/// other collection the collection dialog, card parts their detail with the count held, and an
/// item its own details. Nothing without a lineup.
void OpenItemDetailByLineup(Shared<Network::Response::MasterShop::List::Lineup> lineupMaster);

/// When the store service is not set up, asks the player to look at the store account and ends
/// when the dialog has closed. `onGoSetting` hears whether the dialog was shown.
engine::Step OpenGoogleAcountCheck(Action<bool> onGoSetting);

}  // namespace TAVRO::Shop::Utility
