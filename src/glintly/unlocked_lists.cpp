/*
 * Reads the cached FlickreelGetList reply for the rest of the app. The lookups go to the cache on
 * each call and keep nothing, so a newer reply shows up in the next call, and without one they
 * give empty results.
 */
#include "glintly/unlocked_lists.h"

#include "net/api/flickreel.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

using Network::Api::FlickreelGetList;
using Network::Response::Flickreel;

Shared<Flickreel> ListRecord() {
  const auto reply = Network::ResponseCache::Get<FlickreelGetList>();
  return reply ? reply->flickreel : nullptr;
}

// One loop serves the three kinds of row, as `id` is a pointer to the member that holds the
// number. Null rows are skipped, so the result can be shorter than the array.
template <class Row, class Id>
std::vector<int> IdsOf(const Array<Shared<Row>>& rows, Id id) {
  std::vector<int> ids;
  for (const auto& row : rows) {
    if (row) ids.push_back((*row).*id);
  }
  return ids;
}

}  // namespace

std::vector<int> RecommendedVideos() {
  const auto record = ListRecord();
  return record ? IdsOf(record->recommend, &Flickreel::Recommend::recommend_flickreel_id)
                : std::vector<int>();
}

std::vector<int> UnlockedComments() {
  const auto record = ListRecord();
  return record ? IdsOf(record->comment, &Flickreel::Comment::comment_id) : std::vector<int>();
}

std::vector<int> UnlockedEffects() {
  const auto record = ListRecord();
  return record ? IdsOf(record->effect, &Flickreel::Effect::effect_id) : std::vector<int>();
}

Array<Shared<Network::Response::FlickreelMovie::List>> CachedMovieRows() {
  const auto reply = Network::ResponseCache::Get<FlickreelGetList>();
  if (!reply || !reply->flickreel_movie) return {};
  return reply->flickreel_movie->list;
}

Shared<Network::Response::FlickreelMovie::List> CachedMovieRow(int movieId) {
  // The row is handed out as a shared pointer, so a change made through it reaches other holders
  // of the same row.
  return CachedMovieRows().Find([&](auto& row) { return row && row->flickreel_id == movieId; });
}

}  // namespace TAVRO::Glintly
