// The title's news: announcements and links, each announcement read or not per player.
#include "devserver/api/operation.h"
#include "devserver/player/read_notices.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

using Announcement = Response::Info::List;
using Link = Response::Info::Url;

/// Anyone may read the news, also before logging in; only a player's copy knows what was read.
void GetTitleInfo(CallOf<Api::InfoGetTitleInfo>& call) {
  const ReadNotices read = call.player ? call.Get<ReadNotices>() : ReadNotices();
  for (const Announcement& row : call.Table<Announcement>("title_info")) {
    auto announcement = MakeShared<Announcement>(row);
    announcement->is_new = !read.Has(row.id);
    call.reply.info->list.Add(announcement);
  }
  for (const Link& row : call.Table<Link>("title_links"))
    call.reply.info->url.Add(MakeShared<Link>(row));
}
REGISTER(Operation, Serve<GetTitleInfo>(Access::Anyone))

}  // namespace
}  // namespace devserver
