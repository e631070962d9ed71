/*
 * Reads the .xml files of assets/theme into one table of named values and one of styles, which all
 * lookups share through Global. Colours and "@" words go through ThemeValue, while styles are
 * copied from their table and merged into an element, each after the styles it builds on.
 */
#include "engine/layout/theme.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// An element's own styles are at depth 1, so 16 nested styles pass and a 17th counts as a loop.
constexpr int kDeepestStyleChain = 16;

struct ThemeTables {
  std::map<std::string, std::string, std::less<>> values;
  std::map<std::string, Markup, std::less<>> styles;

  ThemeTables() {
    for (const auto& entry : std::filesystem::directory_iterator(ProjectDir() / "assets/theme")) {
      if (entry.path().extension() != ".xml") continue;
      for (const Markup& element : Markup::Load(entry.path()).children) Add(element);
    }
  }

  void Add(Markup element) {
    const std::string name = element.Require("name");
    // The name is taken off, or an element using the style would inherit it as an attribute.
    element.Take("name");
    if (element.tag != "Style" && element.tag != "Value")
      element.Fail("expected <Style> or <Value>");
    // A style and a value may share a name; two entries of one kind may not, even from different
    // files.
    const bool isNew = element.tag == "Style"
                           ? styles.emplace(name, element).second
                           : values.emplace(name, element.Require("value")).second;
    if (!isNew) element.Fail(fmt::format("the theme already has {}", name));
  }
};

// With "/alpha" the value must be a colour, or the word counts as unknown.
std::optional<std::string> ThemeValue(std::string_view word) {
  const std::vector<std::string> parts = Split(word, '/');
  const auto& values = Global<ThemeTables>().values;
  const auto found = values.find(parts[0]);
  if (found == values.end()) return std::nullopt;
  if (parts.size() == 1) return found->second;
  const std::optional<Color> color = Color::Parse(found->second);
  const std::optional<float> alpha = ParseFloat(parts[1]);
  if (!color || !alpha) return std::nullopt;
  return "#" + color->WithAlpha(*alpha).ToHex();
}

void ApplyStyleChain(Markup& element, int depth) {
  const std::vector<std::string> names = SplitWords(element.Take("style").value_or(""));
  if (depth > kDeepestStyleChain) element.Fail("this style builds on itself");
  // For style="a b", b is merged first, so a adds only what b and the element lack. Each goes in
  // front, which leaves a's children before b's, and the element's own last.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const auto& styles = Global<ThemeTables>().styles;
    const auto found = styles.find(*name);
    if (found == styles.end())
      element.Fail(fmt::format("unknown style {}: see assets/theme/", *name));
    Markup style = found->second;
    ApplyStyleChain(style, depth + 1);
    std::erase_if(style.attributes,
                  [&](const Markup::Attribute& attribute) { return element.Find(attribute.name); });
    element.attributes.insert(element.attributes.begin(), style.attributes.begin(),
                              style.attributes.end());
    element.children.insert(element.children.begin(), style.children.begin(), style.children.end());
  }
}

}  // namespace

Color Theme::GetColor(std::string_view name) {
  const std::optional<Color> color = Color::Parse(ThemeValue(name).value_or(""));
  if (!color) throw std::runtime_error(fmt::format("the theme has no colour {}", name));
  return *color;
}

std::string Theme::Resolve(std::string_view text) {
  std::string result;
  // Replaced text is not scanned again, and an unknown word keeps its "@".
  for (size_t at; (at = text.find('@')) != text.npos;) {
    const std::string_view word = text.substr(at, text.find_first_of(" ;,", at) - at);
    result.append(text.substr(0, at))
        .append(ThemeValue(word.substr(1)).value_or(std::string(word)));
    text.remove_prefix(at + word.size());
  }
  return result.append(text);
}

void Theme::ApplyStyles(Markup& element) { ApplyStyleChain(element, 0); }

}  // namespace engine
