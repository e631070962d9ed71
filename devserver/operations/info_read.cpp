#include "devserver/api/operation.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

/// The announcements and link banners that the player has opened.
struct ReadNotices {
  static constexpr std::string_view kDocument = "read_notices";
  std::vector<int> ids;
  FIELDS(ReadNotices, ids)
};

void ViewInfo(CallOf<Api::InfoViewInfo>& call) {
  auto& ids = call.Get<ReadNotices>().ids;
  if (std::ranges::find(ids, call.body.info_id) == ids.end()) ids.push_back(call.body.info_id);
}
REGISTER(Operation, Serve<ViewInfo>())

}  // namespace
}  // namespace devserver
