#pragma once

#include "data/cards/card_fragment_data.h"
#include "gacha/result/gacha_result.h"
#include "net/records/box_gacha.h"

namespace TAVRO::SceneBoxGacha::Modal::Result {

/// One reward of a box draw: the card, item, card parts or collection it brought, with the pickup
/// and new marks. A card the player held already turns into the items it was converted to.
class ResultItem : public Gacha::UI::ResultCardInfo {
 public:
  using Row = Network::Response::BoxGachaResult::List;

  /// False when there is nothing to show for the row.
  bool Init(const Shared<Row>& row, bool bSpecial);
  void Init(const Shared<Data::CardFragmentData>& fragment, int getCount);
  void Init(int collectionId);
  void On_ClickIcon();
  bool IsConvert() const { return isConvert; }

 private:
  bool InitCard(const Row& row);
  bool InitConverted(const Row& row);
  bool InitItem(int itemId, int getCount);
  Step OpenCardPartsInfoModal();

  Ref<GameObject> cardPartsSPrefab;
  Ref<Transform> cardPartsSTrans;
  OptionalRef<GameObject> goMarkNew;
  OptionalRef<GameObject> goMarkPickup;
  bool isConvert = false;
  Shared<Data::CardFragmentData> cardFragmentData;
  Shared<Row> result;
  FIELDS(ResultItem, cardPartsSPrefab, cardPartsSTrans, goMarkNew, goMarkPickup)
};

/// A draw-again button of the result dialog: the count it draws and what that costs.
class ModalExecuteButton : public UIBase {
 public:
  Action<int> OnExecute;

  void Init(int cost, int count, const Ref<Texture>& textureHuntIcon);
  int Times() const { return times; }

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> button;
  OptionalRef<Text> textTime;
  OptionalRef<Text> textCost;
  OptionalRef<RawImage> imageHuntIcon;
  int times = 0;
  FIELDS(ModalExecuteButton, button, textTime, textCost, imageHuntIcon)
};

}  // namespace TAVRO::SceneBoxGacha::Modal::Result
