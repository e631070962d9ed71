/*
 * Remembers which notices the player has viewed, adding an id only when absent, so viewing again
 * changes nothing.
 */
#include "devserver/api/operation.h"
#include "devserver/player/read_notices.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

void ViewInfo(CallOf<Api::InfoViewInfo>& call) {
  auto& read = call.Get<ReadNotices>();
  if (!read.Has(call.body.info_id)) read.ids.push_back(call.body.info_id);
}
REGISTER(Operation, Serve<ViewInfo>())

}  // namespace
}  // namespace devserver
