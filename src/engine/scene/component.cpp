/*
 * Gives components their link to the lifecycle and finds their registered types by class or by
 * name. Changes of state set a flag here and leave the callbacks to Lifecycle, which compares that
 * flag with the state in effect. Destruction goes through Retire for the callbacks first, and then
 * through Release, which stops the steps and drops references.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct ComponentIndex {
  std::unordered_map<std::type_index, const ComponentType*> byId;
  /// Under every tail of the dotted name.
  std::map<std::string, std::vector<const ComponentType*>, std::less<>> byName;

  static const ComponentIndex& Get() {
    static const ComponentIndex index;
    return index;
  }

  ComponentIndex() {
    for (const ComponentType* type : Registered<ComponentType>()) {
      byId[*type->id] = type;
      const std::vector<std::string> parts = Split(TypeName(*type->id), '.');
      // A type named "engine.ui.Text" is entered as "engine.ui.Text", "ui.Text" and "Text".
      for (size_t i = 0; i < parts.size(); ++i) {
        byName[Join(std::span(parts).subspan(i), ".")].push_back(type);
      }
    }
  }
};

}  // namespace

Component::Component() = default;
Component::~Component() = default;

const Ref<Transform>& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Calls OnEnable or OnDisable only if the state in effect changes; on an inactive object just
  // the flag is kept.
  Lifecycle::Refresh(*this);
}

Coroutine Component::StartCoroutine(detail::StepBase step) {
  // Only the object's activity counts: a disabled component can still start steps.
  if (IsDestroyed() || !gameObject_->activeInHierarchy()) return {};
  return steps_.Start(std::move(step));
}

std::optional<Value> Component::Reflect() {
  const ComponentType* type = ComponentType::Of(*this);
  if (!type) return std::nullopt;
  // The cast to void* gives the address of the whole object, which is what the field table of its
  // exact class describes.
  return Value{dynamic_cast<void*>(this), &type->fields()};
}

void Component::RequestDestroy() { Lifecycle::DestroyLater(this); }

void Component::DestroyNow() {
  if (dying_) return;
  Lifecycle::Retire(*this);
  Release();
  // The count drops only if the component was still listed, since TakeApart empties the list and
  // zeroes the count itself.
  if (gameObject_.object() && std::erase(gameObject_->components_, this) > 0)
    gameObject_->drawComponents_ -= isDrawComponent_;
}

void Component::Release() {
  // The qualified call runs the base version alone; a virtual one would lead back to
  // Component::DestroyNow.
  Object::DestroyNow();
  steps_.StopAll();
  if (const std::optional<Value> fields = Reflect()) DropReferences(*fields);
}

const ComponentType* ComponentType::Of(const Component& component) {
  const auto& byId = ComponentIndex::Get().byId;
  // Matches the exact class, so a subclass without its own COMPONENT line is not found as its
  // base.
  const auto found = byId.find(typeid(component));
  return found == byId.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Named(std::string_view name) {
  const auto& byName = ComponentIndex::Get().byName;
  const auto found = byName.find(name);
  if (found == byName.end()) {
    throw std::runtime_error(
        fmt::format("unknown component {0}: is there a COMPONENT({0}) line?", name));
  }
  if (found->second.size() == 1) return *found->second.front();
  std::vector<std::string> fullNames;
  for (const ComponentType* type : found->second) {
    const std::string& fullName = fullNames.emplace_back(TypeName(*type->id));
    // Among several matches a full name wins, or one directly in `engine`: with engine.Text and
    // Pickup.Text, "Text" gives the first.
    if (fullName == name || fullName == fmt::format("engine.{}", name)) return *type;
  }
  throw std::runtime_error(fmt::format("{} could be any of {}", name, Join(fullNames, ", ")));
}

}  // namespace engine
