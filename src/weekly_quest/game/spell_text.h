// The spell symbols of the game: an entry of the order row, a magic circle, and a layout of
// circles.
#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneWeekQuest::Game {

/// One entry of the order row: a spell symbol that nods when traced and shakes when missed.
class SpellText : public UIBase {
 public:
  /// Takes the image's look as the one to restore, and the sprites of the six spells.
  void Init(const std::vector<Ref<Sprite>>& sprites);
  void SetSpell(int no);
  /// Undoes what a success or failure clip changed of the symbol.
  void InitAnimation();
  bool IsAnimation();
  virtual void PlaySuccess();
  virtual void PlayFailure();

  int SpellNo = 0;

 protected:
  void PlayClip(std::string_view clip);

  OptionalRef<Animation> anim;
  OptionalRef<Image> imageSpell;
  FIELDS(SpellText, anim, imageSpell)

  std::vector<Ref<Sprite>> spriteSpells;
  Color defaultColor = Color::White();
  Vec2 defaultPosition{0};
};

/// A magic circle: a spell the finger traces, hit where its collision image lies.
class CircleSpellObj : public SpellText {
 public:
  void PlaySuccess() override;
  void PlayFailure() override;
  void PlaySuccessOut();
  /// The world position lies within the collision image, borders included.
  bool IsTouch(Vec3 worldPosition) const;

 private:
  OptionalRef<Image> imageCollision;
  FIELDS(CircleSpellObj, imageCollision)
};

/// One layout of circles: the slots they stand in.
class CircleRoot : public BehaviourBase {
 public:
  const std::vector<Ref<Transform>>& Slots() const { return transforms; }

 private:
  std::vector<Ref<Transform>> transforms;
  FIELDS(CircleRoot, transforms)
};

}  // namespace TAVRO::SceneWeekQuest::Game
