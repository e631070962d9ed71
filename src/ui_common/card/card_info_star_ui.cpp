#include "ui_common/card/card_info_star_ui.h"

#include "engine/assets/resources.h"

namespace TAVRO::SceneContacts {

COMPONENT(CardInfoStarUI)

std::string CardInfoStarUI::OnSpritePath(starSize size, bool isMaxRank) {
  return fmt::format("Contacts/icon_star/{}{}", size == starSize::s ? "Rank_S_On" : "Rank_On",
                     isMaxRank ? "_Max" : "");
}

void CardInfoStarUI::Init(bool isOn, bool isChangeStar, bool isMaxRank, starSize starOnSize) {
  SetActive(onImage, isOn);
  if (!isChangeStar || !onImage) return;
  if (const auto sprite = Resources::Load<Sprite>(OnSpritePath(starOnSize, isMaxRank)))
    SetSprite(onImage, sprite);
}

bool CardInfoStarUI::IsOn() const { return onImage && onImage->gameObject()->activeSelf(); }

}  // namespace TAVRO::SceneContacts
