#pragma once

#include <string>
#include <vector>

#include "engine/video/video_decoder.h"

namespace TAVRO::SceneUmbracast {

/// The saved subtitle language that means none.
inline constexpr std::string_view kSubtitleNone = "NONE";

/// Which text track to show, and what the saved language becomes.
struct SubtitleChoice {
  /// The saved language, after a default was chosen for an empty one.
  std::string language;
  /// The track to show; -1 for none.
  int track = -1;
};

/// With no language saved yet a Japanese player gets the last track, or none when the movie has
/// no track that stands for subtitles off; any other player the first track. Then the track of
/// the saved language is shown, or the off track for "NONE".
SubtitleChoice ChooseSubtitle(const std::vector<engine::TextTrack>& tracks, std::string saved,
                              bool isJapanese);

}  // namespace TAVRO::SceneUmbracast
