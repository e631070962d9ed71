/*
 * Expands SVG templates into one document by filling {{name}} placeholders and replacing each
 * include element with the content of the template it names. Placeholders are filled in the raw
 * text before parsing, so a value can stand in an attribute, in text or in an include's own
 * attributes. Loading and including call each other: an included file is fully expanded in a
 * document of its own before its nodes are copied into the including one. The template index is
 * built once from the pack's sources and keeps pointers to them, so those sources must outlive it
 * and stay where they are.
 */
#include "tools/pack/steps/svg_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace pack {
namespace {

constexpr std::string_view kTemplatesFolder = "templates/";
constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kGroupAttributes[] = {"transform", "opacity", "clip-path", "mask",
                                                 "filter"};

// Writes markup characters as numeric references, so "a<b" becomes "a&#60;b" and a value cannot
// end an attribute or open an element. A newline becomes "&#10;", which adds no line to the text
// and is not turned into a space when an attribute is parsed.
std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool isMarkup = std::string_view("&<>\"'\n").find(c) != std::string_view::npos;
    escaped += isMarkup ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
  }
  return escaped;
}

// Lines keep their numbers, so faults found later still point into the file.
std::string Substitute(const SourceFile& file, const SvgParameters& parameters) {
  const std::string text = file.Read();
  std::string result;
  size_t done = 0;
  for (size_t open; (open = text.find("{{", done)) != text.npos;) {
    const size_t close = text.find("}}", open);
    if (close == text.npos) throw SourceError(file.At(LineAt(text, open)), "{{ is not closed");
    const std::string inner = text.substr(open + 2, close - open - 2);
    const size_t bar = inner.find('|');
    // Without a bar the whole of `inner` is the name. In "{{color|red}}" the name is "color" and
    // "red" is used when no such parameter was given.
    const auto value = parameters.find(inner.substr(0, bar));
    if (value == parameters.end() && bar == inner.npos) {
      throw SourceError(file.At(LineAt(text, open)), fmt::format("\"{}\" has no value", inner));
    }
    result.append(text, done, open - done);
    // A given value is escaped, but a default goes in as it stands, since it is already part of
    // the template's XML.
    result += value != parameters.end() ? EscapeXml(value->second) : inner.substr(bar + 1);
    done = close + 2;
  }
  return result.append(text, done);
}

void LoadExpanded(const SvgTemplates& templates, const SourceFile& file,
                  const SvgParameters& parameters, int depth, pugi::xml_document& document);

// `parameters` is a copy: the include's attributes override the inherited values for this template
// and those below it, without reaching its siblings.
void ReplaceInclude(const SvgTemplates& templates, pugi::xml_node include, const Location& where,
                    SvgParameters parameters, int depth) {
  // The outermost file has depth 0, so sixteen nested includes pass and the next one throws. This
  // is what ends a cycle of templates.
  if (depth >= kMaxIncludeDepth) throw SourceError(where, "the templates include each other");
  // The group takes the include's place among its siblings, which keeps the drawing order.
  pugi::xml_node group = include.parent().insert_child_before("g", include);
  for (const pugi::xml_attribute attribute : include.attributes()) {
    if (std::ranges::count(kGroupAttributes, std::string_view(attribute.name())) > 0) {
      group.append_copy(attribute);
    } else {
      parameters[attribute.name()] = attribute.value();
    }
  }
  pugi::xml_document included;
  const SourceFile& file = templates.Find(include.attribute("src").value(), where);
  LoadExpanded(templates, file, parameters, depth + 1, included);
  // Only the children of the included root are copied. The root element and its own attributes,
  // such as its size, are dropped.
  for (const pugi::xml_node child : included.document_element()) group.append_copy(child);
  include.parent().remove_child(include);
}

void LoadExpanded(const SvgTemplates& templates, const SourceFile& file,
                  const SvgParameters& parameters, int depth, pugi::xml_document& document) {
  const std::string text = Substitute(file, parameters);
  // Whitespace between elements is kept as text, because in SVG text it can be a visible space.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw SourceError(file.At(LineAt(text, parsed.offset)), parsed.description());
  // The includes are collected once, before any is replaced. Copied content needs no second
  // search, as it was expanded in its own document.
  for (const pugi::xpath_node& found : document.select_nodes("//include")) {
    const Location where = file.At(LineAt(text, found.node().offset_debug()));
    ReplaceInclude(templates, found.node(), where, parameters, depth);
  }
}

}  // namespace

SvgTemplates::SvgTemplates(const Pack& pack) {
  for (const SourceFile& file : pack.sources()) {
    // "templates/ui/button.svg" is stored as "ui/button.svg", the form in which an include's src
    // names it.
    if (IsTemplate(file)) templates_.emplace(file.address.substr(kTemplatesFolder.size()), &file);
  }
}

bool SvgTemplates::IsTemplate(const SourceFile& file) {
  return file.address.starts_with(kTemplatesFolder) && file.address.ends_with(".svg");
}

const SourceFile& SvgTemplates::Find(const std::string& name, const Location& user) const {
  const auto found = templates_.find(name);
  if (found == templates_.end()) {
    throw SourceError(user, fmt::format("there is no template \"{}\"", name));
  }
  return *found->second;
}

std::string SvgTemplates::ExpandSvg(const SourceFile& file, const SvgParameters& parameters) const {
  pugi::xml_document document;
  LoadExpanded(*this, file, parameters, 0, document);
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(text).str();
}

}  // namespace pack
