#pragma once

#include <vector>

#include "net/records/flickreel.h"

namespace TAVRO::Glintly {

// What the last "flickreel/getList" reply says: the feed's videos in order, and the comment words
// and effects that the player may use. Empty before a reply.
std::vector<int> RecommendedVideos();
std::vector<int> UnlockedComments();
std::vector<int> UnlockedEffects();
/// The player's rows of the videos in that reply, in its order.
Array<Shared<Network::Response::FlickreelMovie::List>> CachedMovieRows();
/// The player's row of a video in that reply, which every screen of the app shares.
Shared<Network::Response::FlickreelMovie::List> CachedMovieRow(int movieId);

}  // namespace TAVRO::Glintly
