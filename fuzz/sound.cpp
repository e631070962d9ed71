// A sound file from a bundle: the game's own WAV read as it stands, and anything else decoded by
// FFmpeg, each to its last sample.
#include "engine/audio/samples.h"
#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) { engine::Samples::Decode(input); }

}  // namespace

FUZZ_TARGET("sound", Read)
