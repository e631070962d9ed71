#pragma once

#include <string_view>
#include <vector>

#include "engine/video/video_decoder.h"

namespace engine {

/// The cues of a SubRip file: numbered blocks of "00:00:01,500 --> 00:00:03,000" and text lines,
/// separated by blank lines. A block whose times do not read is left out.
std::vector<SubtitleCue> ParseSubRip(std::string_view text);

}  // namespace engine
