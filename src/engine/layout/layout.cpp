/*
 * Turns an expanded layout tree into objects with components. LoadLayout expands the file, makes a
 * root among the templates and lets a LayoutBuilder walk the tree from it. At each node, placement
 * attributes are taken out of the element first, and what is left is read as component fields
 * through reflection. References and ids are gathered in a binder along the way and bound after
 * the walk. Errors in the markup surface as MarkupError with the element's place, and a failed
 * build destroys the root.
 */
#include "engine/layout/layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/anim/animation_clip.h"
#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/layout/placement.h"
#include "engine/layout/reference_binder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr int kLayoutRootLayer = 5;  // The engine's "UI" layer.

// The files whose objects are being built right now. Nested LoadLayout calls share it, which is
// how a layout that loads itself is noticed.
struct LayoutsBeingLoaded {
  std::set<Path> files;
};

// Goes by the field, not by a list of types, so a new graphic type needs no entry here. Null,
// which a bare tag has for a component, is no graphic.
bool IsGraphic(const Ref<Component>& component) {
  return component && component->Reflect()->FindField("raycastTarget").has_value();
}

/// Follows "a.b" into nested records, making those that are missing.
std::optional<Value> FindNestedField(Value record, std::string_view path) {
  // "self." stands for the record itself: "self.a.b" and "a.b" reach the same field.
  if (path.starts_with("self.")) path.remove_prefix(5);
  for (const std::string& name : Split(path, '.')) {
    if (record.type->kind == TypeKind::Pointer) {
      // An empty pointer gets its record here, but only when a further name leads into it. A
      // pointer that is the last name of the path is returned as it is.
      if (record.Size() == 0) record.Resize(1);
      record = record.At(0);
    }
    // A name below a plain value, such as a number, finds nothing and does not fail; the caller
    // words the error.
    const auto field =
        record.type->kind == TypeKind::Record ? record.FindField(name) : std::nullopt;
    if (!field) return std::nullopt;
    record = *field;
  }
  return record;
}

// For an enum with Left and Right this gives "; it is one of Left Right"; for other types nothing,
// so the message ends at the rejected value.
std::string ExpectedValues(const TypeInfo& type) {
  if (type.kind != TypeKind::Enum) return "";
  std::string names = "; it is one of";
  for (const Enumerator& enumerator : Enumerators(type.enumeration)) names += " " + enumerator.name;
  return names;
}

class LayoutBuilder {
 public:
  // Binding waits until the whole tree is built, since an attribute may refer to an id further
  // down.
  void Build(LayoutNode& root, const Ref<GameObject>& object) {
    BuildObject(root, object);
    binder_.BindAll();
  }

 private:
  void BuildObject(LayoutNode& node, const Ref<GameObject>& object) {
    const bool isNode = node.element.tag == "Node";
    // The last id wins: Expand appends an <Include>'s ids after those of the included root, so the
    // includer names the object. A model's node keeps its name, by which paths find it. A `name`
    // attribute, applied next, overrides the id.
    if (!isNode && !node.ids.empty() && object->transform()->parent())
      object->name = node.ids.back().name;
    ApplyPlacement(node.element, *object);
    // Comes after placement, because the copied nodes take over the object's layer, and before the
    // children, because a <Node> child looks those nodes up.
    if (node.element.tag == "Model") PlaceModel(node.element, object);
    // `clips` on an element is short for an <Animation> on the same object. The made-up node
    // carries the folder along, since BuildComponent opens its ClipScope from it.
    if (const std::optional<std::string> clips = node.element.Take("clips")) {
      LayoutNode animation{{"Animation", {{"clips", *clips}}, {}, node.element.place}, node.scope};
      animation.folder = node.folder;
      BuildComponent(animation, object);
    }
    BuildComponent(node, object);
    for (LayoutNode& child : node.children) {
      // A slot did its work during expansion and makes no object, filled or not.
      if (child.element.tag == "Slot") continue;
      if (child.element.tag == "Node") {
        BuildObject(child, ModelNode(child.element, object));
      } else if (child.makesObject) {
        BuildObject(child, GameObject::Create(child.element.tag, object->transform()));
      } else {
        BuildComponent(child, object);
      }
    }
  }

