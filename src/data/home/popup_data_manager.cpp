/*
 * Keeps the home's pop-ups in the order of the last accepted record. Set replaces them all with
 * new objects, or does nothing while the no-cache flag is on.
 */
#include "data/home/popup_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct PopupStore {
  Rows<PopupData> popups;
  bool isNoCache = false;
};

PopupStore& Popups() { return Global<PopupStore>(); }

}  // namespace

RESET_ON_RESTART(PopupData, PopupDataManager::Reset)

void PopupDataManager::Set(const Response::Popup& record) {
  if (IsNoCache()) return;
  Popups().popups.clear();
  for (const auto& row : record.list) Popups().popups.push_back(MakeShared<PopupData>(row));
}

// Clears the flag along with the pop-ups, so the next record is accepted again.
void PopupDataManager::Reset() { Popups() = {}; }

bool PopupDataManager::IsNoCache() { return Popups().isNoCache; }
void PopupDataManager::SetIsNoCache(bool value) { Popups().isNoCache = value; }

Shared<PopupData> PopupDataManager::Get(int popup_id) {
  return FindFirst(Popups().popups, &PopupData::PopupID, popup_id);
}

Rows<PopupData> PopupDataManager::GetPopupByAutoPopups() {
  return FilterRows(Popups().popups, &PopupData::IsPopup);
}

}  // namespace TAVRO::Data
