#include "engine/layout/reference_binder.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The object itself, its element's own component, or any other of its components.
Object* AcceptedPart(const TypeInfo& wanted, const Ref<GameObject>& object,
                     const Ref<Component>& preferred) {
  if (wanted.accepts(object.get())) return object.get();
  if (preferred && wanted.accepts(preferred.get())) return preferred.get();
  for (const Ref<Component>& component : object->components()) {
    if (wanted.accepts(component.get())) return component.get();
  }
  return nullptr;
}

const TypeInfo& ReferenceTypeOf(Value field) {
  return field.type->kind == TypeKind::List ? field.type->element() : *field.type;
}

void StoreReferences(Value field, const std::vector<RefBase>& references) {
  if (field.type->kind != TypeKind::List) {
    field.As<RefBase>() = references.empty() ? RefBase() : references.front();
    return;
  }
  field.Resize(references.size());
  for (size_t i = 0; i < std::min(references.size(), field.Size()); ++i)
    field.At(i).As<RefBase>() = references[i];
}

}  // namespace

bool IsReferenceField(const TypeInfo& type) {
  return (type.kind == TypeKind::List ? type.element() : type).kind == TypeKind::Reference;
}

void ReferenceBinder::AddId(const LayoutId& id, const Ref<GameObject>& object,
                            const Ref<Component>& component) {
  targets_.insert({{id.scope, id.name}, {id, object, component}});
}

void ReferenceBinder::AddComponent(const LayoutNode& node, const Ref<Component>& component) {
  const Value fields = component->Reflect().value();
  for (const FieldInfo& field : fields.Fields()) {
    if (!IsReferenceField(field.type())) continue;
    byName_.push_back({{.tag = node.element.tag, .place = node.element.place},
                       node.scope,
                       component,
                       fields.Field(field),
                       field.name});
  }
}

void ReferenceBinder::AddExplicit(const Markup& element, int scope, const Ref<Component>& owner,
                                  Value field, std::string text) {
  explicit_.push_back({{.place = element.place}, scope, owner, field, std::move(text)});
}

void ReferenceBinder::BindAll() {
  PrefetchPictures();
  for (const Request& request : byName_) BindByName(request);
  for (const Request& request : explicit_) BindExplicit(request);
  for (const Request& request : byName_) CheckFilled(request);
}

// A screen's pictures then decode side by side on workers, and the binding below waits only for
// what is left of them instead of decoding each in turn. Those in memory are left out: their loads
// read no file, so nothing would claim what was decoded. So is a list of textures: it is a set to
// choose from (the pages of a dialog, a picture for each character), of which a screen shows a few
// at a time; decoded ahead, every one of them was held for as long as the screen, and such a list
// is decoded picture by picture as each is first drawn.
void ReferenceBinder::PrefetchPictures() const {
  for (const Request& request : explicit_) {
    const std::type_info& wanted = *ReferenceTypeOf(request.field).target;
    if (wanted != typeid(Texture) && wanted != typeid(Sprite)) continue;
    if (wanted == typeid(Texture) && request.field.type->kind == TypeKind::List) continue;
    for (const std::string& word : SplitWords(request.text)) {
      if (word.starts_with('#') || word == "-" || Resources::IsLoaded<Texture>(word)) continue;
      if (wanted == typeid(Sprite) && Resources::IsLoaded<Sprite>(word)) continue;
      Texture::Prefetch(word);
    }
  }
}

// Looks below the owner first, then below each of its ancestors.
std::vector<const ReferenceBinder::Target*> ReferenceBinder::Nearest(const Ref<Component>& owner,
                                                                     int scope,
                                                                     const std::string& id,
                                                                     const TypeInfo* wanted) const {
  const auto [first, last] = targets_.equal_range({scope, id});
  std::vector<const Target*> found;
  for (Ref<Transform> top = owner->transform(); top && found.empty() && first != last;
       top = top->parent()) {
    for (auto at = first; at != last; ++at) {
      const Target& target = at->second;
      if (!target.object->transform()->IsChildOf(top)) continue;
      if (!wanted || AcceptedPart(*wanted, target.object, target.component))
        found.push_back(&target);
    }
  }
  return found;
}

RefBase ReferenceBinder::Resolve(const Request& request, const std::string& word,
                                 const TypeInfo& wanted) const {
  if (!word.starts_with('#')) {
    if (Resources::HasLoader(*wanted.target)) return Resources::Load(*wanted.target, word);
    const Ref<GameObject> layout = Resources::Load<GameObject>(word);
    return layout ? AcceptedPart(wanted, layout, nullptr) : nullptr;
  }
  const std::vector<std::string> path = Split(word.substr(1), '.');
  Ref<Component> from = request.owner;
  int scope = request.scope;
  for (size_t i = 0;; ++i) {
    const bool isLast = i + 1 == path.size();
    const std::vector<const Target*> found =
        Nearest(from, scope, path[i], isLast ? &wanted : nullptr);
    if (found.empty()) return {};
    if (isLast) return AcceptedPart(wanted, found[0]->object, found[0]->component);
    from = found[0]->object->transform();
    scope = found[0]->id.innerScope;
  }
}

void ReferenceBinder::BindExplicit(const Request& request) {
  const TypeInfo& wanted = ReferenceTypeOf(request.field);
  std::vector<RefBase> references;
  for (const std::string& word : SplitWords(request.text)) {
    references.push_back(word == "-" ? RefBase() : Resolve(request, word, wanted));
    if (word != "-" && !references.back()) {
      request.source.Fail(fmt::format("there is no {} at {}", TypeName(*wanted.target), word));
    }
  }
  StoreReferences(request.field, references);
}

void ReferenceBinder::BindByName(const Request& request) {
  const TypeInfo& wanted = ReferenceTypeOf(request.field);
  std::vector<RefBase> references;
  for (const Target* target : Nearest(request.owner, request.scope, request.text, &wanted)) {
    references.emplace_back(AcceptedPart(wanted, target->object, target->component));
  }
  if (!references.empty()) StoreReferences(request.field, references);
}

void ReferenceBinder::CheckFilled(const Request& request) {
  const TypeInfo& type = *request.field.type;
  if (type.kind == TypeKind::List || type.isOptional || request.field.As<RefBase>()) return;
  request.source.Fail(
      fmt::format("{0}.{1} is unfilled: give a {2} id=\"{1}\", or make the field an OptionalRef",
                  request.source.tag, request.text, TypeName(*type.target)));
}

}  // namespace engine
