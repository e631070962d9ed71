// A layout with its includes, parameters, styles and theme values worked in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/markup.h"

namespace engine {

/// An `id`. Each inclusion of a file is a scope of its own, unless the file is `open`.
struct LayoutId {
  std::string name;
  int scope;
  /// For the id of an <Include>: the scope of the file it brought in.
  int innerScope = -1;
};

struct LayoutNode {
  /// Its only children are <Field> elements; the others are in `children`.
  Markup element;
  int scope = 0;
  /// On the root of a file: that file's scope. It differs when the root is itself an <Include>.
  int fileScope = 0;
  std::vector<LayoutId> ids;
  std::vector<LayoutNode> children;
  /// False for an element that only adds a component to the enclosing object.
  bool makesObject = false;
  /// Of the file it came from: the names of clips in it mean that folder's first.
  Path folder;
};

LayoutNode ExpandLayout(const Path& file);

/// <Panel>, <Model> and <Node> always make or name an object, whatever their attributes.
bool IsObjectTag(std::string_view tag);

}  // namespace engine
