/*
 * Stores announcements and link banners together, and sorts them anew on each request. The sorting
 * is done on a copy of the list, but the rows are shared, so marking one as read also shows in
 * lists handed out before.
 */
#include "data/post/info_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using InfoLink = Response::Info::Url;

struct InfoStore {
  Rows<InfoData> infoDatas;
  Rows<InfoLink> urlDatas;
};

InfoStore& Infos() { return Global<InfoStore>(); }

}  // namespace

void InfoDataManager::Set(const Response::Info& record) {
  // Link rows without data are left out too: ordering them by number would read nothing.
  Infos() = {WrapRows<InfoData>(record.list), NonNullRows(record.url)};
}

Rows<InfoData> InfoDataManager::InfoDatas() {
  Rows<InfoData> sorted = Infos().infoDatas;
  // Both keys are negated to turn the ascending sort round. At equal times the higher id comes
  // first: ids 5 and 9 give -6 and -10, so 9 leads.
  SortBy(sorted,
         [](const InfoData& info) { return std::pair(-info.SentTime().Ticks(), ~info.ID()); });
  return sorted;
}

Rows<InfoLink> InfoDataManager::UrlDatas() {
  Rows<InfoLink> sorted = Infos().urlDatas;
  SortBy(sorted, &InfoLink::sort_no);
  return sorted;
}

bool InfoDataManager::IsUnreadInfo() {
  return FindFirst(Infos().infoDatas, &InfoData::IsNew) ||
         FindFirst(Infos().urlDatas, &InfoLink::IsNew);
}

void InfoDataManager::ViewInfo(int id) {
  if (const auto info = FindFirst(Infos().infoDatas, &InfoData::ID, id)) {
    info->View();
  } else if (const auto link = FindFirst(Infos().urlDatas, &InfoLink::id, id)) {
    link->is_new = 0;
  }
}

}  // namespace TAVRO::Data
