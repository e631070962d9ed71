// The device's save file, as its JSON after deciphering, read the way the save reads it.
#include "data/save/save_data.h"
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) {
  TAVRO::Data::SaveData save;
  engine::FromJsonOverwrite(input, save);
}

}  // namespace

FUZZ_TARGET("save", Read)
