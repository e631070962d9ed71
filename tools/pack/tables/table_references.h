#pragma once

#include "tools/pack/pack.h"
#include "tools/pack/tables/node.h"

namespace pack {

// Tells the lint what the cells of `tables`, a record of tables by name, refer to according to the
// features' references.tsv.
void CollectTableReferences(Pack& pack, const Node& tables);

}  // namespace pack
