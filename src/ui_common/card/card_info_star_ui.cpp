/*
 * Shows or hides a star's lit picture and, on request, swaps in the sprite for its size and
 * top-rank look.
 */
#include "ui_common/card/card_info_star_ui.h"

#include "engine/assets/resources.h"

namespace TAVRO::SceneContacts {

COMPONENT(CardInfoStarUI)

std::string CardInfoStarUI::OnSpritePath(starSize size, bool isMaxRank) {
  return fmt::format("Contacts/icon_star/{}{}", size == starSize::s ? "Rank_S_On" : "Rank_On",
                     isMaxRank ? "_Max" : "");
}

void CardInfoStarUI::Init(bool isOn, bool isChangeStar, bool isMaxRank, starSize starOnSize) {
  SetActive(star_on, isOn);
  if (!isChangeStar || !star_on) return;
  // When no sprite loads from the path, the star keeps the picture it already has.
  if (const auto sprite = Resources::Load<Sprite>(OnSpritePath(starOnSize, isMaxRank)))
    SetSprite(star_on, sprite);
}

bool CardInfoStarUI::IsOn() const { return star_on && star_on->gameObject()->activeSelf(); }

}  // namespace TAVRO::SceneContacts
