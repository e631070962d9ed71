/*
 * Fills the phone book with letter headings and character rows: AddItems gathers the characters
 * that have an English name, sorts them by it and leaves out those without calls in the phone
 * data. The headings rely on that sort, as a new one is added whenever the first letter differs
 * from the last one used. A tap on a character passes its id on to OnSelect.
 */
#include "chat_phone/phone/phone_book/phone_book_view_controller.h"

#include <algorithm>

#include "data/communication/phone_data_manager.h"
#include "engine/text/collation.h"

namespace TAVRO::Phone::PhoneBook {
namespace {

std::string EnglishName(const Shared<Data::CharaData>& chara) {
  const auto master = chara->MasterCharacter();
  return master ? master->english_title : "";
}

/// The first character of a name, whole even when it takes several bytes.
std::string FirstLetter(const std::string& name) {
  // In UTF-8 the bytes that continue a character have 10 as their top bits, which the mask 0xC0
  // turns into 0x80. For the bytes C3 89 61, 0x89 matches and length grows to 2, then 0x61 gives
  // 0x40 and ends the loop. An empty name yields an empty string.
  size_t length = 1;
  while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return name.substr(0, length);
}

}  // namespace

COMPONENT(Phone::PhoneBook::PhoneBookViewController)

void PhoneBookViewController::Awake() {
  listItemAlphabetPrefab->SetActive(false);
  listItemCharaPrefab->SetActive(false);
}

Step PhoneBookViewController::Prepare() {
  AddItems();
  // Nothing is awaited here; co_return makes this a coroutine, as the Step return type needs.
  co_return;
}

void PhoneBookViewController::AddItems() {
  const auto phone = Data::PhoneDataManager::Phone();
  if (!phone) return;
  std::vector<Shared<Data::CharaData>> characters;
  for (const auto& chara : Data::CharacterManager::All()) {
    if (chara->MasterCharacter() && !EnglishName(chara).empty()) characters.push_back(chara);
  }
  std::ranges::stable_sort(characters, [](const auto& a, const auto& b) {
    return CompareCulture(EnglishName(a), EnglishName(b)) < 0;
  });
  std::string lastLetter;
  for (const auto& chara : characters) {
    const auto list = phone->list.Find([&](auto& row) { return row->id == chara->CharaId(); });
    // Skipped before the heading is considered, so a letter whose characters all lack calls gets
    // no heading.
    if (!list || list->phone.empty()) continue;
    const std::string letter = FirstLetter(EnglishName(chara));
    // Names Aki, Aoi and Ben give A, Aki, Aoi, B, Ben. Since empty names were dropped above, the
    // first character listed always gets a heading.
    if (letter != lastLetter) {
      AddAlphabet(letter);
      lastLetter = letter;
    }
    AddChara(chara, list);
  }
}

void PhoneBookViewController::AddAlphabet(std::string letter) {
  const Ref<GameObject> made = Instantiate(listItemAlphabetPrefab, scrollRect->content);
  made->name = "Letter" + letter;
  made->SetActive(true);
  made->GetComponent<PhoneBookListItemHeading>()->Set(std::move(letter));
}

void PhoneBookViewController::AddChara(Shared<Data::CharaData> charaData,
                                       Shared<Network::Response::Phone::List> item) {
  const Ref<GameObject> made = Instantiate(listItemCharaPrefab, scrollRect->content);
  made->name = fmt::format("Contact{}", charaData->CharaId());
  made->SetActive(true);
  const Ref<PhoneBookListItemChara> row = made->GetComponent<PhoneBookListItemChara>();
  row->Init(charaData, item);
  row->OnSelect = {this, [this](int charaId) {
                     if (OnSelect) OnSelect(charaId);
                   }};
}

}  // namespace TAVRO::Phone::PhoneBook
