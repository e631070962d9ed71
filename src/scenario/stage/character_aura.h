#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"
#include "engine/reflect/enum.h"
#include "scenario/data/chapter.h"

namespace TAVRO::Adv {

ENUM(CharaAuraType, Black = 0, Purple = 1)

/// The dark glows that rise behind the character slots. They belong to a slot, not to whoever
/// stands in it, and are drawn with the background, behind every character.
class CharacterAura : public Object {
 public:
  CharacterAura(Ref<Transform> root, std::vector<Ref<GameObject>> prefabs,
                std::vector<Ref<Transform>> slots);

  /// Replaces the aura of that slot; an unknown type or slot does nothing.
  void CreateAura(CharaDisplayPos charaPos, CharaAuraType auraType);
  void RemoveAura(CharaDisplayPos charaPos);

 private:
  Weak<Transform> transRoot;
  std::vector<Ref<GameObject>> charaAuraPrefabs;
  std::vector<Ref<Transform>> charaPoses;
  std::map<CharaDisplayPos, Ref<GameObject>> auras;
};

}  // namespace TAVRO::Adv
