/*
 * Picks the text track and the language to remember in one pass: an empty choice becomes a
 * default, "NONE" looks for the off track, and another language is matched by name.
 */
#include "umbracast/player/subtitle_choice.h"

#include <algorithm>

namespace TAVRO::SceneUmbracast {

SubtitleChoice ChooseSubtitle(const std::vector<engine::TextTrack>& tracks, std::string saved,
                              bool isJapanese) {
  if (tracks.empty()) return {std::move(saved), -1};
  const auto off = std::ranges::find_if(tracks, &engine::TextTrack::IsOff);
  if (saved.empty()) {
    if (isJapanese && off == tracks.end()) return {std::string(kSubtitleNone), -1};
    saved = isJapanese ? tracks.back().language : tracks.front().language;
  }
  if (saved == kSubtitleNone) {
    return {std::move(saved), off == tracks.end() ? -1 : static_cast<int>(off - tracks.begin())};
  }
  // A saved language the movie lacks is kept with track -1.
  const auto match = std::ranges::find(tracks, saved, &engine::TextTrack::language);
  return {std::move(saved), match == tracks.end() ? -1 : static_cast<int>(match - tracks.begin())};
}

}  // namespace TAVRO::SceneUmbracast
