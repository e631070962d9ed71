#pragma once

#include "devserver/api/call.h"

namespace devserver {

/// Whether this server offers sales at all (TAVRO_OFFER_SALES), so that an ordinary session meets
/// no offer it did not ask for.
bool IsOfferingSales();

/// Whether a home popup announces that sale: its popup then shows it, not the home's own pass.
bool IsAnnouncedByPopup(Call& call, int saleId);

}  // namespace devserver
