/*
 * Describes the movies of the video app and its categories, and tells whether a movie is
 * available, recommended or new right now. Those three answers compare pairs of stored date texts
 * with the server's time, so they can change between two calls and shouldn't be kept for long.
 */
#pragma once

#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The video app's movies and categories.
struct MasterMovie : ResponseBase {
  struct List {
    // Wraps the id of a following movie; its details come from GetById on the same table.
    struct Next {
      int movie_id = 0;
      FIELDS(Next, movie_id)
    };

    int movie_id = 0;
    std::string movie_code;
    std::string title;
    std::string file_name;
    Array<Shared<Next>> next;
    int movie_thumbnail_type = 0;
    int thumbnail_start_msec = 0;
    int thumbnail_end_msec = 0;
    std::string start;
    std::string end;
    // A date of its own that none of the period checks below read.
    std::string end_notice;
    std::string new_start;
    std::string new_end;
    std::string recommend_start;
    std::string recommend_end;
    FIELDS(List, movie_id, movie_code, title, file_name, next, movie_thumbnail_type,
           thumbnail_start_msec, thumbnail_end_msec, start, end, end_notice, new_start, new_end,
           recommend_start, recommend_end)

    DATE_PROPERTY(Start, start)
    DATE_PROPERTY(End, end)
    DATE_PROPERTY(EndNotice, end_notice)
    DATE_PROPERTY(NewStart, new_start)
    DATE_PROPERTY(NewEnd, new_end)
    DATE_PROPERTY(RecommendStart, recommend_start)
    DATE_PROPERTY(RecommendEnd, recommend_end)

    std::string ThumbnailImagePath() const { return "Movie/" + movie_code + ".png"; }
    // Counts both end points as inside. Unlike the marks below, it doesn't ask first whether any
    // date is set.
    bool IsInPeriod() const { return Period{start, end}.ContainsInclusive(ServerNow()); }
    // Independent of IsInPeriod: a movie can be marked while it isn't available, so a caller that
    // needs both must ask both.
    bool IsRecommended() const { return IsMarked({recommend_start, recommend_end}); }
    bool IsNew() const { return IsMarked({new_start, new_end}); }

   private:
    /// A mark without any date is never shown.
    static bool IsMarked(Period period) {
      // The bound test keeps a movie with two empty dates from being marked; one date is enough to
      // go on to the comparison.
      return period.HasAnyBound() && period.ContainsInclusive(ServerNow());
    }
  };

  struct CategoryList {
    int id = 0;
    std::string title;
    int sort_no = 0;
    FIELDS(CategoryList, id, title, sort_no)
  };

  Array<Shared<List>> list;
  Array<Shared<CategoryList>> category_list;
  FIELDS(MasterMovie, list, category_list)

  Shared<List> GetById(int movieId) const { return FindRow(list, &List::movie_id, movieId); }
};

}  // namespace TAVRO::Network::Response
