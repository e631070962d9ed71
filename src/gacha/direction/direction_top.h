#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "gacha/direction/direction_data.h"
#include "gacha/direction/direction_text.h"

namespace TAVRO::Gacha::Direction {

/// The pointer that glides over the board from character to character.
class Planchette : public UIBase {
 public:
  /// Ends when it has arrived; a character without an anchor moves nothing.
  Step MovePlanchette(char c, float duration, float delay);
  void SetPlanchetteType(bool isVirtual);
  void SetRarePlanchette(bool isRare);
  void Skip();

 private:
  Step _MovePlanchette(char c, float duration, float delay);
  Ref<Transform> Anchor(char c) const;

  std::vector<Ref<Transform>> positions;
  std::vector<Ref<Transform>> specificPositions;
  Ref<Transform> rootPlanchetteTrans;
  OptionalRef<GameObject> rareObj;
  OptionalRef<GameObject> chargePlanchetteObj;
  OptionalRef<GameObject> freePlanchetteObj;
  Coroutine coMovePlanchette;
  FIELDS(Planchette, positions, specificPositions, rootPlanchetteTrans, rareObj,
         chargePlanchetteObj, freePlanchetteObj)
};

/// The spirit board of the reveal: the planchette spells one character per prize, each lit in the
/// rarity that its prize shows first.
class DirectionTop : public UIBase {
 public:
  /// The soft-currency gacha has its own board and planchette.
  void Init(bool isVirtual);
  Step ProcPlanchette(std::string gachaText, std::vector<DirectionData> directionData);
  void SetPlanchetteRareObj(bool isRare);
  void SetSkullEye(bool isRare);
  void Clear();
  void Skip();

  /// How long the move to character `index` takes, and the pause before it, in seconds. Texts
  /// longer than the tables keep their last entry.
  static float MoveDuration(size_t index);
  static float MoveDelay(size_t index);

  bool isFinishedMovePlanchettes = false;

 private:
  Step _ProcPlanchette(std::string gachaText, std::vector<DirectionData> directionData);

  OptionalRef<Planchette> planchette;
  OptionalRef<VillaTexts> villaTexts;
  OptionalRef<Image> baseTexture;
  std::vector<Ref<Sprite>> baseTextures;
  OptionalRef<GameObject> eyeNormalObj;
  OptionalRef<GameObject> eyeRareObj;
  Coroutine coProcPlanchette;
  FIELDS(DirectionTop, planchette, villaTexts, baseTexture, baseTextures, eyeNormalObj, eyeRareObj)
};

}  // namespace TAVRO::Gacha::Direction
