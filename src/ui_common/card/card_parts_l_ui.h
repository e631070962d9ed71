#pragma once

#include "core/ui/ui_base.h"
#include "data/cards/card_fragment_data.h"
#include "engine/anim/animation.h"

namespace TAVRO::Common::Card {

/// The large card parts picture: the card's large art, plain rarity stars, the character's name
/// and the movie-still mark.
class CardPartsLUI : public UIBase {
 public:
  void Init(int item_id, Ref<GameObject> rawImageDefault = nullptr);
  void Init(Shared<Data::CardFragmentData> _cardData, Ref<GameObject> rawImageDefault = nullptr,
            bool isMovieStillMark = true);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsURPlus() const;
  void ShowStars(int rarity);

  OptionalRef<RawImage> image;
  OptionalRef<Text> charaNameText;
  Ref<Transform> starRootObj;
  Ref<GameObject> starObj;
  OptionalRef<Animation> rarityAnm;
  OptionalRef<GameObject> movieStillMarkObj;

  Shared<Data::CardFragmentData> cardData;
  Coroutine coRarityAnim;
  FIELDS(CardPartsLUI, image, charaNameText, starRootObj, starObj, rarityAnm, movieStillMarkObj)
};

}  // namespace TAVRO::Common::Card
