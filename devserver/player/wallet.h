// The player's items. AP is one of them, and regenerates whenever the wallet is looked at.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

inline constexpr int kCoinItemId = 3;
inline constexpr int kApItemId = 5;
inline constexpr int kApRecoverySeconds = 300;

enum class Origin { Free, Paid };

int CountOf(Call& call, int itemId);
void Grant(Call& call, int itemId, int count, Origin origin = Origin::Free);
/// Takes free ones before paid ones. Refuses the operation when there are too few.
void Spend(Call& call, int itemId, int count);
/// The same over every item of a type, as for the currencies.
void Spend(Call& call, ItemType type, int count);
/// With less AP left than `apCost`, the price of playing again, the call is an occasion for a
/// surprise AP sale.
void NoteApShortage(Call& call, int apCost);

}  // namespace devserver
