#pragma once

#include <string>
#include <vector>

#include "chat_phone/phone/phone_book/phone_book_list_item.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Phone::PhoneBook {

/// Every character with calls, in the order of their names in Latin letters, under the letter
/// each name begins with.
class PhoneBookViewController : public UIBase {
 public:
  Step Prepare();
  void AddItems();
  void AddAlphabet(std::string letter);
  void AddChara(Shared<Data::CharaData> charaData, Shared<Network::Response::Phone::List> item);

  Action<int> OnSelect;

 protected:
  void Awake() override;

 private:
  Ref<GameObject> listItemAlphabetPrefab;
  Ref<GameObject> listItemCharaPrefab;
  Ref<ScrollRect> scrollRect;
  FIELDS(PhoneBookViewController, listItemAlphabetPrefab, listItemCharaPrefab, scrollRect)
};

}  // namespace TAVRO::Phone::PhoneBook
