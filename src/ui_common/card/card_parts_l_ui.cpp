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
  coRarityAnim.Stop();
  std::string code;
  int rarity = 0;
  bool movieStill = false;
  const bool hasMaster = cardData && cardData->master_fragment();
  if (const auto chara = hasMaster ? cardData->master_charaCard() : nullptr) {
    code = chara->card_code;
    rarity = chara->rarity;
    movieStill = chara->is_movie_still == 1;
  } else if (const auto memory = hasMaster ? cardData->master_memoryCard() : nullptr) {
    code = memory->card_code;
    rarity = memory->rarity;
    movieStill = memory->is_movie_still == 1;
  }
  if (!code.empty())
    RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::L, IsURPlus());
  SetActive(movieStillMarkObj, isMovieStillMark && movieStill);
  if (!code.empty()) {
    CardLoader::Instance()->StartCoroutine(
        CardLUI::LoadTexture(code, 0, image, std::move(rawImageDefault)));
  }
  ShowStars(cardData ? rarity : 0);
  const auto chara = hasMaster ? cardData->master_charaCard() : nullptr;
  SetActive(charaNameText, static_cast<bool>(chara));
  if (chara) {
    SetText(charaNameText,
            Localize::LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(chara->chara_id)));
  }
}

void CardPartsLUI::ShowStars(int rarity) {
  SetActive(starObj, false);
  CardMarks::ClearStars(starRootObj, starObj);
  for (int i = 0; starObj && starRootObj && i < rarity; ++i)
    Instantiate(Ref<GameObject>(starObj), Ref<Transform>(starRootObj))->SetActive(true);
}

}  // namespace TAVRO::Common::Card
