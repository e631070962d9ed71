/*
 * Carries the movies with their viewing state, and the answer to saving one. Movie rows keep
 * numbers as they arrive and offer typed readers on top.
 */
#pragma once

#include "net/enums/social.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The video app's movies.
struct Movie : ResponseBase {
  struct List {
    int movie_id = 0;
    std::string url;
    int status = 0;
    int category_id = 0;
    int sort_no = 0;
    int is_vip = 0;
    std::string update_datetime;
    std::string cookie;
    int progress = 0;
    FIELDS(List, movie_id, url, status, category_id, sort_no, is_vip, update_datetime, cookie,
           progress)

    DATE_PROPERTY(UpdateDatetime, update_datetime)

    MovieStatus Status() const { return static_cast<MovieStatus>(status); }
    bool IsVip() const { return is_vip != 0; }
  };

  Array<Shared<List>> list;
  FIELDS(Movie, list)

  void Cache() const;
};

/// Whether a movie is new, and which comes next.
struct MovieSave : ResponseBase {
  int is_new = 0;
  // Stays 0 unless the reply gives a movie, so test it before using it as an id.
  int next_movie_id = 0;
  std::string release_datetime;
  FIELDS(MovieSave, is_new, next_movie_id, release_datetime)

  DATE_PROPERTY(ReleaseDatetime, release_datetime)
};

}  // namespace TAVRO::Network::Response
