// A home character's reaction table and a moving still's, from their bundles.
#include "content/tables/csv_loader.h"
#include "fuzz/fuzz_input.h"
#include "home/csv/home_csv_manager.h"

namespace {

using TAVRO::Loader::CSVLoader;
using TAVRO::SceneHome::CSV::HomeCsvManager;

void Read(std::string_view input) {
  const CSVLoader::Rows rows = CSVLoader::Parse(input, {.firstLineSkip = true});
  HomeCsvManager::CreateReactionData(rows);
  HomeCsvManager::CreateMovieStillReactionData(rows);
}

}  // namespace

FUZZ_TARGET("home_conditions", Read)
