// The announcement popups of the home: the sample world's list, less what the player has hidden.
// A popup that was shown stays in the list; the client shows each one once a run.
#include "devserver/api/operation.h"
#include "devserver/operations/movies.h"
#include "devserver/operations/sales.h"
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

/// A row of sample/home/server/pickup_cards.tsv: a card that a popup features.
struct PickupCard : Response::AppealCard::List {
  int popup_id = 0;
  FIELDS(PickupCard, popup_id)
};

/// A row of sample/home/server/pickup_access.tsv: where a card or fragment can be obtained.
struct PickupAccess : Response::AccessRow {
  int target_type = 0;
  int target_id = 0;
  FIELDS(PickupAccess, target_type, target_id)
};

/// The cards of the popup's pickup showcase, with where each can be obtained. The client decides
/// which of them are in their period; none at all leaves the record out.
Shared<Response::AppealCard> AppealCardOf(Call& call, int popupId) {
  auto appeal = MakeShared<Response::AppealCard>();
  std::vector<int> cards;
  for (const PickupCard& row : call.Table<PickupCard>("pickup_cards")) {
    if (row.popup_id != popupId) continue;
    appeal->list.Add(MakeShared<Response::AppealCard::List>(row));
    cards.push_back(row.id);
  }
  if (cards.empty()) return nullptr;
  appeal->target_access = MakeShared<Response::TargetAccess>();
  for (const PickupAccess& row : call.Table<PickupAccess>("pickup_access")) {
    if (std::ranges::find(cards, row.target_id) == cards.end()) continue;
    auto& targets = appeal->target_access->target;
    auto target = targets.Find([&](const auto& t) {
      return t && t->target_type == row.target_type && t->id == row.target_id;
    });
    if (!target) {
      target = MakeShared<Response::TargetAccess::Target>(
          {.target_type = row.target_type, .id = row.target_id});
      targets.Add(target);
    }
    target->access.Add(MakeShared<Response::AccessRow>(row));
  }
  return appeal;
}

/// Popups whose end has passed are no longer announced, nor sales when none are offered.
void FillPopups(Call& call, Response::Popup& record) {
  const HomePopups& seen = call.Get<HomePopups>();
  for (const PopupRow& row : call.Table<PopupRow>("popups")) {
    if (PopupListed(seen.closed, row.id)) continue;
    if (!row.end.empty() && ReadTime(row.end) <= call.now) continue;
    if (PopupType{row.type} == PopupType::Sale && !IsOfferingSales()) continue;
    auto popup = MakeShared<PopupRow>(row);
    popup->appeal_card = AppealCardOf(call, row.id);
    record.list.Add(popup);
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
  // The video app asks for one of its own movies, with a fresh cookie.
  Require(IsAppMovie(call, call.body.movie_id), "no such movie");
  AddAppMovie(call, *call.reply.movie, call.body.movie_id);
  call.KeepAsIs(call.reply.movie);
}
REGISTER(Operation, Serve<GetPopupMovieInfo>())

}  // namespace
}  // namespace devserver
