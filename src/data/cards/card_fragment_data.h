#pragma once

#include <string>

#include "data/rows.h"
#include "net/master/master_card.h"
#include "net/records/card.h"

namespace TAVRO::Data {

/// The pieces the player holds of one card. Without master rows the getters give 0 or "".
class CardFragmentData {
 public:
  explicit CardFragmentData(Shared<Response::Fragment::List> row = nullptr)
      : fragment(std::move(row)) {}

  const Shared<Response::MasterFragment::List>& master_fragment() const;
  /// The card that the pieces make; at most one of the two exists.
  Shared<Response::MasterCharaCard::List> master_charaCard() const;
  Shared<Response::MasterMemoryCard::List> master_memoryCard() const;

  std::string fragment_name() const;
  int rarity() const;
  /// Of the card at level 1.
  int totalParam() const;
  int GoodSin() const;
  /// There are enough pieces to make the card.
  bool IsCanCreateCard() const;
  /// Forgets the master rows.
  void Reset();

  Shared<Response::Fragment::List> fragment;

 private:
  bool Makes(Network::CardType type) const;
  Shared<Response::MasterCard> MadeCard() const;

  CachedRow<Response::MasterFragment::List> _master_fragment;
  CachedRow<Response::MasterCharaCard::List> _master_charaCard;
  CachedRow<Response::MasterMemoryCard::List> _master_memoryCard;
};

}  // namespace TAVRO::Data
