/*
 * Parses XML with pugixml into a Markup tree that owns its strings and outlives the parsed
 * document. pugixml gives byte offsets, which MarkupSource turns into the "file:line" that error
 * messages begin with. Later stages look attributes up, or take them out once handled.
 */
#include "engine/layout/markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

class MarkupSource {
 public:
  MarkupSource(const Path& file, std::string_view text) : name_(file.string()) {
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
      lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  std::string PlaceOf(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", name_,
                       std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
  }

  Markup Convert(pugi::xml_node node) const {
    Markup element{.tag = node.name(), .place = PlaceOf(node.offset_debug())};
    // By default pugixml drops comments and blank text, so what fails here is real text.
    if (node.type() != pugi::node_element) element.Fail("text belongs in an attribute");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // pugixml accepts repeated attributes, but Find would see only the first.
      if (element.Find(attribute.name()))
        element.Fail(fmt::format("{} is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) element.children.push_back(Convert(child));
    return element;
  }

 private:
  std::string name_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

Markup Markup::Load(const Path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw MarkupError(file.string() + ": cannot be read");
  const MarkupSource source(file, *text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
  if (!result)
    throw MarkupError(fmt::format("{}: {}", source.PlaceOf(result.offset), result.description()));
  return source.Convert(document.document_element());
}

const std::string* Markup::Find(std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return &attribute.value;
  }
  return nullptr;
}

// The reference lasts until the attributes change; copy it before Take or Set.
const std::string& Markup::Require(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value) Fail(fmt::format("<{}> needs the attribute {}", tag, name));
  return *value;
}

// Removes the attribute, so that later steps do not see it again.
std::optional<std::string> Markup::Take(std::string_view name) {
  const std::string* found = Find(name);
  if (!found) return std::nullopt;
  std::string value = *found;
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
  return value;
}

void Markup::Set(std::string_view name, std::string value) {
  Take(name);
  attributes.push_back({std::string(name), std::move(value)});
}

void Markup::Fail(std::string_view message) const {
  throw MarkupError(fmt::format("{}: {}", place, message));
}

}  // namespace engine
