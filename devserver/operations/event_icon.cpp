// The event icons of the home and the quick-launch bar: the sample world's, while they last.
#include "devserver/api/operation.h"
#include "devserver/operations/web_pages.h"
#include "net/records/event.h"

namespace devserver {
namespace {

using Icon = Response::EventIcon::List;

/// A row names this server's own pages as "web/<page>", since its address is known only here.
std::string Address(Call& call, const std::string& url) {
  if (!url.starts_with(kWebFolder)) return url;
  return WebPageAddress(call, std::string_view(url).substr(kWebFolder.size()));
}

void FillEventIcons(Call& call, Response::EventIcon& record) {
  for (const Icon& row : call.Table<Icon>("event_icons")) {
    if (!row.close.empty() && ReadTime(row.close) <= call.now) continue;
    record.list.Add(MakeShared<Icon>(row));
    record.list.back()->url = Address(call, row.url);
  }
}

}  // namespace

REGISTER(RecordSource, Supply<FillEventIcons>())

}  // namespace devserver
