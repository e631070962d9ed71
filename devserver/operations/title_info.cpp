// The title's news: announcements and links, each announcement read or not per player.
#include "devserver/api/operation.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

using Announcement = Response::Info::List;
using Link = Response::Info::Url;

struct ReadNews {
  static constexpr std::string_view kDocument = "read_news";
  std::vector<int> ids;
  FIELDS(ReadNews, ids)
};

/// Anyone may read the news, also before logging in; only a player's copy knows what was read.
void GetTitleInfo(CallOf<Api::InfoGetTitleInfo>& call) {
  const std::vector<int> read = call.player ? call.Get<ReadNews>().ids : std::vector<int>();
  for (const Announcement& row : call.Table<Announcement>("title_info")) {
    auto announcement = MakeShared<Announcement>(row);
    announcement->is_new = std::ranges::find(read, row.id) == read.end();
    call.reply.info->list.Add(announcement);
  }
  for (const Link& row : call.Table<Link>("title_links"))
    call.reply.info->url.Add(MakeShared<Link>(row));
}
REGISTER(Operation, Serve<GetTitleInfo>(Access::Anyone))

void ViewInfo(CallOf<Api::InfoViewInfo>& call) {
  auto& read = call.Get<ReadNews>().ids;
  if (std::ranges::find(read, call.body.info_id) == read.end()) read.push_back(call.body.info_id);
}
REGISTER(Operation, Serve<ViewInfo>())

}  // namespace
}  // namespace devserver
