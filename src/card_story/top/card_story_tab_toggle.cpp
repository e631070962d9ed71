/*
 * Fills a tab with its name and a character's face, hiding the face image when there is no texture
 * for it.
 */
#include "card_story/top/card_story_tab_toggle.h"

namespace TAVRO::SceneCardStory {

COMPONENT(::TAVRO::SceneCardStory::CardStoryTabToggle)

void CardStoryTabToggle::Init(Ref<Texture> icon, std::string name) {
  ShowIcon(icon);
  SetTabText(std::move(name));
}

void CardStoryTabToggle::ShowIcon(const Ref<Texture>& icon) {
  SetActive(imageIconChara, static_cast<bool>(icon));
  if (icon) SetTexture(imageIconChara, icon);
}

}  // namespace TAVRO::SceneCardStory
