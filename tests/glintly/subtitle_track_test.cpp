// Which of a short video's text tracks its page shows.
#include "glintly/video/subtitle_track.h"

#include <gtest/gtest.h>

namespace {

using TAVRO::Network::LanguageId;

// Only the language of each track is filled in, since the choice is tested on that alone; an empty
// list gives an empty vector.
std::vector<engine::TextTrack> Tracks(std::initializer_list<const char*> languages) {
  std::vector<engine::TextTrack> tracks;
  for (const char* language : languages) tracks.push_back({.language = language});
  return tracks;
}

TEST(SubtitleTrackTest, ThePlayersLanguageWhenTheFileHasItElseTheFirst) {
  struct Case {
    std::vector<engine::TextTrack> tracks;
    LanguageId language;
    int track;
  };
  // The result is an index: "en" and "eng" both count as English, a language the file lacks falls
  // back to 0, and -1 stands for a file with no tracks.
  const Case cases[] = {
      {Tracks({"eng", "jpn"}), LanguageId::Japanese, 1},
      {Tracks({"eng", "jpn"}), LanguageId::English, 0},
      {Tracks({"jpn", "en"}), LanguageId::English, 1},
      {Tracks({"eng", "jpn"}), LanguageId::Korean, 0},
      {Tracks({"jpn"}), LanguageId::English, 0},
      {Tracks({}), LanguageId::Japanese, -1},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TAVRO::Glintly::SubtitleTrackFor(each.tracks, each.language), each.track)
        << EnumName(each.language) << " with " << each.tracks.size() << " tracks";
  }
}

}  // namespace