  // Offers each attribute to the tag's own component first. On an element that makes an object and
  // has no graphic of its own, the rest goes to an Image, added at the first such attribute. So
  // any attribute left on a <Panel>, which has no component, is a field of its Image.
  void BuildComponent(LayoutNode& node, const Ref<GameObject>& object) {
    const ClipScope clips(node.folder);
    const Markup& element = node.element;
    const bool isBare = IsObjectTag(element.tag) || element.tag == "Scene";
    const Ref<Component> component = isBare ? nullptr : ComponentOn(node, element.tag, object);
    Ref<Component> background;
    for (const auto& [name, text] : element.attributes) {
      if (component && SetField(node, component, *component->Reflect(), name, text)) continue;
      if (node.makesObject && !IsGraphic(component)) {
        if (!background) background = ComponentOn(node, "Image", object);
        if (SetField(node, background, *background->Reflect(), name, text)) continue;
      }
      element.Fail(fmt::format("<{}> has no attribute {}", element.tag, name));
    }
    if (component) SetRecordFields(node, element, component, *component->Reflect());
    for (const LayoutId& id : node.ids) binder_.AddId(id, object, component);
  }

  /// The model's nodes, copied as Instantiate copies them, become the object's children, in the
  /// layer the object has; the model's own root is not kept.
  static void PlaceModel(Markup& element, const Ref<GameObject>& object) {
    // Copied, because taking the attribute destroys the string that Require refers to. Left in
    // place, `src` would reach BuildComponent as a component field.
    const std::string source = element.Require("src");
    element.Take("src");
    Ref<GameObject> model;
    try {
      model = Resources::Load<GameObject>(source);
    } catch (const FileError&) {
      throw;  // A damaged model file is the file's own fault: its scene tells it apart.
    } catch (const std::exception& error) {
      element.Fail(error.what());
    }
    if (!model) element.Fail(fmt::format("there is no model {}", source));
    const Ref<GameObject> copy = CopyAsTemplate(model);
    // Walks a copy of the list, since SetParent takes children out of the original.
    for (const Ref<Transform>& child : std::vector(copy->transform()->children())) {
      child->SetParent(object->transform(), false);
      SetLayerBelow(*child, object->layer);
    }
    DestroyImmediate(copy);
  }

  static void SetLayerBelow(Transform& transform, int layer) {
    transform.gameObject()->layer = layer;
    for (const Ref<Transform>& child : transform.children()) SetLayerBelow(*child, layer);
  }

  /// <Node path="Armature/Hips"> adds to, or changes, a node of the enclosing model.
  static Ref<GameObject> ModelNode(Markup& element, const Ref<GameObject>& model) {
    // The path starts at the enclosing object, so a <Node path="Hips"> inside a <Node
    // path="Armature"> means Armature/Hips.
    const std::string path = element.Require("path");
    element.Take("path");
    const Ref<Transform> found = model->transform()->Find(path);
    if (!found) element.Fail(fmt::format("{} has no node {}", model->name, path));
    return found->gameObject();
  }

  /// Naming a component that the object already has, from a style or an include, refines that one.
  Ref<Component> ComponentOn(const LayoutNode& node, std::string_view name,
                             const Ref<GameObject>& object) {
    const ComponentType* type = nullptr;
    try {
      type = &ComponentType::Named(name);
    } catch (const std::exception& error) {
      node.element.Fail(error.what());
    }
    const auto& present = object->components();
    const auto same = std::ranges::find(
        present, type, [](const Ref<Component>& other) { return ComponentType::Of(*other); });
    const Ref<Component> component = same == present.end() ? type->create() : *same;
    if (same == present.end()) {
      // An object holds one graphic at most. The check comes before Attach, so the rejected
      // component never joins the object.
      if (IsGraphic(component) && std::ranges::any_of(present, IsGraphic)) {
        node.element.Fail(fmt::format("{} already has a graphic: give this one a name or an anchor",
                                      object->name));
      }
      object->Attach(component);
    }
    binder_.AddComponent(node, component);
    return component;
  }

