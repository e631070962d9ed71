#pragma once

#include "data/rows.h"
#include "net/records/flickreel.h"

namespace TAVRO::Data {

/// The short-video feed: its videos, their comments and who wrote them. It survives a restart.
class FlickreelDataManager {
 public:
  using MovieRow = Response::FlickreelMovie::List;
  using CommentRow = Response::FlickreelComment::List;
  using UserRow = Response::FlickreelComment::Users;

  static void Set(const Response::FlickreelMovie& record);
  static void Set(const Response::FlickreelComment& record);
  static void Reset();

  /// Whether a video list has been taken in since the last reset, even an empty one.
  static bool HasMovieTable();
  static const Rows<MovieRow>& Movie();
  static const Rows<CommentRow>& Comment();
  static const Rows<UserRow>& Users();
  static Shared<MovieRow> GetMovie(int flickreelId);
  static Shared<CommentRow> GetComment(int flickreelId);
  static Shared<UserRow> GetUser(int playerId);

  /// Local echoes of the player's own posts, under the player's id.
  static void AddPostCount(int movieId, int commentCount);
  static void AddUserComment(int flickreelId, int msec, const std::vector<int>& comment);
  static void AddUserEffect(int flickreelId, int msec, int effectId);
};

}  // namespace TAVRO::Data
