#pragma once

#include <string>
#include <vector>

#include "data/cards/card_data.h"
#include "net/enums/card.h"
#include "net/records/target_access.h"

namespace TAVRO::Modal::Pickup {

/// A reward of a card's enhance tree.
struct TreeReward {
  Network::TreeRewardType type = Network::TreeRewardType::Item;
  int id = 0;
};

/// A featured card of the showcase, whichever kind it is, with where it can be obtained. Without
/// its master row every property is neutral: 0, false or empty.
class ICardData {
 public:
  using Source = Network::Response::TargetAccess::Target::Access;

  virtual ~ICardData() = default;

  virtual int CardId() const = 0;
  virtual std::string CardCode() const = 0;
  virtual std::string CardName() const = 0;
  /// The card's main sin, a SinsType.
  virtual int Attribute() const = 0;
  virtual int Rarity() const = 0;
  /// The card has an animated movie.
  virtual bool IsAnime() const = 0;
  /// 0 when the card brings no battle costume.
  virtual int BattleImageNo() const = 0;
  virtual std::string CutinCode() const = 0;
  virtual std::vector<TreeReward> TreeRewards() const = 0;
  virtual std::string BattleImageName() const = 0;

  /// The source that the where-to-get panel names: an able hunt, else any able source; with none
  /// able, a hunt, else the first; null without sources.
  Shared<Source> Access() const;
  /// A MovieStillType; 0 for a card without an animated still.
  int MovieStillType() const { return _movieStillType; }
  bool IsTreeReward(Network::TreeRewardType type) const;
  std::vector<TreeReward> GetTreeRewards(Network::TreeRewardType type) const;
  /// Collects the sources of the card itself, then of each of its fragments in master order.
  void SetAccess(int cardId, const Shared<Network::Response::TargetAccess>& targetAccess);
  std::string ToString() const;

  const std::vector<Shared<Source>>& Accesses() const { return accesses; }

 protected:
  explicit ICardData(int movieStillType) : _movieStillType(movieStillType) {}

 private:
  std::vector<Shared<Source>> accesses;
  int _movieStillType = 0;
};

/// What the two kinds of card read alike from their master rows.
class MasterCardEntry : public ICardData {
 public:
  int CardId() const override;
  std::string CardCode() const override;
  std::string CardName() const override;
  int Attribute() const override;
  int Rarity() const override;
  int BattleImageNo() const override;
  std::string CutinCode() const override;
  std::vector<TreeReward> TreeRewards() const override;
  std::string BattleImageName() const override;

 protected:
  MasterCardEntry(Shared<Network::Response::MasterCard> master, Shared<Data::CardData> view,
                  const Shared<Network::Response::TargetAccess>& targetAccess, int movieStillType);

 private:
  Shared<Network::Response::MasterCard> master;
  /// An unowned level-1 view, for the card's sin.
  Shared<Data::CardData> view;
};

class CharaCardData final : public MasterCardEntry {
 public:
  CharaCardData(Shared<Network::Response::MasterCharaCard::List> masterCharaCard,
                const Shared<Network::Response::TargetAccess>& targetAccess, int movieStillType);
  bool IsAnime() const override { return masterCharaCard && masterCharaCard->is_anime == 1; }

 private:
  Shared<Network::Response::MasterCharaCard::List> masterCharaCard;
};

/// A memory card is never animated.
class MemoryCardData final : public MasterCardEntry {
 public:
  MemoryCardData(Shared<Network::Response::MasterMemoryCard::List> masterMemoryCard,
                 const Shared<Network::Response::TargetAccess>& targetAccess, int movieStillType);
  bool IsAnime() const override { return false; }
};

}  // namespace TAVRO::Modal::Pickup
