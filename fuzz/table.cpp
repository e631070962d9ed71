// A downloaded table, read in each of the ways the game reads its tables.
#include "content/tables/csv_loader.h"
#include "fuzz/fuzz_input.h"

namespace {

using TAVRO::Loader::CSVLoader;

void Read(std::string_view input) {
  for (const bool byRows : {true, false}) {
    CSVLoader::Parse(input, {.firstLineSkip = true, .changeToUpper = true, .priorityRows = byRows});
    CSVLoader::Parse(input, {.changeToLower = true, .priorityRows = byRows});
  }
}

}  // namespace

FUZZ_TARGET("table", Read)
