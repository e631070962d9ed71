#include "tools/pack/tables/table_references.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/strings.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

// A rule's `when`: "rarity>=4" takes the rows whose number there is at least 4, "card_code=c001
// c002" those whose text is one of these. A rule without one takes every row.
class RowFilter {
 public:
  RowFilter() = default;
  RowFilter(const std::string& when, const Location& where) {
    if (when.empty()) return;
    const size_t equals = when.find('=');
    if (equals == when.npos || equals == 0)
      throw SourceError(where, fmt::format("\"{}\" is not a condition on a column", when));
    atLeast_ = when[equals - 1] == '>';
    column_ = engine::Trim(when.substr(0, atLeast_ ? equals - 1 : equals));
    values_ = engine::SplitWords(when.substr(equals + 1));
    if (atLeast_ && (values_.size() != 1 || !engine::ParseInt(values_[0])))
      throw SourceError(where, fmt::format("\"{}\" needs one whole number after >=", when));
  }

  bool Accepts(const Node& record) const {
    if (column_.empty()) return true;
    const auto key = std::ranges::find(record.keys, column_);
    if (key == record.keys.end()) return false;
    const std::string& value = record.children[key - record.keys.begin()].Text(0);
    if (!atLeast_) return std::ranges::find(values_, value) != values_.end();
    const auto number = engine::ParseInt(value);
    return number && *number >= *engine::ParseInt(values_[0]);
  }

 private:
  std::string column_;
  bool atLeast_ = false;
  std::vector<std::string> values_;
};

// Lists on the way are looked through; the filter picks among the records that hold the field.
void CollectCells(const Node& node, std::span<const std::string> path, const RowFilter& filter,
                  std::vector<const Node*>& cells) {
  if (node.shape == Node::Shape::List) {
    for (const Node& child : node.children) CollectCells(child, path, filter, cells);
  } else if (path.empty()) {
    cells.push_back(&node);
  } else if (const auto key = std::ranges::find(node.keys, path.front()); key != node.keys.end()) {
    if (path.size() == 1 && !filter.Accepts(node)) return;
    CollectCells(node.children[key - node.keys.begin()], path.subspan(1), filter, cells);
  }
}

// `field` is a table's name and a path into its rows: "master_quest.reward.item_id".
std::vector<const Node*> CellsOf(const Node& tables, const std::string& field,
                                 const RowFilter& filter = {}) {
  std::vector<std::string> path = engine::Split(field, '.');
  path.insert(path.begin() + 1, "list");
  std::vector<const Node*> cells;
  CollectCells(tables, path, filter, cells);
  return cells;
}

Kind ParseKind(const std::string& name, const Location& where) {
  constexpr std::pair<std::string_view, Kind> kKinds[] = {
      {"row", Kind::Row},     {"text", Kind::Text},   {"bundle", Kind::Bundle},
      {"image", Kind::Image}, {"movie", Kind::Movie}, {"resource", Kind::Resource},
      {"asset", Kind::Asset}};
  for (const auto& [known, kind] : kKinds) {
    if (known == name) return kind;
  }
  throw SourceError(where, fmt::format("\"{}\" is not a kind of reference", name));
}

// "{}" is the cell as it stands; "{:03}" its number with at least three digits, as the game
// builds the names of the characters' files ("icon_chara_m_ch{:03}" for character 7).
std::string FillPattern(const std::string& pattern, const std::string& text) {
  std::string name = engine::Replace(pattern, "{}", text);
  if (name.find("{:03}") == name.npos) return name;
  const auto number = engine::ParseInt(text);
  return engine::Replace(name, "{:03}", number ? fmt::format("{:03}", *number) : text);
}

void ApplyRule(Pack& pack, const Node& tables, const Tsv& rules, const Tsv::Row& rule) {
  const Kind kind = ParseKind(rules.Required(rule, "kind"), rule.where);
  std::string pattern = rules.Required(rule, "target");
  if (kind == Kind::Row) {
    for (const Node* cell : CellsOf(tables, pattern))
      pack.Provide(kind, pattern + "=" + cell->Text(0));
    pattern += "={}";
  }
  const RowFilter filter(rules.Cell(rule, "when"), rule.where);
  for (const Node* cell : CellsOf(tables, rules.Required(rule, "field"), filter)) {
    for (const std::string& text : cell->texts) {
      if (text.empty() || text == "0") continue;
      pack.Need(kind, FillPattern(pattern, text), cell->where);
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
