// A card's enhance-tree layout, from its bundle and from the built-in table reader alike.
#include "cards/tree/enhance_tree_csv_manager.h"
#include "content/tables/csv_loader.h"
#include "fuzz/fuzz_input.h"

namespace {

using TAVRO::Loader::CSVLoader;
using TAVRO::SceneContacts::EnhanceTreeCsvManager;

void Read(std::string_view input) {
  EnhanceTreeCsvManager::Parse(input);
  EnhanceTreeCsvManager::Build(CSVLoader::Parse(input, {.firstLineSkip = true}));
}

}  // namespace

FUZZ_TARGET("enhance_tree", Read)
