/*
 * Keeps, for each component type, a list of lookup keys built from object names, and gives helpers
 * that switch, copy and scale objects. The header's templates fill a type's list through Add on
 * its first lookup and read it through Find. Objects added or renamed later are not seen until
 * UpdateObjects rebuilds that list.
 */
#include "core/behaviour/behaviour_base.h"

#include <algorithm>

namespace {

// Casting before dividing keeps the fraction: 1 over 2 gives 0.5, not 0.
float Ratio(int dest, int src) { return static_cast<float>(dest) / static_cast<float>(src); }

void SetUniformScale(const Ref<Transform>& transform, float scale) {
  if (transform) transform->localScale = Vec3(scale);
}

}  // namespace

void BehaviourBase::ComponentsByKey::Add(const Ref<Component>& component) {
  // With A/Icon added before B/Icon, the key "Icon" ends up at the second one, while the two
  // longer keys still tell them apart.
  const auto put = [&](const std::string& key) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
    (found == entries.end() ? entries.emplace_back() : *found) = {key, component};
  };
  put(component->name());
  if (const Ref<Transform> parent = component->transform()->parent())
    put(parent->name() + "/" + component->name());
}

Component* BehaviourBase::ComponentsByKey::Find(std::string_view key) const {
  const auto found =
      std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
  return found == entries.end() ? nullptr : static_cast<Component*>(found->second.object());
}

BehaviourBase::Caches& BehaviourBase::Cache() {
  // OnDestroy empties the optional, so a late lookup throws here instead of quietly building a new
  // cache.
  if (!cachedObjects) ThrowNullReference(typeid(Caches*));
  return *cachedObjects;
}

std::string BehaviourBase::ToString() const {
  std::string text;
  if (!cachedObjects) return text;
  for (const auto& [type, components] : *cachedObjects) {
    text += fmt::format("TYPE:{}\n", type);
    for (const auto& entry : components.entries) text += fmt::format("    {}\n", entry.first);
  }
  return text;
}

void BehaviourBase::SetEnable(const Ref<Component>& behaviour, bool flag) {
  if (behaviour) behaviour->SetEnabled(flag);
}

void BehaviourBase::SetActive(const Ref<GameObject>& object, bool flag) {
  if (object) object->SetActive(flag);
}

void BehaviourBase::SetActive(const Ref<Component>& component, bool flag) {
  if (component) SetActive(component->gameObject(), flag);
}

Ref<GameObject> BehaviourBase::Instantiate(const Ref<GameObject>& original,
                                           const Ref<Transform>& parent) {
  if (!original) return nullptr;
  const Ref<GameObject> copy = CopyAsTemplate(original);
  // Names serve as lookup keys, so a leftover suffix would make Get miss the copy.
  copy->name = Replace(copy->name, "(Clone)", "");
  PlaceCopy(copy, parent);
  return copy;
}

void BehaviourBase::Fit(const Ref<Transform>& transform, int src, int dest) {
  SetUniformScale(transform, Ratio(dest, src));
}

void BehaviourBase::FitToNearest(const Ref<Transform>& transform, int srcW, int srcH, int destW,
                                 int destH) {
  // A 100x50 box going into 200x200 has ratios 2 and 4; the smaller gives 200x100, which stays
  // inside.
  SetUniformScale(transform, std::min(Ratio(destW, srcW), Ratio(destH, srcH)));
}

void BehaviourBase::FitToFar(const Ref<Transform>& transform, int srcW, int srcH, int destW,
                             int destH) {
  // For that same box the larger ratio, 4, gives 400x200, which covers the target.
  SetUniformScale(transform, std::max(Ratio(destW, srcW), Ratio(destH, srcH)));
}
