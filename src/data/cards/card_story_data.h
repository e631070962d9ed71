#pragma once

#include <vector>

#include "core/prelude.h"
#include "data/cards/card_data.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/enums/request.h"
#include "net/master/master_card.h"
#include "net/master/master_card_story.h"
#include "net/records/card_story.h"

namespace TAVRO::SceneCardStory::Data {

/// One card with stories: the player's row beside its master row, and the owned card if any.
/// Story i of the player's row is story i of the master row.
class CardData {
 public:
  Shared<Network::Response::CardStory::List> responseCard;
  Shared<Network::Response::MasterCardStory::List> masterCardStory;
  Shared<TAVRO::Data::CharaCardData> charaCardData;
  Shared<TAVRO::Data::MemoryCardData> memoryCardData;
  /// The card's master row, owned or not; one of the two for a character or a memory card.
  Shared<Network::Response::MasterCharaCard::List> masterCharaCard;
  Shared<Network::Response::MasterMemoryCard::List> masterMemoryCard;

  bool IsHave() const { return charaCardData || memoryCardData; }
  /// The order in which the player got the card; 0 when it is not owned.
  int GetNo() const;
  /// From the character card's master row, else the memory card's; empty or false without one.
  std::string CardName() const;
  std::string CardCode() const;
  bool IsMovieStill() const;
  /// The story picture of the card's first story's first needed card: "CardStory_<code>" in
  /// "cardstory/cardstory_<code>". `defaultIcon` shows until it has come, and stays on a failure.
  static Step SetTexture(Shared<const CardData> card, Ref<RawImage> image,
                         OptionalRef<GameObject> defaultIcon);
  /// The asset name of a card code's story picture.
  static std::string PictureNameOf(std::string_view cardCode);
  /// The first story is not got yet, its needed cards are all owned and every character it names
  /// has the bond level it asks for.
  bool IsOpenable1() const;
};

/// The cards of one tab: a character's cards, or the memory cards.
struct TabData {
  Shared<Network::Response::CardStory::Tab> responseTab;
  std::vector<Shared<CardData>> cards;
};

/// What the client knows of card stories between visits of the card story app, built from the
/// last "character/getCardStory" reply.
class CardStoryData {
 public:
  /// Rebuilds the cards and tabs from a reply's record.
  static void Init(const Network::Response::CardStory& record);
  static void Reset();
  /// Marks the first stories' needed cards that the player now owns.
  static void UpdateCardIsGet();

  static const std::vector<Shared<CardData>>& All();
  static const std::vector<TabData>& Tabs();
  static const TabData& TabRecommend();
  static Shared<CardData> GetCardData(int cardId);
  static std::vector<Shared<CardData>> GetFavorites();
  /// Some card's first story can be opened now: the home icon's mark and a reaction's condition.
  static bool IsBadge();

  /// Asks the server again only when no reply is cached or a story has been released since the
  /// last time it asked.
  static Step RequestCharacterGetCardStory(Network::QueueType queueType);

 private:
  /// Caches a reply row that has a master story row, with its card.
  static void AddCard(const Shared<Network::Response::CardStory::List>& row);
  /// A tab with its cards: a character's character cards, or every memory card.
  static void AddCharaCard(const Shared<Network::Response::CardStory::Tab>& tab,
                           const Array<Shared<Network::Response::CardStory::List>>& rows);
};

}  // namespace TAVRO::SceneCardStory::Data
