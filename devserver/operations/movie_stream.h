#pragma once

#include <string>

#include "devserver/http/message.h"
#include "engine/base/date_time.h"

namespace devserver {

class World;

/// The video app's movies are streamed under this folder, each only to a client that shows the
/// signed cookie the game server issued for it and the stream credential of the settings.
inline constexpr std::string_view kStreamFolder = "stream/";
/// Where those movies lie among the packed content, which the open content folder never serves.
inline constexpr std::string_view kProtectedMovieFolder = "movie/umbracast/";

/// A cookie that opens every file whose path below `origin` starts with `resourcePrefix` until
/// `expiry`: a policy naming both, and its signature under a key that this process made.
std::string IssueMovieCookie(const std::string& origin, const std::string& resourcePrefix,
                             engine::DateTime expiry);

/// The movie at `request`'s path below the stream folder, when its cookie covers that path and
/// has not expired at `now` and the credential matches; 403 otherwise, 404 for a missing file.
HttpReply ServeMovieStream(const World& world, const HttpRequest& request, engine::DateTime now);

}  // namespace devserver
