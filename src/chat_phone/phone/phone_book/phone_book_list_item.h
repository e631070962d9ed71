#pragma once

#include "core/ui/ui_base.h"
#include "data/characters/character_manager.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/records/chat.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::Phone::PhoneBook {

/// One character of the phone book: icon, name in Latin letters and bond.
class PhoneBookListItemChara : public UIBase {
 public:
  void Init(Shared<Data::CharaData> charaData, Shared<Network::Response::Phone::List> item);
  int CharaId() const { return charaData ? charaData->CharaId() : 0; }

  Action<int> OnSelect;

 private:
  Ref<Button> button;
  Ref<RawImage> imageCharaIcon;
  Ref<GameObject> defaultIcon;
  Ref<Text> textCharaName;
  OptionalRef<Common::Bonds::BondsViewController> bonds;
  Shared<Data::CharaData> charaData;
  FIELDS(PhoneBookListItemChara, button, imageCharaIcon, defaultIcon, textCharaName, bonds)
};

/// The letter over the characters whose names begin with it.
class PhoneBookListItemHeading : public UIBase {
 public:
  void Set(std::string str) { SetText(text, std::move(str)); }

 private:
  Ref<Text> text;
  FIELDS(PhoneBookListItemHeading, text)
};

}  // namespace TAVRO::Phone::PhoneBook
