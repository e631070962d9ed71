/*
 * Declares the requests for short movies: listing them, reading one movie's details or comments,
 * reporting playback, marking favorites and posting comments. Most name their movie by
 * flickreel_id. The playback requests share one body and one reply type, so those are changed in a
 * single place. Posting comments adds a finishing step that updates the local count after a
 * success.
 */
#pragma once

#include "net/records/flickreel.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct FlickreelGetList : Request<FlickreelGetList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Flickreel> flickreel;
    Shared<Response::FlickreelMovie> flickreel_movie;
    Shared<Response::FlickreelComment> flickreel_comment;
    RECORDS(flickreel, flickreel_movie, flickreel_comment)
  };
  OPERATION("flickreel/getList")
};

// Reads the movie record of a single flickreel; FlickreelGetList returns the same record type
// together with the comments.
struct FlickreelGetMovieInfo : Request<FlickreelGetMovieInfo> {
  struct PostData : PostBase {
    int flickreel_id = 0;
    FIELDS(PostData, flickreel_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::FlickreelMovie> flickreel_movie;
    RECORDS(flickreel_movie)
  };
  OPERATION("flickreel/getMovieInfo")
};

// Reads the comments of one movie, in the same record type that FlickreelSendComment returns.
struct FlickreelGetComment : Request<FlickreelGetComment> {
  struct PostData : PostBase {
    int flickreel_id = 0;
    FIELDS(PostData, flickreel_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::FlickreelComment> flickreel_comment;
    RECORDS(flickreel_comment)
  };
  OPERATION("flickreel/getComment")
};

// Reports that playback has started, with the progress at that point. Its body and reply also
// serve FlickreelEndMovie and FlickreelBreakMovie, so a field added here is posted by all three.
struct FlickreelStartMovie : Request<FlickreelStartMovie> {
  struct PostData : PostBase {
    int flickreel_id = 0;
    int progress = 0;
    FIELDS(PostData, flickreel_id, progress)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::FlickreelMovie> flickreel_movie;
    RECORDS(flickreel_movie)
  };
  OPERATION("flickreel/startMovie")
};

// Reports the end of playback. What sets it apart from a start or a break is the operation name,
// not a field.
struct FlickreelEndMovie : Request<FlickreelEndMovie> {
  using PostData = FlickreelStartMovie::PostData;
  using ResponseData = FlickreelStartMovie::ResponseData;
  OPERATION("flickreel/endMovie")
};

// Reports that playback was broken off, with progress in the same field as for a start.
struct FlickreelBreakMovie : Request<FlickreelBreakMovie> {
  using PostData = FlickreelStartMovie::PostData;
  using ResponseData = FlickreelStartMovie::ResponseData;
  OPERATION("flickreel/breakMovie")
};

// Marks a movie as a favorite. The reply names no records, so nothing here brings the new mark
// back.
struct FlickreelOnFavorite : Request<FlickreelOnFavorite> {
  struct PostData : PostBase {
    int flickreel_id = 0;
    FIELDS(PostData, flickreel_id)
  };
  OPERATION("flickreel/onFavorite")
};

// Removes the mark; the body is the same as for FlickreelOnFavorite.
struct FlickreelOffFavorite : Request<FlickreelOffFavorite> {
  struct PostData : PostBase {
    int flickreel_id = 0;
    FIELDS(PostData, flickreel_id)
  };
  OPERATION("flickreel/offFavorite")
};

/// Posts stock comments and effects on a movie's timeline.
struct FlickreelSendComment : Request<FlickreelSendComment> {
  struct PostComment {
    int comment_id = 0;
    FIELDS(PostComment, comment_id)
  };
  // One moment on the timeline, which can hold several stock comments. Three comments at 1500 msec
  // are one entry with three rows, and the local comment count then rises by 1.
  struct Comment {
    std::vector<PostComment> post_comment;
    int start_msec = 0;
    FIELDS(Comment, post_comment, start_msec)
  };
  // An effect has a single id for its moment, so two effects at the same time need two entries.
  struct Effect {
    int effect_id = 0;
    int start_msec = 0;
    FIELDS(Effect, effect_id, start_msec)
  };
  struct PostData : PostBase {
    int flickreel_id = 0;
    std::vector<Comment> comment;
    std::vector<Effect> effect;
    FIELDS(PostData, flickreel_id, comment, effect)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::FlickreelComment> flickreel_comment;
    RECORDS(flickreel_comment)
  };
  OPERATION("flickreel/sendComment")

  /// Adds the postings to the movie's comment count.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

}  // namespace TAVRO::Network::Api
