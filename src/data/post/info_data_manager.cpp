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
  InfoStore& store = Infos() = {WrapRows<InfoData>(record.list), NonNullRows(record.url)};
  SortBy(store.infoDatas,
         [](const InfoData& info) { return std::pair(-info.SentTime().Ticks(), ~info.ID()); });
  SortBy(store.urlDatas, &InfoLink::sort_no);
}

Rows<InfoData> InfoDataManager::InfoDatas() { return Infos().infoDatas; }
Rows<InfoLink> InfoDataManager::UrlDatas() { return Infos().urlDatas; }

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
