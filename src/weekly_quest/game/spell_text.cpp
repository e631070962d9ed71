/*
 * Shows spell symbols and plays their success and failure clips; the circles swap in their own
 * clips by overriding the two play methods. Init stores the sprites and the image's look, which
 * SetSpell and InitAnimation later draw on.
 */
#include "weekly_quest/game/spell_text.h"

namespace TAVRO::SceneWeekQuest::Game {

COMPONENT(::TAVRO::SceneWeekQuest::Game::SpellText)
COMPONENT(::TAVRO::SceneWeekQuest::Game::CircleSpellObj)
COMPONENT(::TAVRO::SceneWeekQuest::Game::CircleRoot)

void SpellText::Init(const std::vector<Ref<Sprite>>& sprites) {
  // Call this before a clip plays, as whatever colour and position the image has now become the
  // ones to restore.
  if (imageSpell) {
    defaultColor = imageSpell->color;
    defaultPosition = imageSpell->transform()->anchoredPosition;
  }
  spriteSpells = sprites;
}

void SpellText::SetSpell(int no) {
  SpellNo = no;
  // A number beyond the sprites (editor content) keeps the picture rather than reading past them.
  if (imageSpell && no >= 0 && no < static_cast<int>(spriteSpells.size()))
    SetSprite(imageSpell, spriteSpells[no]);
}

void SpellText::InitAnimation() {
  // Needs Init first: until then the stored look is white at position 0, and the image would be
  // moved there.
  if (!imageSpell) return;
  imageSpell->color = defaultColor;
  imageSpell->transform()->anchoredPosition = defaultPosition;
}

bool SpellText::IsAnimation() { return anim && anim->isPlaying(); }

void SpellText::PlayClip(std::string_view clip) {
  if (anim) anim->Play(clip);
}

void SpellText::PlaySuccess() { PlayClip("Minigame_Balloon_SpellSuccess"); }
void SpellText::PlayFailure() { PlayClip("Minigame_Balloon_SpellFailure"); }
void CircleSpellObj::PlaySuccess() { PlayClip("Minigame_MagicCircle_SpellSuccess"); }
void CircleSpellObj::PlayFailure() { PlayClip("Minigame_MagicCircle_SpellFailure"); }
void CircleSpellObj::PlaySuccessOut() { PlayClip("Minigame_MagicCircle_SpellSuccess_Out"); }

bool CircleSpellObj::IsTouch(Vec3 worldPosition) const {
  if (!imageCollision) return false;
  const auto corners = imageCollision->transform()->GetWorldCorners();
  // Two opposite corners bound the area, and z is ignored. From (1, 1) to (3, 2), a touch at (3,
  // 1.5) hits and one at (3.1, 1.5) misses.
  const Vec3 low = corners[0];
  const Vec3 high = corners[2];
  return worldPosition.x >= low.x && worldPosition.x <= high.x && worldPosition.y >= low.y &&
         worldPosition.y <= high.y;
}

}  // namespace TAVRO::SceneWeekQuest::Game
