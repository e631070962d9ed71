/*
 * Turns a node tree into output for one language, either by filling a reflected C++ value or by
 * writing JSON without knowing any types. Binding walks the node and the type together and throws
 * at the node's own location where the two disagree. Writing JSON has only the text and its
 * quoting to go by.
 */
#include "tools/pack/tables/node_output.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/reflect/json.h"

namespace pack {
namespace {

using engine::TypeKind;

void BindRecord(const Node& node, size_t language, engine::Value record) {
  // Only the keys present in the node are visited, so a field that the table leaves out is not
  // touched.
  for (size_t i = 0; i < node.keys.size(); ++i) {
    const std::optional<engine::Value> field = record.FindField(node.keys[i]);
    if (field) {
      Bind(node.children[i], language, *field);
      continue;
    }
    std::string known;
    for (const engine::FieldInfo& info : record.Fields()) known += " " + info.name;
    throw SourceError(node.children[i].where,
                      fmt::format("there is no field \"{}\"; there are:{}", node.keys[i], known));
  }
}

// Both tests are needed: JSON refuses the leading zero of 007, which therefore stays a text, while
// the number test keeps out other valid JSON such as lists.
bool IsJsonLiteral(const std::string& text) {
  if (text == "true" || text == "false") return true;
  return engine::ParseDouble(text) && IsJson(text);
}

}  // namespace

void Bind(const Node& node, size_t language, engine::Value value) {
  const TypeKind kind = value.type->kind;
  if (kind == TypeKind::Pointer) {
    // The pointer gets its one element, and the same node is bound to that, so tables need not
    // show the indirection.
    value.Resize(1);
    Bind(node, language, value.At(0));
  } else if (node.shape == Node::Shape::Scalar) {
    if (engine::ParseValue(value, node.Text(language))) return;
    throw SourceError(
        node.where, fmt::format("\"{}\" does not fit the type of its field", node.Text(language)));
  } else if (node.shape == Node::Shape::List && kind == TypeKind::List) {
    value.Resize(node.children.size());
    // The size is read back because not every list can grow to the size asked for.
    if (value.Size() < node.children.size()) throw SourceError(node.where, "too many elements");
    for (size_t i = 0; i < node.children.size(); ++i) Bind(node.children[i], language, value.At(i));
  } else if (node.shape == Node::Shape::Record && kind == TypeKind::Record) {
    BindRecord(node, language, value);
  } else {
    throw SourceError(node.where, "a list or record stands where its field is something else");
  }
}

std::string UntypedJson(const Node& node, size_t language) {
  if (node.shape == Node::Shape::Scalar) {
    const std::string& text = node.Text(language);
    // An unquoted 12 is written as a number, while a quoted one stays a string.
    return !node.isQuoted && IsJsonLiteral(text) ? text : engine::JsonQuote(text);
  }
  const bool isList = node.shape == Node::Shape::List;
  std::string members;
  for (size_t i = 0; i < node.children.size(); ++i) {
    if (i > 0) members += ',';
    if (!isList) members += engine::JsonQuote(node.keys[i]) + ':';
    members += UntypedJson(node.children[i], language);
  }
  return isList ? '[' + members + ']' : '{' + members + '}';
}

}  // namespace pack
