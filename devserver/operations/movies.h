#pragma once

#include "devserver/api/call.h"
#include "net/records/movie.h"

namespace devserver {

/// A movie of the video app, which the movie records answer for.
bool IsAppMovie(Call& call, int movieId);
/// Adds that movie's row, as the player has watched it, with a fresh cookie.
void AddAppMovie(Call& call, Response::Movie& record, int movieId);

}  // namespace devserver
