#include <benchmark/benchmark.h>

#include "net/master/master_tables.h"

namespace TAVRO::Network::Response {
namespace {

/// A lookup walks its table from the top, so its time grows with the rows before the match. Every
/// other lookup misses and walks them all.
void FindMasterItemById(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  MasterTables master;
  for (int i = 0; i < rows; ++i)
    master.master_item.list.Add(MakeShared<MasterItem::List>({.item_id = 2 * i}));
  int id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(master.GetItem(id));
    id = (id + 1) % (2 * rows);
  }
  state.SetComplexityN(rows);
}
BENCHMARK(FindMasterItemById)->RangeMultiplier(10)->Range(100, 10'000)->Complexity();

}  // namespace
}  // namespace TAVRO::Network::Response
