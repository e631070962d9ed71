/*
 * Copies a tree of objects in two passes and then puts the copy in its place. The first pass
 * creates objects and components and notes each original with its counterpart; the second
 * redirects references. All this happens in the template scene, where nothing wakes, so Awake
 * first runs in PlaceCopy, on a finished copy.
 */
#include "engine/scene/instantiate.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

class TreeCopier {
 public:
  void Copy(GameObject& from, GameObject& to) {
    copies_[&from] = &to;
    to.tag = from.tag;
    to.layer = from.layer;
    to.SetActive(from.activeSelf());
    for (const Ref<Component>& component : from.components()) CopyComponent(*component, to);
    for (const Ref<Transform>& child : from.transform()->children()) {
      // Create gives the child its parent's layer, which the nested Copy then replaces with the
      // original's own.
      Copy(*child->gameObject(), *GameObject::Create(child->name(), to.transform()));
    }
  }

  void RemapReferences() {
    for (const Value& value : references_) {
      auto& reference = value.As<RefBase>();
      // Must wait until the whole tree is copied, as a reference may lead to an object further on.
      // References that lead out of the tree are not in the map and stay as they are.
      if (const auto copy = copies_.find(reference.object()); copy != copies_.end())
        reference = copy->second;
    }
  }

 private:
  void CopyComponent(Component& from, GameObject& owner) {
    const ComponentType* type = ComponentType::Of(from);
    if (!type) {
      throw std::logic_error(
          fmt::format("{} cannot be copied without a COMPONENT line", TypeName(typeid(from))));
    }
    Ref<Component> to = owner.transform();
    // The new object already has a transform, so that one is filled in and not attached again.
    // Attaching before the fields are copied relies on the object being inactive; otherwise Awake
    // would see default values.
    if (from.transform() != &from) owner.Attach(to = type->create());
    copies_[&from] = to.get();
    const Value fields{dynamic_cast<void*>(to.get()), &type->fields()};
    CopyValue(fields, {dynamic_cast<void*>(&from), fields.type});
    // Collects from the copy's fields, so that remapping leaves the original untouched.
    CollectReferences(fields, references_);
  }

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<Value> references_;
};

}  // namespace

Ref<GameObject> CopyAsTemplate(const Ref<GameObject>& original) {
  if (!original) throw NullReferenceError("the object to copy is missing or destroyed");
  const Ref<GameObject> copy = GameObject::CreateIn(Scenes::Templates(), original->name);
  TreeCopier copier;
  copier.Copy(*original, *copy);
  copier.RemapReferences();
  return copy;
}

void PlaceCopy(const Ref<GameObject>& copy, const Ref<Transform>& parent) {
  if (parent) {
    copy->transform()->SetParent(parent, false);
  } else {
    Scenes::MoveToScene(copy, Scenes::Active());
  }
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent) {
  const Ref<GameObject> copy = CopyAsTemplate(original);
  // Renamed before it is placed, so that Awake already sees "Coin(Clone)" for a "Coin".
  copy->name += "(Clone)";
  PlaceCopy(copy, parent);
  return copy;
}

}  // namespace engine
