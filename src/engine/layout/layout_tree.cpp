/*
 * Merges a layout file and the files it includes into one tree of LayoutNodes, before any object
 * exists. ExpandFile loads a file, fills its parameters from the <Include> and passes the root to
 * Expand, which comes back to ExpandFile for each nested <Include>. Styles and theme values are
 * worked into plain elements on the way. Scope numbers tell apart the ids and slots of different
 * inclusions.
 */
#include "engine/layout/layout_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/layout/placement.h"
#include "engine/layout/theme.h"

namespace engine {
namespace {

// Counts the outermost file too, so the 33rd file in a chain fails. Loops are found by depth
// alone, and one file may be included many times side by side.
constexpr int kDeepestInclude = 32;

/// Fills the "${name}" and "${name=default}" of an included file from the <Include> element.
class Parameters {
 public:
  explicit Parameters(const Markup& include) : include_(include) {}

  // An attribute whose parameters come out empty is dropped, as if it had not been written; one
  // written as "" stays. Nested <Include> elements are filled as well, which passes parameters
  // further down.
  void FillTree(Markup& element) {
    std::vector<Markup::Attribute> kept;
    for (Markup::Attribute& attribute : element.attributes) {
      const bool hasParameter = Contains(attribute.value, "${");
      if (hasParameter) attribute.value = Fill(attribute.value, element);
      if (!hasParameter || !attribute.value.empty()) kept.push_back(std::move(attribute));
    }
    element.attributes = std::move(kept);
    for (Markup& child : element.children) FillTree(child);
  }

  bool IsUsed(const std::string& name) const { return used_.contains(name); }

 private:
  std::string Fill(std::string_view text, const Markup& element) {
    std::string result;
    // With x given as 1, "a${x}b${y=2}" becomes "a1b2". Filled-in text is not searched again, so a
    // "${" inside a given value stays as it is.
    for (size_t start; (start = text.find("${")) != text.npos;) {
      const size_t end = text.find('}', start);
      if (end == text.npos) element.Fail("${ is not closed");
      result.append(text.substr(0, start)).append(ValueOf(text.substr(start + 2, end - start - 2)));
      text.remove_prefix(end + 1);
    }
    return result.append(text);
  }

  std::string ValueOf(std::string_view parameter) {
    const size_t equals = parameter.find('=');
    const std::string name(parameter.substr(0, equals));
    // Noted even when the default applies; ExpandFile reads it to tell parameters from attributes
    // meant for the root.
    used_.insert(name);
    // A value given as "" still beats the default. The default runs from the first '=', so "a=b=c"
    // has the default "b=c".
    if (const std::string* given = include_.Find(name)) return *given;
    return equals == parameter.npos ? "" : std::string(parameter.substr(equals + 1));
  }

  const Markup& include_;
  std::set<std::string> used_;
};

/// Puts `child` before the scope's <Slot> of that name. False when there is none.
bool FillSlot(LayoutNode& node, int scope, const std::string& slot, LayoutNode& child) {
  // Searches depth first. The <Slot> stays behind the inserted child, so several children for one
  // slot keep their order. `child` is moved from only on success, and the caller may try again
  // with another scope.
  for (auto at = node.children.begin(); at != node.children.end(); ++at) {
    const std::string* name = at->element.Find("name");
    if (at->element.tag == "Slot" && at->scope == scope && (name ? *name : "") == slot) {
      node.children.insert(at, std::move(child));
      return true;
    }
    if (FillSlot(*at, scope, slot, child)) return true;
  }
  return false;
}

void ResolveThemeValues(Markup& element) {
  for (Markup::Attribute& attribute : element.attributes)
    attribute.value = Theme::Resolve(attribute.value);
  for (Markup& field : element.children) ResolveThemeValues(field);
}

class LayoutExpander {
 public:
  LayoutNode ExpandFile(const Path& file, const Markup& include, int outerScope) {
    if (++depth_ > kDeepestInclude) include.Fail("this layout includes itself");
    // Nodes remember the folder of the file they were written in. Children inside an <Include> are
    // expanded after the folder is restored, and so belong to the includer's.
    const Path outerFolder = std::exchange(folder_, Resources::FolderOf(file));
    Markup root = Markup::Load(file);
    Parameters parameters(include);
    parameters.FillTree(root);
    // What the file did not use as a parameter overrides the root's own attribute. If the root is
    // itself an <Include>, it is handed on to the next file.
    for (const auto& [name, value] : include.attributes) {
      if (!parameters.IsUsed(name)) root.Set(name, value);
    }
    if (!include.place.empty()) root.place += ", included at " + include.place;
    const int scope = root.Take("open") == "true" ? outerScope : ++lastScope_;
    LayoutNode node = Expand(std::move(root), scope);
    // Set after Expand, which needs the inner file's scope for the ids of a root that is an
    // <Include>.
    node.fileScope = scope;
    node.makesObject = true;
    folder_ = outerFolder;
    --depth_;
    return node;
  }

