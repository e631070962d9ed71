#pragma once

#include "ui_common/header/header_common.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::Chat {

/// The header's bond button of the chat and the phone: opens the bond list, or closes it when it
/// is open. Opening lasts as long as the list, and turns the button's arrow back at its end.
Step ToggleBondsList(Ref<Common::Bonds::BondsList> list,
                     Ref<Common::Header::BondsListButton> button);

}  // namespace TAVRO::Chat
