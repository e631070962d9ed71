#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/layout/layout_tree.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Fills a layout's reference fields, once all its objects exist.
class ReferenceBinder {
 public:
  /// `component` is the element's own, if it has one.
  void AddId(const LayoutId& id, const Ref<GameObject>& object, const Ref<Component>& component);
  /// The component's unset references are filled from the ids of the node's scope.
  void AddComponent(const LayoutNode& node, const Ref<Component>& component);
  /// A reference, or a list of them, given as "#id", "#include.id" or a resource path.
  void AddExplicit(const Markup& element, int scope, const Ref<Component>& owner, Value field,
                   std::string text);

  /// Throws MarkupError for a reference that stays unfilled and is not optional.
  void BindAll();

 private:
  struct Target {
    LayoutId id;
    Ref<GameObject> object;
    Ref<Component> component;
  };
  struct Request {
    Markup source;
    int scope;
    Ref<Component> owner;
    Value field;
    std::string text;
  };

  std::vector<const Target*> Nearest(const Ref<Component>& owner, int scope, const std::string& id,
                                     const TypeInfo* wanted) const;
  /// Starts decoding the pictures that the explicit references name.
  void PrefetchPictures() const;
  RefBase Resolve(const Request& request, const std::string& word, const TypeInfo& wanted) const;
  void BindExplicit(const Request& request);
  void BindByName(const Request& request);
  static void CheckFilled(const Request& request);

  std::multimap<std::pair<int, std::string>, Target> targets_;
  std::vector<Request> explicit_;
  std::vector<Request> byName_;
};

/// True for a reference and for a list of references.
bool IsReferenceField(const TypeInfo& type);

}  // namespace engine