  // False means only that there is no such field, which lets BuildComponent try the Image next. A
  // field that exists but cannot take the text fails at once.
  bool SetField(const LayoutNode& node, const Ref<Component>& owner, Value record,
                const std::string& name, const std::string& text) {
    const std::optional<Value> field = FindNestedField(record, name);
    if (!field) return false;
    // The target may not be built yet, so the text is kept for BindAll.
    if (IsReferenceField(*field->type)) {
      binder_.AddExplicit(node.element, node.scope, owner, *field, text);
      return true;
    }
    std::string reason;
    try {
      if (ParseValue(*field, text)) return true;
      reason = ExpectedValues(*field->type);
    } catch (const std::exception& error) {
      reason = fmt::format(": {}", error.what());
    }
    node.element.Fail(fmt::format("{} cannot be \"{}\"{}", name, text, reason));
  }

  /// Each <Field> fills a nested record, or the next element of a list of records.
  void SetRecordFields(const LayoutNode& node, const Markup& parent, const Ref<Component>& owner,
                       Value record) {
    // Grouped by name, so that the size of a list is known before its first element is filled.
    // Within a group the order of the document holds: three <Field name="a"> fill elements 0, 1
    // and 2 of the list a.
    std::map<std::string, std::vector<const Markup*>> byName;
    for (const Markup& child : parent.children) byName[child.Require("name")].push_back(&child);
    for (const auto& [name, elements] : byName) {
      const std::optional<Value> field = FindNestedField(record, name);
      if (!field) elements[0]->Fail(fmt::format("there is no field {}", name));
      const bool isList = field->type->kind == TypeKind::List;
      if (isList) field->Resize(elements.size());
      // The size is read back because a list may not grow as far as asked.
      if (isList && field->Size() < elements.size()) elements.back()->Fail("the list is full");
      for (size_t i = 0; i < elements.size(); ++i)
        FillRecord(node, *elements[i], owner, isList ? field->At(i) : *field);
    }
  }

  void FillRecord(const LayoutNode& node, const Markup& element, const Ref<Component>& owner,
                  Value record) {
    for (const auto& [name, text] : element.attributes) {
      // `name` chose the record in SetRecordFields and is not a field to set.
      if (name != "name" && !SetField(node, owner, record, name, text)) {
        element.Fail(fmt::format("this record has no field {}", name));
      }
    }
    SetRecordFields(node, element, owner, record);
  }

  ReferenceBinder binder_;
};

}  // namespace

RESOURCE_LOADER(GameObject, ".xml", LoadLayout)

Ref<GameObject> LoadLayout(const Path& file) {
  LayoutNode tree = ExpandLayout(file);
  auto& loading = Global<LayoutsBeingLoaded>().files;
  // Fails before the try block, so the entry that the outer call made stays until that call ends.
  // Loops of includes do not get this far; ExpandLayout stops them by depth.
  if (!loading.insert(file).second) tree.element.Fail("this layout refers to itself");
  const Ref<GameObject> root = GameObject::CreateIn(Scenes::Templates(), file.stem().string());
  root->layer = kLayoutRootLayer;
  try {
    LayoutBuilder().Build(tree, root);
  } catch (...) {
    // Without this, a later attempt to load the file would be taken for a loop.
    loading.erase(file);
    DestroyImmediate(root);
    throw;
  }
  loading.erase(file);
  return root;
}

std::vector<std::string> AllLayouts() {
  std::vector<std::string> paths = Resources::List(".xml");
  // Drops themes, which share the extension, and layouts marked `open`. Each file is parsed for
  // this, so one that is malformed makes the listing throw.
  std::erase_if(paths, [](const std::string& path) {
    const Markup root = Markup::Load(*Resources::FindFile(path, ".xml"));
    return root.tag == "Theme" || root.Find("open");
  });
  return paths;
}

}  // namespace engine
