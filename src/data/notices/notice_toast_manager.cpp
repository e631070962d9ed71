/*
 * Goes through the notices of a reply and raises the first of each type. The set lives for one
 * call, so a later reply can raise the same type again.
 */
#include "data/notices/notice_toast_manager.h"

#include <set>

#include "core/notice/notice_wid_manager.h"

namespace TAVRO::Data {

void NoticeToastManager::ReceiveData(const Network::Api::ApiResponseBase::NoticeToast& notices) {
  std::set<int> raised;
  // Null rows are passed over. With types 3, 5, 3, the second 3 fails to insert and two notices go
  // out.
  for (const auto& notice : notices.list) {
    if (notice && raised.insert(notice->type).second)
      NoticeWidManager::AddNotice(Network::ToastType{notice->type}, 0, 0);
  }
}

}  // namespace TAVRO::Data
