// The music of the charts: a chart's sound id names the cue sheet that holds its song. The chart
// compiler checks every chart against this table, so it depends on nothing but the language.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace TAVRO::RhythmGame {

inline constexpr std::array<std::pair<int, std::string_view>, 12> kMusicSheetNames = {{
    {0, "NotesBGM_001"},
    {100100, "NotesBGM_100100"},
    {100200, "NotesBGM_100200"},
    {100300, "NotesBGM_100300"},
    {100400, "NotesBGM_100400"},
    {100500, "NotesBGM_100500"},
    {100600, "NotesBGM_100600"},
    {100700, "NotesBGM_100700"},
    {100800, "NotesBGM_100800"},
    {100900, "NotesBGM_100900"},
    {101000, "NotesBGM_101000"},
    {101100, "NotesBGM_101100"},
}};

/// The cue sheet of a sound id, or none.
constexpr std::optional<std::string_view> MusicSheetNameOf(int soundId) {
  for (const auto& [id, sheet] : kMusicSheetNames) {
    if (id == soundId) return sheet;
  }
  return std::nullopt;
}

}  // namespace TAVRO::RhythmGame
