#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "net/records/collection.h"
#include "ui_common/card/contacts_big_scale_card_modal.h"

namespace TAVRO::Common::Card {
class CardLUI;
}

namespace TAVRO::SceneContacts {

/// One card shown in full: its picture, names, seven sin values, skills, level and experience,
/// rank stars and tree progress, with the full-size, image-change and movie-still buttons. The
/// card app's detail page and the card dialog that other screens open derive from it.
class CardInfoUIBase : public UIBase {
 public:
  using BigScaleData = ContactsBigScaleCardModal::BigScaleData;
  /// Indexed by sin number; element 0 stays 0.
  using SinValues = std::array<int, 8>;

  virtual void Init(Shared<Data::CharaCardData> data, bool useTeamDataSin);
  virtual void Init(Shared<Data::MemoryCardData> data, bool useTeamDataSin);
  /// Binds the buttons and labels, then shows the card.
  virtual void Init();
  /// Fills the whole view from the card; each run replaces the widgets of the last.
  virtual void ViewInfo();
  virtual void MovieStillBtnChange();
  /// Opens the card's tree from outside the card app, at the node that grants the collection.
  virtual void GoEnhanceTree_Collection(int cardId, bool cardType, int collectionId);

  /// Reads the card from the store again, by its owned row, and shows it.
  void Reload();
  void SetBigImageAction(Action<BigScaleData> action) { bigImage = std::move(action); }

  void Big();
  void ImageChange();
  void MovieStill();

  /// The collection of the card's movie still for that picture; 0 for none.
  static int GetMovieStillCollectionId(int cardId, int imageId);
  static SinValues GetCharaParam_UseTeamDataSin(const Data::CharaCardData& card);
  static SinValues GetMemoryParam_UseTeamDataSin(const Data::MemoryCardData& card);

  bool IsChara() const { return isChara; }
  int ImageID() const { return imageID; }
  /// The card shown; null before Init.
  Shared<Data::CardData> Card() const;

 protected:
  void SetCardDataOnly(Shared<Data::CharaCardData> data);
  void SetMovieStillBtn(bool flag) { isMovieStillBtn = flag; }
  void SetCardDataOnly(Shared<Data::MemoryCardData> data);
  /// The movie still of the shown picture that the player has, if any.
  Shared<Network::Response::DressupItem> ObtainedStill(int collectionId) const;

  OptionalRef<Common::Card::CardLUI> cardL;
  OptionalRef<Text> charaName;
  OptionalRef<Text> cardName;
  OptionalRef<Text> levelText;
  OptionalRef<Text> levelMaxText;
  OptionalRef<Text> expText;
  OptionalRef<Text> TreeTitleText;
  OptionalRef<Text> TreeProgressText;
  OptionalRef<Text> TreeProgressTitleText;
  OptionalRef<Text> imageChangeText;
  OptionalRef<Text> bigBtnText;
  OptionalRef<Slider> expGauge;
  OptionalRef<Transform> sinRootObj;
  OptionalRef<Transform> starRootObj;
  OptionalRef<Transform> skillRootObj;
  OptionalRef<GameObject> imageChangeDisable;
  OptionalRef<GameObject> imageChangeDisableBase;
  OptionalRef<GameObject> fullScreenDisable;
  OptionalRef<Button> bigButton;
  OptionalRef<Button> imageChangeButton;
  OptionalRef<Button> fullScreenButton;
  OptionalRef<Button> cardBtn;
  OptionalRef<Image> cardTypeImage;
  OptionalRef<GameObject> skillObj;
  OptionalRef<GameObject> starObj;
  OptionalRef<GameObject> sinParamObj;
  OptionalRef<GameObject> movieStillObj;
  std::vector<Ref<Sprite>> cartTypeTex;
  Shared<Data::CharaCardData> charaCardData;
  Shared<Data::MemoryCardData> memoryCardData;
  bool isChara = true;
  bool isRewardInfo = false;
  int layerSortNo = 0;

 private:
  void ViewSins(const SinValues& values);
  void ViewSkills();
  void ViewExp(const Network::Response::OwnedCard& row, bool spaced);
  void ViewStars(int rarity, int rank);
  template <class T>
  void ClearChildren(const Ref<Transform>& root);

  bool isMovieStillBtn = true;
  int imageID = 0;
  Action<BigScaleData> bigImage;
  bool useTeamDataSin = false;

  FIELDS(CardInfoUIBase, cardL, charaName, cardName, levelText, levelMaxText, expText,
         TreeTitleText, TreeProgressText, TreeProgressTitleText, imageChangeText, bigBtnText,
         expGauge, sinRootObj, starRootObj, skillRootObj, imageChangeDisable,
         imageChangeDisableBase, fullScreenDisable, bigButton, imageChangeButton, fullScreenButton,
         cardBtn, cardTypeImage, skillObj, starObj, sinParamObj, movieStillObj, cartTypeTex,
         isChara, isMovieStillBtn)
};

}  // namespace TAVRO::SceneContacts
