// The announcement popups of the home: the sample world's list, less what the player has hidden.
// A popup that was shown stays in the list; the client shows each one once a run.
#include "devserver/api/operation.h"
#include "devserver/server.h"
#include "net/api/movie.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

using PopupRow = Response::Popup::List;

/// The popups that the player has seen, and those hidden with "don't show again".
struct HomePopups {
  static constexpr std::string_view kDocument = "home_popups";
  std::vector<int> viewed;
  std::vector<int> closed;
  FIELDS(HomePopups, viewed, closed)
};

bool PopupListed(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

void AddPopupOnce(std::vector<int>& ids, int id) {
  if (!PopupListed(ids, id)) ids.push_back(id);
}

bool IsKnownPopup(Call& call, int id) {
  return std::ranges::any_of(call.Table<PopupRow>("popups"),
                             [&](const PopupRow& row) { return row.id == id; });
}

/// Popups whose end has passed are no longer announced.
void FillPopups(Call& call, Response::Popup& record) {
  const HomePopups& seen = call.Get<HomePopups>();
  for (const PopupRow& row : call.Table<PopupRow>("popups")) {
    if (PopupListed(seen.closed, row.id)) continue;
    if (!row.end.empty() && ReadTime(row.end) <= call.now) continue;
    record.list.Add(MakeShared<PopupRow>(row));
  }
}
REGISTER(RecordSource, Supply<FillPopups>())

void ViewHomePopup(CallOf<Api::InfoViewPopup>& call) {
  Require(IsKnownPopup(call, call.body.popup_id), "no such popup");
  AddPopupOnce(call.Get<HomePopups>().viewed, call.body.popup_id);
}
REGISTER(Operation, Serve<ViewHomePopup>())

void CloseHomePopup(CallOf<Api::InfoClosePopup>& call) {
  Require(IsKnownPopup(call, call.body.popup_id), "no such popup");
  AddPopupOnce(call.Get<HomePopups>().closed, call.body.popup_id);
}
REGISTER(Operation, Serve<CloseHomePopup>())

/// A row of sample/home/server/popup_movies.tsv: a movie of the content server's movie folder.
struct PopupMovie {
  int movie_id = 0;
  std::string file;
  FIELDS(PopupMovie, movie_id, file)
};

/// Where the video app's announcements find their movies.
void GetPopupMovieInfo(CallOf<Api::InfoGetMovieInfo>& call) {
  for (const PopupMovie& row : call.Table<PopupMovie>("popup_movies")) {
    if (row.movie_id != call.body.movie_id) continue;
    call.reply.movie->list.Add(MakeShared<Response::Movie::List>(
        {.movie_id = row.movie_id,
         .url = call.origin + "/" + std::string(Server::kContentFolder) + "movie/" + row.file}));
    call.KeepAsIs(call.reply.movie);
    return;
  }
  throw Refusal("no such movie");
}
REGISTER(Operation, Serve<GetPopupMovieInfo>())

}  // namespace
}  // namespace devserver
