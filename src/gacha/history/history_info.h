#pragma once

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "net/records/gacha.h"

namespace TAVRO::Common::Card {
class CardSUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card
namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::Gacha::UI {

class CardTypeInfo;

/// One row of the draw history: what was got, from which gacha and draw, how, and when. Rows are
/// reused as the list scrolls, so each `Init` starts from a blank row.
class HistoryInfo : public UIBase {
 public:
  void Init(const Shared<Network::Response::Gacha::History>& history);
  void Cleanup();
  void SetResultType(int resultType);
  /// The row's size, read once from its rectangle.
  Vec2 ItemSize();
  /// The card whose picture the row loads; -1 for none.
  int CardId() const { return cardId; }

 protected:
  void OnDisable() override;

 private:
  void InitItem(int itemId);
  template <class Card>
  void InitCard(const Shared<Card>& card, Network::CardType type);
  template <class Card>
  Step OpenCardDetailModal(Shared<Card> card);
  void CancelCardPicture();

  OptionalRef<Common::Item::ItemSUI> itemS;
  OptionalRef<Common::Card::CardPartsSUI> cardPartsS;
  OptionalRef<Common::Card::CardSUI> cardS;
  OptionalRef<Text> nameText;
  OptionalRef<Text> gachaNameText;
  OptionalRef<Text> getTimeText;
  OptionalRef<Text> getResultText;
  OptionalRef<CardTypeInfo> cardTypeInfo;
  Vec2 itemSize{};
  int cardId = -1;
  FIELDS(HistoryInfo, itemS, cardPartsS, cardS, nameText, gachaNameText, getTimeText, getResultText,
         cardTypeInfo)
};

}  // namespace TAVRO::Gacha::UI
