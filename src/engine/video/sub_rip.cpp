/*
 * Reads subtitle text line by line into cues. A line with an arrow opens a cue, the lines after it
 * become its text, and a blank line, another arrow or the end of the text closes it.
 */
#include "engine/video/sub_rip.h"

#include <optional>
#include <string>

#include "engine/base/strings.h"

namespace engine {
namespace {

// "hh:mm:ss,mmm" (a dot is taken for the comma too) in seconds.
std::optional<double> ParseSubRipTime(std::string_view text) {
  const std::string time = Trim(std::string(text));
  int hours = 0, minutes = 0, seconds = 0, millis = 0;
  char colon1 = 0, colon2 = 0, comma = 0;
  // "00:01:02,500" reads as 62.5 seconds. Whatever follows the last number is ignored.
  if (std::sscanf(time.c_str(), "%d%c%d%c%d%c%d", &hours, &colon1, &minutes, &colon2, &seconds,
                  &comma, &millis) != 7 ||
      colon1 != ':' || colon2 != ':' || (comma != ',' && comma != '.')) {
    return std::nullopt;
  }
  return hours * 3600.0 + minutes * 60.0 + seconds + millis / 1000.0;
}

}  // namespace

std::vector<SubtitleCue> ParseSubRip(std::string_view text) {
  std::vector<SubtitleCue> cues;
  std::optional<SubtitleCue> cue;
  const auto flush = [&] {
    // A cue that got no text is dropped.
    if (cue && !cue->text.empty()) cues.push_back(std::move(*cue));
    cue.reset();
  };
  for (std::string line : Split(std::string(text), '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The UTF-8 byte order mark would otherwise count as part of the line.
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (Trim(line).empty()) {
      flush();
      continue;
    }
    const size_t arrow = line.find("-->");
    if (arrow != line.npos) {
      flush();
      const auto start = ParseSubRipTime(std::string_view(line).substr(0, arrow));
      const auto end = ParseSubRipTime(std::string_view(line).substr(arrow + 3));
      // If either time fails, `cue` stays empty and the block's text is skipped below.
      if (start && end) cue = SubtitleCue{*start, *end, ""};
      continue;
    }
    // The block's number comes before its times and is not shown.
    if (!cue) continue;
    if (!cue->text.empty()) cue->text += '\n';
    cue->text += line;
  }
  // The last block may have no blank line after it.
  flush();
  return cues;
}

}  // namespace engine
