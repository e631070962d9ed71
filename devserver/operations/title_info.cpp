// The game's news: announcements and links, each announcement read or not per player. The title
// shows them, and so does the post box, whose notices and sites tabs read them from the home data.
#include "devserver/api/operation.h"
#include "devserver/player/read_notices.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

using Announcement = Response::Info::List;
using Link = Response::Info::Url;

/// The news in `language`, each announcement marked new unless `read` holds it.
void FillNews(World& world, LanguageId language, const ReadNotices& read, Response::Info& info) {
  for (const Announcement& row : world.Table<Announcement>(language, "title_info")) {
    auto announcement = MakeShared<Announcement>(row);
    announcement->is_new = !read.Has(row.id);
    info.list.Add(announcement);
  }
  for (const Link& row : world.Table<Link>(language, "title_links"))
    info.url.Add(MakeShared<Link>(row));
}

/// Anyone may read the news, also before logging in, in the language the title asks for; only a
/// player's copy knows what was read.
void GetTitleInfo(CallOf<Api::InfoGetTitleInfo>& call) {
  const ReadNotices read = call.player ? call.Get<ReadNotices>() : ReadNotices();
  // Filled here in the title's language; the player's own news would come in twice.
  call.KeepAsIs(call.reply.info);
  FillNews(call.world, ToLanguage(call.body.language_id), read, *call.reply.info);
}
REGISTER(Operation, Serve<GetTitleInfo>(Access::Anyone))

/// The post box's notices and sites: the same news, in the player's language.
void FillPlayersNews(Call& call, Response::Info& record) {
  FillNews(call.world, call.language(), call.Get<ReadNotices>(), record);
}
REGISTER(RecordSource, Supply<FillPlayersNews>())

}  // namespace
}  // namespace devserver
