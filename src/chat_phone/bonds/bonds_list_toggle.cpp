/*
 * Toggles the bond list for one press of its button.
 */
#include "chat_phone/bonds/bonds_list_toggle.h"

namespace TAVRO::Chat {

Step ToggleBondsList(Ref<Common::Bonds::BondsList> list,
                     Ref<Common::Header::BondsListButton> button) {
  if (!list) co_return;
  if (list->IsOpen) {
    // The call that opened the list turns the button off.
    list->Close();
    co_return;
  }
  if (button) button->BondsListOn();
  list->Init();
  co_await list->Open();
  if (button) button->BondsListOff();
}

}  // namespace TAVRO::Chat
