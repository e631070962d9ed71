// The title's news: announcements and links, each announcement read or not per player.
#include "devserver/api/operation.h"
#include "devserver/player/read_notices.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

using Announcement = Response::Info::List;
using Link = Response::Info::Url;

/// Anyone may read the news, also before logging in, in the language the title asks for; only a
/// player's copy knows what was read.
void GetTitleInfo(CallOf<Api::InfoGetTitleInfo>& call) {
  const ReadNotices read = call.player ? call.Get<ReadNotices>() : ReadNotices();
  const LanguageId language = ToLanguage(call.body.language_id);
  for (const Announcement& row : call.world.Table<Announcement>(language, "title_info")) {
    auto announcement = MakeShared<Announcement>(row);
    announcement->is_new = !read.Has(row.id);
    call.reply.info->list.Add(announcement);
  }
  for (const Link& row : call.world.Table<Link>(language, "title_links"))
    call.reply.info->url.Add(MakeShared<Link>(row));
}
REGISTER(Operation, Serve<GetTitleInfo>(Access::Anyone))

}  // namespace
}  // namespace devserver