 private:
  LayoutNode Expand(Markup element, int scope) {
    // Taken before expansion, or an <Include>'s id would be passed on to the included root as an
    // attribute.
    const std::vector<std::string> ids = SplitWords(element.Take("id").value_or(""));
    const bool isInclude = element.tag == "Include";
    LayoutNode node = isInclude ? ExpandInclude(std::move(element), scope)
                                : ExpandPlain(std::move(element), scope);
    for (const std::string& id : ids)
      node.ids.push_back({id, scope, isInclude ? node.fileScope : -1});
    return node;
  }

  LayoutNode ExpandPlain(Markup element, int scope) {
    // Runs before the values are resolved and makesObject is decided, so attributes from a style
    // count in both.
    Theme::ApplyStyles(element);
    LayoutNode node{.scope = scope, .folder = folder_};
    for (Markup& child : std::exchange(element.children, {})) {
      if (child.tag == "Field") {
        element.children.push_back(std::move(child));
      } else {
        node.children.push_back(Expand(std::move(child), scope));
      }
    }
    ResolveThemeValues(element);
    // <Text pos="0 10"> becomes an object of its own; without placement or children other than
    // <Field>, it adds a component to the enclosing one.
    node.makesObject =
        IsObjectTag(element.tag) || !node.children.empty() ||
        std::ranges::any_of(element.attributes, IsPlacementAttribute, &Markup::Attribute::name);
    node.element = std::move(element);
    return node;
  }

  LayoutNode ExpandInclude(Markup include, int scope) {
    const std::string source = include.Require("src");
    include.Take("src");
    const std::optional<Path> file = Resources::FindFile(source, ".xml");
    if (!file) include.Fail(fmt::format("there is no layout {} below assets/<feature>/", source));
    LayoutNode node = ExpandFile(*file, include, scope);
    for (Markup& child : include.children) {
      const std::optional<std::string> slot = child.Take("slot");
      LayoutNode added = Expand(std::move(child), scope);
      // The second try matters when the file's root is an <Include>: node.scope is then the scope
      // of the innermost file. An object without `slot` goes to the unnamed slot, or else below
      // the root; a bare component goes straight to the root.
      if ((slot || added.makesObject) &&
          (FillSlot(node, node.fileScope, slot.value_or(""), added) ||
           FillSlot(node, node.scope, slot.value_or(""), added))) {
        continue;
      }
      if (slot) include.Fail(fmt::format("{} has no slot {}", source, *slot));
      node.children.push_back(std::move(added));
    }
    return node;
  }

  int lastScope_ = 0;
  int depth_ = 0;
  Path folder_;
};

}  // namespace

bool IsObjectTag(std::string_view tag) { return tag == "Panel" || tag == "Model" || tag == "Node"; }

LayoutNode ExpandLayout(const Path& file) { return LayoutExpander().ExpandFile(file, {}, 0); }

}  // namespace engine
