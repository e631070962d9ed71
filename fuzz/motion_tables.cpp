// The home's motion tables from their bundle: the faces by character, and the motion sets, which
// are read column by column.
#include "content/tables/csv_loader.h"
#include "content/tables/motion_path_manager.h"
#include "fuzz/fuzz_input.h"

namespace {

using TAVRO::Loader::CSVLoader;
using TAVRO::Voice::MotionPathManager;

void Read(std::string_view input) {
  const CSVLoader::Rows rows = CSVLoader::Parse(input, {.priorityRows = true});
  MotionPathManager::BuildFeicalPaths(rows);
  MotionPathManager::BuildServerTypePaths(rows);
  MotionPathManager::BuildSetMotionPaths(CSVLoader::Parse(input, {.priorityRows = false}));
}

}  // namespace

FUZZ_TARGET("motion_tables", Read)
