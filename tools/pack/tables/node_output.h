#pragma once

#include <string>

#include "engine/reflect/type_info.h"
#include "tools/pack/tables/node.h"

namespace pack {

// `language` is an index into kLanguages.

// Fills a record from a node. Throws SourceError for an unknown field or a value that does not fit.
void Bind(const Node& node, size_t language, engine::Value value);

// For tables without a record: each scalar gets the type that it reads as.
std::string UntypedJson(const Node& node, size_t language);

}  // namespace pack
