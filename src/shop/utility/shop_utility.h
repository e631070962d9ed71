#pragma once

#include <string>

#include "net/master/master_item.h"

namespace TAVRO::Shop::Utility {

/// Whether the player's store asks amounts of currency to be shown split into paid and free.
bool IsJpyModeSwitch();
/// Whether the currency item was bought with money (its debit-card or coin row says so); none
/// without a row.
std::optional<bool> IsPaidCurrency(const Network::Response::MasterItem::List& master);
/// "(Paid)" or "(Free)" after a currency's name in that mode; empty otherwise.
std::string PaidTag(const Network::Response::MasterItem::List& master);

}  // namespace TAVRO::Shop::Utility
