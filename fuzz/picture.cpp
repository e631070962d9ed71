// A picture as the content server or a bundle brings it, decoded as the picture caches decode it,
// and the text of a sprite's nine-slice border that may lie beside it in the bundle.
#include "engine/reflect/fields.h"
#include "engine/render/bitmap.h"
#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) {
  engine::Bitmap::Decode(input);
  engine::Vec4 border(0);
  engine::ParseValue(engine::ValueOf(border), input);
}

}  // namespace

FUZZ_TARGET("picture", Read)
