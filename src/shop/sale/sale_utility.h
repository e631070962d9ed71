#pragma once

#include "core/prelude.h"

namespace TAVRO::Sale::Utility {

/// When the player lacks the item a sale's lineup costs: the shortage dialog for what is missing,
/// with no way to the shop. `onFinished` runs after the player's OK or cancel there, and also when
/// the flow ended without either (no pack to offer), so that nobody waits for ever.
Step ShortageProcess(int lineupId, Action<> onFinished);
/// The store purchase of a lineup that is not a set, with the checks of its month and price and
/// its received dialog made from `modalGetPrefab`; `onFinished` runs at the purchase's end.
Step PurchaseCall(int lineupId, Ref<GameObject> modalGetPrefab, Action<> onFinished);
/// The same for a set.
Step PurchaseSetCall(int lineupId, Ref<GameObject> modalGetSetPrefab, Action<> onFinished);

}  // namespace TAVRO::Sale::Utility
