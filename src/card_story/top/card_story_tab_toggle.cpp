#include "card_story/top/card_story_tab_toggle.h"

namespace TAVRO::SceneCardStory {

COMPONENT(::TAVRO::SceneCardStory::CardStoryTabToggle)

void CardStoryTabToggle::Init(Ref<Texture> icon, std::string name) {
  SetActive(imageIconChara, static_cast<bool>(icon));
  if (icon) SetTexture(imageIconChara, icon);
  SetTabText(std::move(name));
}

}  // namespace TAVRO::SceneCardStory
