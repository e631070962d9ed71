// The player's items. AP is one of them, and regenerates whenever the wallet is looked at.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

inline constexpr int kCoinItemId = 3;
inline constexpr int kApItemId = 5;
inline constexpr int kApRecoverySeconds = 300;

enum class Origin { Free, Paid };

/// How much paid currency the player has bought with money, and spent, over the account's life.
struct PaidCurrencyLedger {
  static constexpr std::string_view kDocument = "paid_currency";
  int64_t bought = 0;
  int64_t spent = 0;
  FIELDS(PaidCurrencyLedger, bought, spent)
};

int CountOf(Call& call, int itemId);
/// A paid grant of the paid currency counts as bought.
void Grant(Call& call, int itemId, int count, Origin origin = Origin::Free);
/// Takes free ones before paid ones. Refuses the operation when there are too few. What is taken
/// of the paid currency counts as spent.
void Spend(Call& call, int itemId, int count);
/// The same over every item of a type, as for the currencies.
void Spend(Call& call, ItemType type, int count);
/// With less AP left than `apCost`, the price of playing again, the call is an occasion for a
/// surprise AP sale.
void NoteApShortage(Call& call, int apCost);

}  // namespace devserver
