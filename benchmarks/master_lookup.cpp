#include <benchmark/benchmark.h>

#include "net/master/master_tables.h"

namespace TAVRO::Network::Response {
namespace {

/// The time must not grow with the table. Every other lookup misses.
void FindMasterItemById(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  MasterTables master;
  for (int i = 0; i < rows; ++i)
    master.master_item.list.Add(MakeShared<MasterItem::List>({.item_id = 2 * i}));
  master.GetItem(0);
  int id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(master.GetItem(id));
    id = (id + 1) % (2 * rows);
  }
  state.SetComplexityN(rows);
}
BENCHMARK(FindMasterItemById)->RangeMultiplier(10)->Range(100, 100'000)->Complexity();

}  // namespace
}  // namespace TAVRO::Network::Response
