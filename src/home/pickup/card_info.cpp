/*
 * Fills the panel for one chosen card and loads its large picture in coroutines. Init stops the
 * loop of the card before, remembers the new card, sets the texts and icons at once, and then
 * takes one of two ways: a card with a movie still type gets its still and the loop that goes with
 * it, any other gets its battle cut-in. The remembered card lets a cut-in load that ends late find
 * out that the choice has moved on.
 */
#include "home/pickup/card_info.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "home/pickup/modal_pickup.h"

namespace TAVRO::Modal::Pickup {

using Network::MovieStillType;
using AnimationKind = Util::Still::StillUtil::AnimationKind;

COMPONENT(CardInfo)

namespace {

/// The still types from which the still shows its second image.
constexpr int kFirstAfterStillType = 5;
constexpr int kLastStillType = 8;

}  // namespace

// Gives the clips that make up one round of the loop for each still type. A type that isn't in the
// table gets no loop.
const std::map<MovieStillType, std::vector<AnimationKind>>& CardInfo::animationKinds() {
  using enum AnimationKind;
  static const std::map<MovieStillType, std::vector<AnimationKind>> table = {
      {MovieStillType::BeforeN, {Wait}},
      {MovieStillType::AfterN, {Wait}},
      {MovieStillType::BeforeNA, {A, Wait}},
      {MovieStillType::AfterNA, {A, Wait}},
      {MovieStillType::BeforeNB, {B, Wait}},
      {MovieStillType::AfterNB, {B, Wait}},
      {MovieStillType::BeforeNAB, {A, Wait, B, Wait}},
      {MovieStillType::AfterNAB, {A, Wait, B, Wait}}};
  return table;
}

int CardInfo::StillImageNo(int movieStillType) {
  // Types 5 to 8 give 1; 4 and 9 both give 0.
  return movieStillType >= kFirstAfterStillType && movieStillType <= kLastStillType ? 1 : 0;
}

// Rarities count from 1 and pictures from 0, so a plain card of rarity 4 gets picture 3. An
// animated card uses its rarity unshifted, and a card of rarity 5 with a movie still gets picture
// 5, where one without gets 4. Rarity 0 on a plain card gives -1, which SetRarity takes as a sign
// to hide the icon.
int CardInfo::RarityIndex(const ICardData& cardData) {
  if (cardData.IsAnime()) return cardData.Rarity();
  const bool topStill = cardData.MovieStillType() > 0 && cardData.Rarity() == kTopRarityIndex;
  return topStill ? kTopRarityIndex : cardData.Rarity() - 1;
}

void CardInfo::Init(Shared<ICardData> cardData) {
  StopStillLoop();
  // Set before any load starts, since LoadCutin compares its card with this one when it finishes.
  currentCard = cardData;
  if (!cardData) return;
  SetText(textCardName, cardData->CardName());
  SetSprite(iconAttribute, Resources::Load<Sprite>(fmt::format(fmt::runtime(attributeResourcesPath),
                                                               cardData->Attribute())));
  SetRarity(*cardData);
  SetCardType(*cardData);
  if (cardData->MovieStillType() > 0) {
    StartCoroutine(SetStill(cardData));
    SetActive(imageCutin, false);
  } else {
    SetCutin(cardData);
    SetActive(MovieStillOb, false);
    SetActive(ImageStillOb, false);
  }
}

void CardInfo::SetRarity(const ICardData& cardData) {
  const int index = RarityIndex(cardData);
  const bool valid = index >= 0 && index < static_cast<int>(textureRarities.size());
  if (valid) SetSprite(iconRarity, textureRarities[index]);
  SetActive(iconRarity, valid);
  SetActive(urAnimeObjct, valid && index == kTopRarityIndex);
}

void CardInfo::SetCardType(const ICardData& cardData) {
  // Any card that isn't a CharaCardData counts as the second kind.
  const size_t index = dynamic_cast<const CharaCardData*>(&cardData) ? 0 : 1;
  const bool shown = iconCardType && index < spriteCardTypes.size() && spriteCardTypes[index];
  if (shown) SetSprite(iconCardType, spriteCardTypes[index]);
  SetActive(iconCardType, shown);
}

void CardInfo::SetCutin(Shared<ICardData> cardData) {
  if (coLoadCutin) StopCoroutine(coLoadCutin);
  coLoadCutin = StartCoroutine(LoadCutin(std::move(cardData)));
}

Step CardInfo::LoadCutin(Shared<ICardData> cardData) {
  // Hidden during the load, so that the picture of the card before doesn't stand beside the new
  // name; after a failed load it stays hidden.
  SetActive(imageCutin, false);
  const std::string code = cardData->CardCode();
  const auto operation = AssetBundles::Manager::LoadAsset<Texture>(
      AssetBundle::Utility::GetBattleCutinCardAssetBundleName(code), "Cutin_" + code + "_0",
      std::string(ModalPickup::ASSET_TAG));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  // Choosing a card with a still doesn't stop a running cut-in load. Without this check the late
  // cut-in would appear over that still.
  if (!currentCard || currentCard->CardCode() != code) co_return;
  if (const auto texture = operation->GetAsset<Texture>()) {
    SetTexture(imageCutin, texture);
    SetActive(imageCutin, true);
  }
}

Step CardInfo::SetStill(Shared<ICardData> cardData) {
  const int type = cardData->MovieStillType();
  const int imageNo = type > 4 ? 1 : 0;
  co_await StillUtil::LoadStillDataCharaAndBGL(cardData->CardCode(), MovieStillOb, ImageStillOb,
                                               imageNo, "", true, true, true);
  // A type above 8 shows its still but plays no loop.
  if (type > kLastStillType || !MovieStillOb) co_return;
  const auto kinds = animationKinds().find(static_cast<MovieStillType>(type));
  if (kinds == animationKinds().end()) co_return;
  // The handle is kept so that StopStillLoop can end the loop when the next card is set.
  if (const auto chara = MovieStillOb->StillChara())
    coStillLoop = StartCoroutine(StillUtil::SetLoopAnimation(chara, kinds->second));
}

Step CardInfo::LoadStill(Shared<ICardData> cardData) {
  const std::string code = cardData->CardCode();
  co_await AssetBundles::Manager::LoadAsset(
      AssetBundle::Utility::GetStillAssetBundleName(code, StillImageNo(cardData->MovieStillType())),
      "", nullptr, gameObject()->tag);
}

void CardInfo::StopStillLoop() {
  if (coStillLoop) StopCoroutine(coStillLoop);
  coStillLoop = nullptr;
}

}  // namespace TAVRO::Modal::Pickup
