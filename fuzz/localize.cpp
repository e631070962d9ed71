// A localisation table from a bundle, and the look-ups the game makes in it.
#include "content/localize/localize_data.h"
#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) {
  const TAVRO::Localize::LocalizeTable table(input);
  table.Get("title", "en");
  table.Get("title", "ja");
  table.GetKeys("^t");
}

}  // namespace

FUZZ_TARGET("localize", Read)
