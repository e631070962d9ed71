// A model file as a download or a modelling tool would hand it over, on top of tinygltf's own
// checks: every index, count and offset is checked again before anything is read.
#include "engine/model/gltf_reader.h"
#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) { engine::ReadGltf(input, "fuzzed.glb"); }

}  // namespace

FUZZ_TARGET("model", Read)
