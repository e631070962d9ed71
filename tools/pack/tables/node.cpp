/*
 * Reads TSV and JSON sources into one tree of nodes, so later steps need not know how a table was
 * written. Both readers build records through Node::Put, which splits a key such as
 * "reward.0.name:ja" into a path and a language and creates the nodes along the way. A cell may
 * hold a JSON value, which is read by the same JSON reader. Each node remembers where it came
 * from, for error messages. In a record, `keys` and `children` run in parallel and must grow
 * together.
 */
#include "tools/pack/tables/node.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

namespace json = simdjson::ondemand;

// A list is filled up to the index that a key names, so this bounds what one mistyped key can
// allocate.
constexpr int kMaxIndex = 9999;

// The text goes into the first slot, English; Put moves it to the language that its key names.
Node ScalarNode(const Location& where, std::string_view text, bool isQuoted) {
  return {where, Node::Shape::Scalar, {std::string(text)}, isQuoted};
}

class JsonSource {
 public:
  // The text is wrapped in an array, so that a lone scalar reads like any other value.
  JsonSource(const std::string& text, Location start)
      : text_("[" + text + "]"), where_(std::move(start)) {}

  Node Read() {
    try {
      json::document document = parser_.iterate(text_);
      Node wrapper = ReadValue(document.get_value());
      // Empty text gives no children, and "1, 2" gives two; both are refused.
      if (wrapper.children.size() != 1) throw SourceError(where_, "expected one JSON value");
      return std::move(wrapper.children.front());
    } catch (const simdjson::simdjson_error& error) {
      throw SourceError(where_, fmt::format("malformed JSON: {}", error.what()));
    }
  }

 private:
  Node ReadValue(json::value value) {
    const std::string_view token = value.raw_json_token();
    // Only the newlines since the previous token are counted. This works because values are read
    // in document order, which the on-demand parser requires anyway.
    where_.line += std::count(counted_, token.data(), '\n');
    counted_ = token.data();
    Node node{where_};
    switch (json::json_type(value.type())) {
      case json::json_type::array:
        node.shape = Node::Shape::List;
        for (json::value item : value.get_array()) node.children.push_back(ReadValue(item));
        return node;
      case json::json_type::object:
        for (json::field field : value.get_object()) {
          // The key is copied before the value is read, as the parser only moves forward.
          const std::string key{std::string_view(field.unescaped_key())};
          node.Put(key, ReadValue(field.value()));
        }
        return node;
      case json::json_type::string:
        return ScalarNode(where_, value.get_string(), true);
      default:
        // The raw token can have trailing whitespace, hence the trim. Numbers, true, false and
        // null keep their spelling, so no digits are lost to rounding.
        return ScalarNode(where_, engine::Trim(token), false);
    }
  }

  simdjson::padded_string text_;
  // Points into `text_`, so it must be declared after it.
  const char* counted_ = text_.data();
  Location where_;
  json::parser parser_;
};

// "[Limited] Rose" and "{0} coins" are texts, although they start as JSON does.
Node ReadCell(const std::string& cell, const Location& where) {
  const bool isBracketed = (cell.starts_with('[') && cell.ends_with(']')) ||
                           (cell.starts_with("{\"") && cell.ends_with('}')) ||
                           (cell.starts_with('"') && cell.ends_with('"'));
  // The on-demand parser finds faults only as it reads, so the whole cell is checked first.
  // "[Limited]" passes the bracket test but is not JSON, and stays a text.
  const bool isJson = isBracketed && IsJson(cell);
  return isJson ? JsonSource(cell, where).Read() : ScalarNode(where, cell, false);
}

Node ReadRows(const Tsv& table) {
  Node rows{table.header(), Node::Shape::List};
  for (const Tsv::Row& row : table.rows()) {
    Node& record = rows.children.emplace_back(row.where);
    for (size_t i = 0; i < row.cells.size(); ++i) {
      // An empty cell makes no member, so the field counts as missing, not as an empty text.
      if (!row.cells[i].empty()) record.Put(table.columns()[i], ReadCell(row.cells[i], row.where));
    }
  }
  return rows;
}

}  // namespace

bool IsJson(const std::string& text) {
  simdjson::dom::parser parser;
  return !parser.parse(text).error();
}

// The returned reference lasts only until this node's children grow again.
Node& Node::Member(const std::string& key, const Location& at) {
  const std::optional<int> index = engine::ParseInt(key);
  // A new node starts as an empty record, and its first key decides: digits make it a list, a name
  // leaves it a record. After that, keys of the other sort throw.
  if (shape == Shape::Record && children.empty() && index) shape = Shape::List;
  if (shape != (index ? Shape::List : Shape::Record) ||
      (index && (index < 0 || index > kMaxIndex))) {
    throw SourceError(at, fmt::format("\"{}\" does not fit the value that holds it", key));
  }
  const size_t position = index ? *index : std::ranges::find(keys, key) - keys.begin();
  if (!index && position == keys.size()) keys.push_back(key);
  // Gaps are filled with empty records: "reward.2" on an empty node makes three children.
  if (position >= children.size()) children.resize(position + 1, {at});
  return children[position];
}

void Node::Put(const std::string& path, Node value) {
  const size_t colon = path.find(':');
  const std::string code = colon == path.npos ? "en" : path.substr(colon + 1);
  const size_t language = std::ranges::find(kLanguages, code, &Language::code) - kLanguages.begin();
  if (language == kLanguages.size()) {
    throw SourceError(value.where, fmt::format("\"{}\" is none of en, ja, zh and ko", code));
  }
  Node* target = this;
  for (const std::string& key : engine::Split(path.substr(0, colon), '.')) {
    target = &target->Member(key, value.where);
  }
  if (value.shape == Shape::Scalar) {
    // "name" and "name:ja" reach the same node, each filling its own slot in `texts`.
    target->shape = Shape::Scalar;
    target->texts[language] = value.texts.front();
    // A quoted text in one language marks the node as text for all of them.
    target->isQuoted |= value.isQuoted;
  } else if (colon == path.npos) {
    *target = std::move(value);
  } else {
    throw SourceError(value.where, fmt::format("\"{}\" must be a single text", path));
  }
}

const std::string& Node::Text(size_t language) const {
  return texts[language].empty() ? texts.front() : texts[language];
}

Node ReadTable(const SourceFile& file) {
  Node content = file.path.ends_with(".tsv") ? ReadRows(Tsv(file))
                                             : JsonSource(file.Read(), file.At(1)).Read();
  // A JSON object is already a table. Rows from a TSV file or a JSON array are put under "list",
  // so callers find them in one place.
  if (content.shape == Node::Shape::Record) return content;
  Node table{file.At()};
  table.Put("list", std::move(content));
  return table;
}

}  // namespace pack
