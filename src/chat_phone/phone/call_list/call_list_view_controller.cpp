/*
 * Rebuilds the rows of one character's calls from the phone data: Init drops the old rows, finds
 * the entry whose id equals charaId and passes its calls to AddItem, which filters them and clones
 * the template. The items vector holds just the rows made, so the counts speak of listed calls,
 * not of all the server sent.
 */
#include "chat_phone/phone/call_list/call_list_view_controller.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/communication/phone_data_manager.h"
#include "data/post/present_data_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Phone::CallList {
namespace {

/// A call the player neither has nor has heard, that is not locked and not waiting as a present,
/// is shown only while its collection is on offer.
bool IsListed(const Network::Response::Phone::List::Phone& row) {
  if (row.is_get != 0 || row.is_clear != 0 || row.is_lock != 0 ||
      Data::PresentDataManager::IsHavePresent(row.id)) {
    return true;
  }
  // A row with is_lock 1 has already been accepted above. With all three flags 0 and no present,
  // the collection's validity at the current game time decides, and a call without a collection
  // entry stays hidden.
  const auto collection = Network::ResponseCache::Tables().GetCollection(row.id);
  return collection && collection->IsValid(App::GameTimer::Now());
}

}  // namespace

COMPONENT(Phone::CallList::CallListViewController)

void CallListViewController::Awake() {
  listItemPrefab->SetActive(false);
  SetText(textNone, Localize::LocalizeManager::Get("PHONE_NOHISTORY2"));
}

void CallListViewController::Init(int chara) {
  charaId = chara;
  Init();
}

void CallListViewController::Init() {
  RemoveAll();
  if (const auto phone = Data::PhoneDataManager::Phone()) {
    if (const auto list = phone->list.Find([&](auto& row) { return row->id == charaId; })) {
      for (const auto& row : list->phone) AddItem(row);
    }
  }
  // Tested after the filter, so the text also shows when the character has calls but none is
  // listed, and when the phone data is missing.
  textNone->gameObject()->SetActive(items.empty());
}

void CallListViewController::RemoveAll() {
  for (const Ref<CallListItem>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
}

void CallListViewController::AddItem(Shared<Network::Response::Phone::List::Phone> row) {
  if (!row || !IsListed(*row)) return;
  const Ref<GameObject> made = Instantiate(listItemPrefab, scrollRect->content);
  made->name = fmt::format("Call{}", row->id);
  made->SetActive(true);
  const Ref<CallListItem> item = made->GetComponent<CallListItem>();
  item->Init(row);
  item->OnSelect = {this, [this](Shared<Network::Response::Phone::List::Phone> chosen) {
                      // The controller's OnSelect is read at the tap, so it may be assigned after
                      // the rows were made.
                      if (OnSelect) OnSelect(chosen);
                    }};
  items.push_back(item);
}

int CallListViewController::UnlockCount() const {
  return static_cast<int>(std::ranges::count_if(
      items, [](const Ref<CallListItem>& item) { return item && item->IsUnlock(); }));
}

}  // namespace TAVRO::Phone::CallList
