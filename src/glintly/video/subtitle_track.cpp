#include "glintly/video/subtitle_track.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace TAVRO::Glintly {
namespace {

struct TrackNames {
  Network::LanguageId language;
  std::array<std::string_view, 2> names;  // As files name them: three letters, or two.
};

constexpr TrackNames kTrackNames[] = {
    {Network::LanguageId::Japanese, {"jpn", "ja"}},
    {Network::LanguageId::English, {"eng", "en"}},
    {Network::LanguageId::ChineseTraditional, {"zho", "zh"}},
    {Network::LanguageId::Korean, {"kor", "ko"}},
};

}  // namespace

// A file that speaks the player's language shows it; any other file keeps its first track. The
// first track alone would be wrong for every player but one: the files carry English first, so a
// Japanese player would read English under a video that holds his own subtitles.
int SubtitleTrackFor(const std::vector<engine::TextTrack>& tracks, Network::LanguageId language) {
  if (tracks.empty()) return -1;
  const auto names = std::ranges::find(kTrackNames, language, &TrackNames::language);
  if (names == std::end(kTrackNames)) return 0;
  const auto spoken = std::ranges::find_if(tracks, [&](const engine::TextTrack& track) {
    return std::ranges::find(names->names, track.language) != names->names.end();
  });
  return spoken == tracks.end() ? 0 : static_cast<int>(spoken - tracks.begin());
}

}  // namespace TAVRO::Glintly
