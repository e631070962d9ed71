/*
 * Keeps at most one aura per character slot in a map, so creating one replaces the slot's last and
 * removing one clears its entry.
 */
#include "scenario/stage/character_aura.h"

namespace TAVRO::Adv {

CharacterAura::CharacterAura(Ref<Transform> root, std::vector<Ref<GameObject>> prefabs,
                             std::vector<Ref<Transform>> slots)
    : transRoot(root), charaAuraPrefabs(std::move(prefabs)), charaPoses(std::move(slots)) {}

void CharacterAura::CreateAura(CharaDisplayPos charaPos, CharaAuraType auraType) {
  const auto type = static_cast<size_t>(auraType);
  const auto slot = static_cast<size_t>(charaPos);
  const Ref<Transform> root = transRoot;
  // Checked before the old aura is removed, so a rejected call leaves it standing; with two
  // prefabs, type 2 is refused.
  if (type >= charaAuraPrefabs.size() || slot >= charaPoses.size() || !charaAuraPrefabs[type] ||
      !root) {
    return;
  }
  RemoveAura(charaPos);
  const Ref<GameObject> aura = Instantiate(charaAuraPrefabs[type], root);
  aura->name = charaAuraPrefabs[type]->name;
  auras[charaPos] = aura;
  if (const Ref<Transform> place = charaPoses[slot]) {
    const Vec3 at = aura->transform()->position();
    // Only x comes from the slot; height and depth stay as instantiated.
    aura->transform()->SetPosition(Vec3(place->position().x, at.y, at.z));
  }
}

void CharacterAura::RemoveAura(CharaDisplayPos charaPos) {
  const auto found = auras.find(charaPos);
  if (found == auras.end()) return;
  if (found->second) Destroy(found->second);
  // Erased even if the object was already destroyed elsewhere.
  auras.erase(found);
}

}  // namespace TAVRO::Adv
