#include "tools/pack/tables/table_references.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/strings.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

// Lists on the way are looked through.
void CollectCells(const Node& node, std::span<const std::string> path,
                  std::vector<const Node*>& cells) {
  if (node.shape == Node::Shape::List) {
    for (const Node& child : node.children) CollectCells(child, path, cells);
  } else if (path.empty()) {
    cells.push_back(&node);
  } else if (const auto key = std::ranges::find(node.keys, path.front()); key != node.keys.end()) {
    CollectCells(node.children[key - node.keys.begin()], path.subspan(1), cells);
  }
}

// `field` is a table's name and a path into its rows: "master_quest.reward.item_id".
std::vector<const Node*> CellsOf(const Node& tables, const std::string& field) {
  std::vector<std::string> path = engine::Split(field, '.');
  path.insert(path.begin() + 1, "list");
  std::vector<const Node*> cells;
  CollectCells(tables, path, cells);
  return cells;
}

Kind ParseKind(const std::string& name, const Location& where) {
  constexpr std::pair<std::string_view, Kind> kKinds[] = {
      {"row", Kind::Row},     {"text", Kind::Text},   {"bundle", Kind::Bundle},
      {"image", Kind::Image}, {"movie", Kind::Movie}, {"resource", Kind::Resource}};
  for (const auto& [known, kind] : kKinds) {
    if (known == name) return kind;
  }
  throw SourceError(where, fmt::format("\"{}\" is not a kind of reference", name));
}

void ApplyRule(Pack& pack, const Node& tables, const Tsv& rules, const Tsv::Row& rule) {
  const Kind kind = ParseKind(rules.Required(rule, "kind"), rule.where);
  std::string pattern = rules.Required(rule, "target");
  if (kind == Kind::Row) {
    for (const Node* cell : CellsOf(tables, pattern))
      pack.Provide(kind, pattern + "=" + cell->Text(0));
    pattern += "={}";
  }
  for (const Node* cell : CellsOf(tables, rules.Required(rule, "field"))) {
    for (const std::string& text : cell->texts) {
      if (text.empty() || text == "0") continue;
      pack.Need(kind, engine::Replace(pattern, "{}", text), cell->where);
    }
  }
}

}  // namespace

void CollectTableReferences(Pack& pack, const Node& tables) {
  pack.ForEach([](const SourceFile& file) { return IsTableOf(file, "references"); },
               [&](const SourceFile& file) {
                 const Tsv rules(file);
                 for (const Tsv::Row& rule : rules.rows()) ApplyRule(pack, tables, rules, rule);
               });
}

}  // namespace pack
