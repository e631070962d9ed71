// The promotion talks that the home plays once: a movie or a scenario that the operators announce
// to the player. A played movie is reported, and its talk is viewed from then on.
#include "devserver/operations/promotion_talk.h"

#include "devserver/api/operation.h"
#include "net/api/movie.h"

namespace devserver {
namespace {

using TalkRow = Response::PromotionTalk::List;

void FillPromotionTalks(Call& call, Response::PromotionTalk& record) {
  for (const TalkRow& row : call.Get<PromotionTalks>().list)
    record.list.Add(MakeShared<TalkRow>(row));
}
REGISTER(RecordSource, Supply<FillPromotionTalks>())

void ViewMovie(CallOf<Api::InfoViewMovie>& call) {
  Require(call.body.movie_id != 0, "no movie");
  for (TalkRow& row : call.Get<PromotionTalks>().list) {
    if (row.movie_id == call.body.movie_id) row.is_view = 1;
  }
}
REGISTER(Operation, Serve<ViewMovie>())

}  // namespace

}  // namespace devserver
