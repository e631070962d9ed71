/*
 * Declares the calls that list movies, fetch one, follow its playback and report a view. A
 * playback opens with the start call and closes with either the break or the end call; these three
 * share one body and one reply type.
 */
#pragma once

#include "net/records/movie.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct InfoGetMovieList : Request<InfoGetMovieList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Movie> movie;
    RECORDS(movie)
  };
  OPERATION("info/getMovieList")
};

struct InfoGetMovieInfo : Request<InfoGetMovieInfo> {
  struct PostData : PostBase {
    int movie_id = 0;
    FIELDS(PostData, movie_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Movie> movie;
    RECORDS(movie)
  };
  OPERATION("info/getMovieInfo")
};

struct InfoStartMovie : Request<InfoStartMovie> {
  struct PostData : PostBase {
    int movie_id = 0;
    // Stays 0 unless assigned, so a caller that breaks off at 40 must set 40 itself.
    int progress = 0;
    FIELDS(PostData, movie_id, progress)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Movie> movie;
    RECORDS(movie)
  };
  OPERATION("info/startMovie")
};

// Aliases the types of InfoStartMovie instead of copying them, so a field added there is also
// posted on break and end.
struct InfoBreakMovie : Request<InfoBreakMovie> {
  using PostData = InfoStartMovie::PostData;
  using ResponseData = InfoStartMovie::ResponseData;
  OPERATION("info/breakMovie")
};

/// Its `progress` is 100 when the movie was played to the end.
struct InfoEndMovie : Request<InfoEndMovie> {
  using PostData = InfoStartMovie::PostData;
  using ResponseData = InfoStartMovie::ResponseData;
  OPERATION("info/endMovie")
};

struct InfoViewMovie : Request<InfoViewMovie> {
  struct PostData : PostBase {
    int movie_id = 0;
    FIELDS(PostData, movie_id)
  };
  OPERATION("info/viewMovie")
};

}  // namespace TAVRO::Network::Api
