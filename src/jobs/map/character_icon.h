/*
 * Keeps a character id and a working flag, whose setters update the optional face, marks and
 * animation straight away.
 */
#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneJOBS::UI::ShopMark {

/// A working character's face, with sweat marks while he works.
class CharacterIcon : public UIBase {
 public:
  void Initialize(int chara_id, bool is_working);
  void LoadIcon();
  void SetIsWorking(bool value);
  // Changes the face but keeps the working flag.
  void SetCharaID(int value);
  int CharaID() const { return charaID; }
  bool IsWorking() const { return isWorking; }

 private:
  OptionalRef<Animation> anim;
  OptionalRef<RawImage> iconCharaLittle;
  OptionalRef<GameObject> iconAse01;
  OptionalRef<GameObject> iconAse02;
  FIELDS(CharacterIcon, anim, iconCharaLittle, iconAse01, iconAse02)

  bool isWorking = false;
  // Zero, the initial value, means that no character is set.
  int charaID = 0;
};

}  // namespace TAVRO::SceneJOBS::UI::ShopMark
