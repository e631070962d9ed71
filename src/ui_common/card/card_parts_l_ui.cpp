/*
 * Shows the large picture for card parts by resolving them to the character or memory card they
 * make. Init stores the parts, restarts the rarity animation, starts the art load and rebuilds the
 * stars; the item id overload just looks the parts up first. IsURPlus reads the stored parts, so
 * they are set before the animation starts.
 */
#include "ui_common/card/card_parts_l_ui.h"

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/card/rarity_animation.h"

namespace TAVRO::Common::Card {

COMPONENT(CardPartsLUI)

void CardPartsLUI::OnEnable() {
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::L, IsURPlus());
}

void CardPartsLUI::OnDisable() { coRarityAnim.Stop(); }

bool CardPartsLUI::IsURPlus() const {
  const auto chara = cardData ? cardData->master_charaCard() : nullptr;
  return chara && chara->IsURPlus();
}

void CardPartsLUI::Init(int item_id, Ref<GameObject> rawImageDefault) {
  Init(Data::CardDataManager::GetCardFragmentByItemId(item_id), std::move(rawImageDefault), true);
}

void CardPartsLUI::Init(Shared<Data::CardFragmentData> _cardData, Ref<GameObject> rawImageDefault,
                        bool isMovieStillMark) {
  cardData = std::move(_cardData);
  // Stopped here because the restart below happens only when a card is found; without this, the
  // previous card's animation would run on.
  coRarityAnim.Stop();
  const bool hasMaster = cardData && cardData->master_fragment();
  std::string code;
  const auto chara = hasMaster ? cardData->master_charaCard() : nullptr;
  const auto memory = hasMaster ? cardData->master_memoryCard() : nullptr;
  if (chara || memory) {
    // The cast gives both branches the common MasterCard type. A character card is preferred over
    // a memory card.
    const Network::Response::MasterCard& card =
        chara ? static_cast<const Network::Response::MasterCard&>(*chara) : *memory;
    code = card.card_code;
    RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::L, IsURPlus());
    SetActive(movieStillMarkObj, isMovieStillMark && card.is_movie_still == 1);
  }
  if (!code.empty()) {
    // Runs on the loader instead of this widget, so the load does not depend on the widget staying
    // active. Parts always show art 0.
    CardLoader::Instance()->StartCoroutine(
        CardLUI::LoadTexture(code, 0, image, std::move(rawImageDefault)));
  }
  ShowStars(cardData ? cardData->rarity() : 0);
  if (hasMaster) {
    const bool isChara =
        cardData->master_fragment()->card_type == ToInt(Network::CardType::Character);
    SetActive(charaNameText, isChara);
    if (chara)
      SetText(charaNameText,
              Localize::LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(chara->chara_id)));
  }
}

void CardPartsLUI::ShowStars(int rarity) {
  SetActive(starObj, false);
  CardMarks::ClearStars(starRootObj, starObj);
  // Each star is a copy of the hidden template, so every copy must be switched on.
  for (int i = 0; i < rarity; ++i) Instantiate(starObj, starRootObj)->SetActive(true);
}

}  // namespace TAVRO::Common::Card
