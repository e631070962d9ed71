// The video app: its movies with what the player has watched of each, a fresh signed cookie for
// every stream address handed out, and the reports of starting, leaving and finishing one.
#include "devserver/operations/movies.h"

#include "devserver/api/operation.h"
#include "devserver/operations/movie_stream.h"
#include "devserver/player/profile.h"
#include "net/api/movie.h"

namespace devserver {
namespace {

/// How long a stream's cookie opens it.
constexpr int kCookieMinutes = 30;

/// A row of sample/umbracast/server/umbracast_movies.tsv: where the app lists a movie of the master
/// data, and whether it is for VIP members only.
struct AppMovie {
  int movie_id = 0;
  int category_id = 0;
  int sort_no = 0;
  int is_vip = 0;
  FIELDS(AppMovie, movie_id, category_id, sort_no, is_vip)
};

/// What the player has watched: each movie's status, share watched and last viewing.
struct MovieViews {
  static constexpr std::string_view kDocument = "movie_views";
  Array<Shared<Response::Movie::List>> list;
  FIELDS(MovieViews, list)
};

/// The movie that the last one watched to the end leads to, which the home announces.
struct NextMovie {
  static constexpr std::string_view kDocument = "next_movie";
  int movie_id = 0;
  FIELDS(NextMovie, movie_id)
};

const std::vector<AppMovie>& AppMovies(Call& call) {
  return call.Table<AppMovie>("umbracast_movies");
}

const AppMovie* FindAppMovie(Call& call, int movieId) {
  for (const AppMovie& movie : AppMovies(call)) {
    if (movie.movie_id == movieId) return &movie;
  }
  return nullptr;
}

Shared<Response::Movie::List> RowOf(Call& call, const AppMovie& movie) {
  const auto master = call.master().master_movie.GetById(movie.movie_id);
  auto row = MakeShared<Response::Movie::List>({.movie_id = movie.movie_id,
                                                .category_id = movie.category_id,
                                                .sort_no = movie.sort_no,
                                                .is_vip = movie.is_vip});
  if (const auto view = call.Get<MovieViews>().list.Find(
          [&](auto& view) { return view->movie_id == movie.movie_id; })) {
    row->status = view->status;
    row->progress = view->progress;
    row->update_datetime = view->update_datetime;
  }
  if (master) {
    const std::string resource = std::string(kStreamFolder) + master->movie_code;
    row->url = call.origin + "/" + resource + ".mp4";
    row->cookie = IssueMovieCookie(call.origin, resource, call.now.AddMinutes(kCookieMinutes));
  }
  return row;
}

void FillMovies(Call& call, Response::Movie& record) {
  for (const AppMovie& movie : AppMovies(call)) record.list.Add(RowOf(call, movie));
}
REGISTER(RecordSource, Supply<FillMovies>())

/// The player's record of the movie in the request, which must be one that plays now and that the
/// player may watch.
Response::Movie::List& ViewOf(Call& call, int id) {
  const AppMovie* movie = FindAppMovie(call, id);
  Require(movie != nullptr, "no such movie");
  const auto master = call.master().master_movie.GetById(id);
  Require(master && ReadTime(master->start) <= call.now &&
              (master->end.empty() || call.now <= ReadTime(master->end)),
          "the movie is not showing");
  Require(movie->is_vip == 0 || call.Get<Profile>().user.is_vip != 0,
          "the movie is for VIP members");
  return RowFor(call.Get<MovieViews>().list, &Response::Movie::List::movie_id, id);
}

int Percent(int progress) { return std::clamp(progress, 0, 100); }

void StartMovie(CallOf<Api::InfoStartMovie>& call) {
  auto& view = ViewOf(call, call.body.movie_id);
  // A movie watched to the end stays watched when it is played again.
  if (view.status != ToInt(MovieStatus::Played)) view.status = ToInt(MovieStatus::Playing);
  view.progress = Percent(call.body.progress);
  view.update_datetime = call.now.ToString();
}
REGISTER(Operation, Serve<StartMovie>())

void BreakMovie(CallOf<Api::InfoBreakMovie>& call) {
  auto& view = ViewOf(call, call.body.movie_id);
  view.progress = Percent(call.body.progress);
  view.update_datetime = call.now.ToString();
}
REGISTER(Operation, Serve<BreakMovie>())

/// The first of a movie's next ones that the app lists, or 0.
int NextAppMovie(Call& call, int movieId) {
  const auto master = call.master().master_movie.GetById(movieId);
  if (!master) return 0;
  for (const auto& next : master->next)
    if (FindAppMovie(call, next->movie_id)) return next->movie_id;
  return 0;
}

void EndMovie(CallOf<Api::InfoEndMovie>& call) {
  auto& view = ViewOf(call, call.body.movie_id);
  view.status = ToInt(MovieStatus::Played);
  view.progress = Percent(call.body.progress);
  view.update_datetime = call.now.ToString();
  if (const int next = NextAppMovie(call, call.body.movie_id))
    call.Get<NextMovie>().movie_id = next;
}
REGISTER(Operation, Serve<EndMovie>())

REGISTER(Operation, ServeRecords<Api::InfoGetMovieList>())

/// The next movie while the player has not begun it: new once it shows, else when it will.
void FillMovieSave(Call& call, Response::MovieSave& record) {
  const int next = call.Get<NextMovie>().movie_id;
  const auto master = call.master().master_movie.GetById(next);
  if (!master) return;
  const bool begun = call.Get<MovieViews>().list.Find([&](auto& view) {
    return view->movie_id == next && view->Status() != MovieStatus::Unplayed;
  }) != nullptr;
  if (begun) return;
  record.next_movie_id = next;
  if (ReadTime(master->start) <= call.now)
    record.is_new = 1;
  else
    record.release_datetime = master->start;
}
REGISTER(RecordSource, Supply<FillMovieSave>())

}  // namespace

bool IsAppMovie(Call& call, int movieId) { return FindAppMovie(call, movieId) != nullptr; }

void AddAppMovie(Call& call, Response::Movie& record, int movieId) {
  if (const AppMovie* movie = FindAppMovie(call, movieId)) record.list.Add(RowOf(call, *movie));
}

}  // namespace devserver
