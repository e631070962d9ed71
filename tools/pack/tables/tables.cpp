// Merges the features' rows into the master data and the server's own tables.

#include <fmt/format.h>

#include "engine/reflect/json.h"
#include "net/master/master_tables.h"
#include "tools/pack/step.h"
#include "tools/pack/tables/node_output.h"
#include "tools/pack/tables/part_shapes.h"
#include "tools/pack/tables/table_references.h"

namespace pack {
namespace {

// Lists grow; any other field takes the later value.
void MergeTable(Node& table, Node part) {
  for (size_t i = 0; i < part.keys.size(); ++i) {
    Node& addition = part.children[i];
    Node& field = table.Member(part.keys[i], addition.where);
    // The two lists are joined only when both sides hold one. A field that is a list on one side
    // alone is replaced whole, so the order of the merges decides what remains.
    if (field.shape == Node::Shape::List && addition.shape == Node::Shape::List) {
      std::ranges::move(addition.children, std::back_inserter(field.children));
    } else {
      field = std::move(addition);
    }
  }
}

// A record of tables by name.
Node ReadFolder(Pack& pack, std::string_view folder) {
  Node tables;
  const auto isTable = [folder](const SourceFile& file) {
    return file.origin == Origin::Sample && file.address.starts_with(folder) &&
           (file.path.ends_with(".tsv") || file.path.ends_with(".json"));
  };
  pack.ForEach(isTable, [&](const SourceFile& file) {
    // The name ends at the first dot, so "quest.tsv" and "quest.summer.tsv" both merge into the
    // table "quest".
    const std::string name(file.name().substr(0, file.name().find('.')));
    MergeTable(tables.Member(name, file.At()), ReadTable(file));
  });
  return tables;
}

std::string MasterJson(const Node& tables, size_t language) {
  TAVRO::Network::Response::MasterTables master;
  Bind(tables, language, engine::ValueOf(master));
  return engine::ToJson(master);
}

void PackTables(Pack& pack) {
  const Node master = ReadFolder(pack, "master/");
  const Node server = ReadFolder(pack, "server/");
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    const auto add = [&](const Location& source, std::string_view table, std::string json) {
      pack.AddOutput(source, fmt::format("server/{}/{}.json", kLanguages[language].name, table),
                     Artifact::Of(std::move(json)));
    };
    // The master tables go out as one file for each language, shaped by the bound response type.
    // The server's tables keep their own names and get a file each, written without such a type.
    add({"sample"}, "master", MasterJson(master, language));
    for (size_t i = 0; i < server.keys.size(); ++i) {
      add(server.children[i].where, server.keys[i], UntypedJson(server.children[i], language));
    }
  }

  CheckPartShapes(pack, master);
  // A reference may lead from one folder's tables to the other's, so the rules need both in a
  // single record. This comes after the output is made, and `MergeTable` takes its part by value,
  // so `server` stays whole.
  Node all = master;
  MergeTable(all, server);
  CollectTableReferences(pack, all);
}

}  // namespace

REGISTER(PackStep, "tables", PackTables)

}  // namespace pack
