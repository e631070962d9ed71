#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "content/still/still_util.h"
#include "core/ui/ui_base.h"
#include "home/pickup/card_data.h"

namespace TAVRO::Modal::Pickup {

/// The chosen card's name, sin, rarity and kind, over its battle cut-in or, for a card with an
/// animated still, that still playing its loop.
class CardInfo : public UIBase {
 public:
  using StillUtil = Util::Still::StillUtil;

  static constexpr std::string_view attributeResourcesPath =
      "Contacts/icon_attribute/icon_attribute_s_{0:02}";
  /// The rarity picture that marks the top rarity, shown with its own effect.
  static constexpr int kTopRarityIndex = 5;

  static const std::map<Network::MovieStillType, std::vector<StillUtil::AnimationKind>>&
  animationKinds();

  void Init(Shared<ICardData> cardData);
  void SetRarity(const ICardData& cardData);
  void SetCardType(const ICardData& cardData);
  /// Stops a cut-in load still running and starts one for this card.
  void SetCutin(Shared<ICardData> cardData);
  Step LoadCutin(Shared<ICardData> cardData);
  Step SetStill(Shared<ICardData> cardData);
  /// Only loads the still's bundle.
  Step LoadStill(Shared<ICardData> cardData);
  /// A cut-in load has been started.
  bool IsCutinLoading() const { return static_cast<bool>(coLoadCutin); }

  /// The rarity picture shown, or -1 when the rarity icon is hidden.
  static int RarityIndex(const ICardData& cardData);
  /// Image 1 of the still for the "after" kinds, else image 0.
  static int StillImageNo(int movieStillType);

 private:
  void StopStillLoop();

  std::vector<Ref<Sprite>> textureRarities;
  std::vector<Ref<Sprite>> spriteCardTypes;
  Ref<RawImage> imageCutin;
  OptionalRef<Util::Still::StillObjL> MovieStillOb;
  OptionalRef<Util::Still::ImageStillObjL> ImageStillOb;
  Ref<Text> textCardName;
  OptionalRef<Image> iconCardType;
  Ref<Image> iconAttribute;
  Ref<Image> iconRarity;
  OptionalRef<GameObject> urAnimeObjct;
  Shared<ICardData> currentCard;
  Coroutine coLoadCutin;
  Coroutine coStillLoop;
  FIELDS(CardInfo, textureRarities, spriteCardTypes, imageCutin, MovieStillOb, ImageStillOb,
         textCardName, iconCardType, iconAttribute, iconRarity, urAnimeObjct)
};

}  // namespace TAVRO::Modal::Pickup
