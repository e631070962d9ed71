// A movie's SubRip subtitles, as a download or a movie file's text track brings them.
#include "engine/video/sub_rip.h"
#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) { engine::ParseSubRip(input); }

}  // namespace

FUZZ_TARGET("subtitles", Read)
