/*
 * Keeps the promotion talks of the last accepted record and, apart from them, the ids of the
 * movies and scenarios played since the last restart. A new record replaces the talks but not
 * those ids, so a talk played here stays out of GetUnViewPromotionTalks even if the record still
 * calls it unviewed.
 */
#include "data/home/promotion_talk_manager.h"

#include <set>

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct TalkStore {
  Rows<PromotionTalk> datas;
  std::set<int> viewMovieIds;
  std::set<int> viewScenarioIds;
  bool isNoCache = false;
};

TalkStore& Talks() { return Global<TalkStore>(); }

}  // namespace

RESET_ON_RESTART(PromotionTalk, PromotionTalkManager::Reset)

void PromotionTalkManager::Set(const Response::PromotionTalk& talk) {
  if (!talk.list.IsNull() && !IsNoCache()) Talks().datas = WrapRows<PromotionTalk>(talk.list);
}

// Unlike Reset, this keeps the played ids and the no-cache flag.
void PromotionTalkManager::ClearDatas() { Talks().datas.clear(); }
void PromotionTalkManager::Reset() { Talks() = {}; }

bool PromotionTalkManager::IsNoCache() { return Talks().isNoCache; }
void PromotionTalkManager::SetIsNoCache(bool value) { Talks().isNoCache = value; }

Rows<PromotionTalk> PromotionTalkManager::GetUnViewPromotionTalks() {
  return FilterRows(Talks().datas, [](const PromotionTalk& talk) {
    // A movie takes precedence: a talk with movie 5 and scenario 9 is judged by movie 5 alone.
    const bool wasPlayed = talk.MovieId() != 0
                               ? Talks().viewMovieIds.contains(talk.MovieId())
                               : Talks().viewScenarioIds.contains(talk.ScenarioID());
    return !talk.IsView() && !wasPlayed;
  });
}

bool PromotionTalkManager::IsUnViewPromotionTalk() {
  return FindFirst(Talks().datas, &PromotionTalk::IsView, false) != nullptr;
}

void PromotionTalkManager::ViewMovie(int movieId) {
  if (movieId != 0) Talks().viewMovieIds.insert(movieId);
}

void PromotionTalkManager::ViewScenario(int scenarioId) {
  // Id 0 means no scenario. If it were stored, a talk with neither a movie nor a scenario would
  // count as played.
  if (scenarioId != 0) Talks().viewScenarioIds.insert(scenarioId);
}

}  // namespace TAVRO::Data
