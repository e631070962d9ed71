#pragma once

#include "data/cards/card_data.h"
#include "data/cards/card_enums.h"
#include "data/cards/card_fragment_data.h"
#include "engine/step/step.h"
#include "net/enums/request.h"

namespace TAVRO::Data {

/// The player's character cards, memory cards and card fragments.
class CardDataManager : public CardEnums {
 public:
  /// A row makes a new entry in the place of the card's old one; whoever holds the old entry keeps
  /// seeing the old row. Rows that the master data does not know are skipped.
  static void SetCard(const Response::CharaCard& charaCards);
  static void SetMemory(const Response::MemoryCard& memoryCard);
  static void SetFragment(const Response::Fragment& fragments);

  /// Downloads every card, page by page.
  static engine::Step CallCardGet(Network::QueueType queueType);

  /// In the order of the last list query.
  static const Rows<CharaCardData>& chara();
  static const Rows<MemoryCardData>& memory();
  static const Rows<CardFragmentData>& fragment();

  /// By master card id.
  static Shared<CharaCardData> GetCharaCardByCardID(int cardID);
  static Shared<MemoryCardData> GetMemoryCardByCardID(int cardID);
  static bool IsHave(int cardId);
  /// By the id of the owned row.
  static Shared<CharaCardData> GetCharaCardByID(int ID);
  static Shared<MemoryCardData> GetMemoryCardByID(int ID);
  /// A view of a card at a level, whether the player owns it or not. Never null.
  static Shared<CharaCardData> GetCharaCardByCardID_NoUser(int cardID, int cardLv);
  static Shared<MemoryCardData> GetMemoryCardByCardID_NoUser(int cardID, int cardLv);

  /// Never null: pieces the player lacks come as an entry with a count of 0.
  static Shared<CardFragmentData> GetCardFragmentByItemId(int itemId);
  static Shared<CardFragmentData> GetCardFragmentByCardId(int cardId);
  /// Null only when the card cannot be made from pieces.
  static Shared<CardFragmentData> GetCardFragmentByCardIdIncludeNoHave(int cardId);

  /// These sort the store itself (see CardOrder), then filter by rarity and by main sin. An empty
  /// filter, or a `cardType` of 0, passes everything.
  static Rows<CharaCardData> GetCharaCardList(CardSortType sortID, bool isAsc,
                                              const std::vector<int>& filterRare,
                                              const std::vector<int>& filterAttr,
                                              bool useTeamDataSin);
  static Rows<MemoryCardData> GetMemoryCardList(CardSortType sortID, bool isAsc,
                                                const std::vector<int>& filterRare,
                                                const std::vector<int>& filterAttr,
                                                bool useTeamDataSin);
  static Rows<CardFragmentData> GetCardFragmentList(CardSortType sortID, bool isAsc,
                                                    const std::vector<int>& filterRare,
                                                    const std::vector<int>& filterAttr,
                                                    int cardType, bool isFullTop);

  /// A parameter at a level. It gains the master data's share of its growth by level `rarity` * 10,
  /// the rest by twice that, and keeps growing afterwards.
  static int LevelBaseParam(int minParam, int maxParam, int cheakLevel, int rarity);

  static const Response::MasterCharaCard& masterCharaCard();
  static const Response::MasterMemoryCard& masterMemoryCard();
  static const Response::MasterActiveSkill& masterActiveSkill();
  static const Response::MasterActiveSkillText& masterActiveSkillText();
  static const Response::MasterPassiveSkill& masterPassiveSkill();
  static const Response::MasterFragment& masterFragment();

  /// Empties the store.
  static void AllReset();
  /// Makes every entry forget what it took from the master data.
  static void Reset();
};

}  // namespace TAVRO::Data
