#pragma once

#include <vector>

#include "devserver/api/call.h"

namespace devserver {

/// The player's state of each video they touched, and everything they posted.
struct FlickreelDocument {
  static constexpr std::string_view kDocument = "flickreel";
  struct Video {
    int id = 0;
    int status = 0;
    int progress = 0;
    int is_favorite = 0;
    FIELDS(Video, id, status, progress, is_favorite)
  };
  struct Post {
    int flickreel_id = 0;
    std::vector<int> words;  ///< Empty for an effect.
    int effect_id = 0;
    int start_msec = 0;
    FIELDS(Post, flickreel_id, words, effect_id, start_msec)
  };
  Array<Shared<Video>> videos;
  Array<Shared<Post>> posts;
  FIELDS(FlickreelDocument, videos, posts)

  Video& Of(int flickreelId) { return RowFor(videos, &Video::id, flickreelId); }
  /// As constructed for a video never touched.
  Video StateOf(int flickreelId) const {
    const auto found = videos.Find([&](auto& video) { return video->id == flickreelId; });
    return found ? *found : Video{.id = flickreelId};
  }
  int CommentsOn(int flickreelId) const {
    int count = 0;
    for (const auto& post : posts)
      count += post->flickreel_id == flickreelId && post->effect_id == 0;
    return count;
  }
};

}  // namespace devserver
