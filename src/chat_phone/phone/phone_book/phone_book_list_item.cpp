/*
 * Fills one phone book row from a character: the icon is reset to the default first, and the
 * loaded texture replaces it when the callback brings one.
 */
#include "chat_phone/phone/phone_book/phone_book_list_item.h"

#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"

namespace TAVRO::Phone::PhoneBook {

COMPONENT(Phone::PhoneBook::PhoneBookListItemChara)
COMPONENT(Phone::PhoneBook::PhoneBookListItemHeading)

void PhoneBookListItemChara::Init(Shared<Data::CharaData> data,
                                  Shared<Network::Response::Phone::List> /*item*/) {
  charaData = std::move(data);
  SetTexture(imageCharaIcon, nullptr);
  imageCharaIcon->gameObject()->SetActive(false);
  defaultIcon->SetActive(true);
  const auto character = charaData ? charaData->MasterCharacter() : nullptr;
  // Without a master entry the row keeps the default icon, and its name, button and bond are not
  // set. The data is already stored by then, so CharaId() still answers from it.
  if (!character) return;
  // The id is copied into the callback, so a tap does not have to look up the character again.
  SetButtonListener(button, {this, [this, id = character->character_id] {
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               if (OnSelect) OnSelect(id);
                             }});
  SetText(textCharaName, character->english_title);
  GeneralImageManager::Load(character->SnsIconPath(),
                            {this, [this](Ref<Texture> texture) {
                               if (!texture) return;
                               SetTexture(imageCharaIcon, texture);
                               imageCharaIcon->gameObject()->SetActive(true);
                               defaultIcon->SetActive(false);
                             }});
  if (bonds) bonds->Set(charaData);
}

}  // namespace TAVRO::Phone::PhoneBook
