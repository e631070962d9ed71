/*
 * Declares the calls that carry a quest from its chapter list through its parts and battles. A
 * part is opened if it is locked, started, and then ended or retired; a battle is likewise started
 * and then ended or retired, and most of these calls name the part by part_id. Team bodies are
 * defined once and reused when a battle starts. Two of the battle calls override OnFinish to act
 * on their outcome, so changes to their replies should be checked against those handlers.
 */
#pragma once

#include "net/records/account.h"
#include "net/records/battle.h"
#include "net/records/card.h"
#include "net/records/character.h"
#include "net/records/event.h"
#include "net/records/item.h"
#include "net/records/part_save.h"
#include "net/records/quest.h"
#include "net/records/sale.h"
#include "net/records/suggestion.h"
#include "net/records/system.h"
#include "net/records/team.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// The player's progress through every quest.
struct QuestGetChapter : ListRequest<QuestGetChapter> {
  // Besides the quests, the reply brings side data such as tips, sales and adverts, so one call
  // feeds more than the chapter list.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Quest> quest;
    Shared<Response::ReleaseEvent> release_event;
    Shared<Response::Tips> tips;
    Shared<Response::Sale> sale;
    Shared<Response::Ad> ad;
    RECORDS(quest, release_event, tips, sale, ad)
  };
  OPERATION("quest/getChapter")
};

/// Spends the items that unlock a part.
struct QuestOpenPart : Request<QuestOpenPart> {
  struct PostData : PostBase {
    int part_id = 0;
    FIELDS(PostData, part_id)
  };
  // Carries the items alone, so the new state of the part can't be read from this reply.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    RECORDS(item)
  };
  OPERATION("quest/openPart")
};

struct QuestStartPart : Request<QuestStartPart> {
  struct PostData : PostBase {
    int part_id = 0;
    FIELDS(PostData, part_id)
  };
  // Two saves come back, one for the part and one for a battle; QuestEndPart returns the part save
  // alone.
  struct ResponseData : ApiResponseBase {
    Shared<Response::PartSave> part_save;
    Shared<Response::BattleSave> battle_save;
    RECORDS(part_save, battle_save)
  };
  OPERATION("quest/startPart")
};

// Its body and reply also serve QuestRetirePart and QuestRetireBattle through aliases, so a field
// added here changes those two calls as well.
struct QuestEndPart : Request<QuestEndPart> {
  struct PostData : PostBase {
    int part_id = 0;
    FIELDS(PostData, part_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::PartSave> part_save;
    RECORDS(part_save)
  };
  OPERATION("quest/endPart")
};

struct QuestRetirePart : Request<QuestRetirePart> {
  using PostData = QuestEndPart::PostData;
  using ResponseData = QuestEndPart::ResponseData;
  OPERATION("quest/retirePart")
};

// Reads the stage of a part by its id; starting the battle is a separate call.
struct QuestGetBattleInfo : Request<QuestGetBattleInfo> {
  struct PostData : PostBase {
    int part_id = 0;
    FIELDS(PostData, part_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::BattleStage> battle_stage;
    RECORDS(battle_stage)
  };
  OPERATION("quest/getBattleInfo")
};

/// A card's place in a team.
struct TeamSlot {
  int no = 0;  // Position in the team, from 1.
  int card_id = 0;
  FIELDS(TeamSlot, no, card_id)
};

// Both card names below are aliases of TeamSlot and so one and the same type. The compiler won't
// notice a memory card pushed into chara_card; the vector it sits in is what tells the sorts
// apart.
struct QuestSetTeam : Request<QuestSetTeam> {
  using CharaCard = TeamSlot;
  using MemoryCard = TeamSlot;
  struct Team {
    int team_no = 0;
    std::string title;
    std::vector<CharaCard> chara_card;
    std::vector<MemoryCard> memory_card;
    FIELDS(Team, team_no, title, chara_card, memory_card)
  };
  struct PostData : PostBase {
    // Holds whole teams, so several can be saved in one call.
    std::vector<Team> team;
    FIELDS(PostData, team)
  };
  OPERATION("quest/setTeam")
};

// Reuses the Team of QuestSetTeam, so a start can carry team contents as well as the team_no to
// fight with. A change to that layout alters both calls.
struct QuestStartBattle : Request<QuestStartBattle> {
  using Item = Response::ItemCount;
  using CharaCard = QuestSetTeam::CharaCard;
  using MemoryCard = QuestSetTeam::MemoryCard;
  using Team = QuestSetTeam::Team;
  struct PostData : PostBase {
    int part_id = 0;
    int team_no = 0;
    // A flag kept as an int, like the other is_ fields: 0 or 1 goes out, not a bool.
    int is_team_modify = 0;
    // Each element is an ItemCount, the item type borrowed from the records, so this is a list of
    // entries and not one item id.
    std::vector<Item> item;
    std::vector<Team> team;
    int total_parameter = 0;
    int battle_cut = 0;
    int is_vip_mode = 0;
    FIELDS(PostData, part_id, team_no, is_team_modify, item, team, total_parameter, battle_cut,
           is_vip_mode)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    RECORDS(item)
  };
  OPERATION("quest/startBattle")

  /// Moves the tutorial past its team lesson.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

struct QuestEndBattle : Request<QuestEndBattle> {
  struct PostData : PostBase {
    int part_id = 0;
    // The default 0 is neither outcome, so it must be set before the call is sent; a won battle
    // posts 1 and a retired one 2.
    int result_type = 0;  // 1 won, 2 lost or retired.
    int star = 0;
    int score = 0;
    int is_suggestion = 0;  // 1 when a meeting follows the battle.
    // Also posted by QuestStartBattle, as is battle_cut, so both ends of a battle report these two
    // values.
    int total_parameter = 0;
    int enemy_parameter = 0;
    int chain_count = 0;
    int battle_cut = 0;
    int combo = 0;
    int is_fullcombo = 0;
    FIELDS(PostData, part_id, result_type, star, score, is_suggestion, total_parameter,
           enemy_parameter, chain_count, battle_cut, combo, is_fullcombo)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::PartSave> part_save;
    Shared<Response::Character> character;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Team> team;
    Shared<Response::User> user;
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::BattleResult> battle_result;
    // These two records concern the meeting that is_suggestion announces; the meeting itself is
    // then played through the calls in suggestion.h.
    Shared<Response::StartSuggestion> start_suggestion;
    Shared<Response::SuggestionSave> suggestion_save;
    Shared<Response::GuerillaSale> guerilla_sale;
    RECORDS(part_save, character, chara_card, memory_card, team, user, item, fragment,
            battle_result, start_suggestion, suggestion_save, guerilla_sale)
  };
  OPERATION("quest/endBattle")

  /// Reports the clear and any event boost to analytics.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

// Shares its types with QuestEndPart, so it posts a part id and no battle figures, and gets the
// part save back. Score, stars and the rest go out through QuestEndBattle.
struct QuestRetireBattle : Request<QuestRetireBattle> {
  using PostData = QuestEndPart::PostData;
  using ResponseData = QuestEndPart::ResponseData;
  OPERATION("quest/retireBattle")
};

/// Clears a battle `count` times without playing it.
struct QuestQuickBattle : Request<QuestQuickBattle> {
  struct PostData : PostBase {
    int part_id = 0;
    // One call stands for the whole run: clearing a part three times is one post with count 3, not
    // three posts. The default is 0.
    int count = 0;
    std::string receipt;
    FIELDS(PostData, part_id, count, receipt)
  };
  // Leaner than the reply of QuestEndBattle: it has no part save, character, card or team records,
  // so code shared between the two can't count on them.
  struct ResponseData : ApiResponseBase {
    Shared<Response::User> user;
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::BattleResult> battle_result;
    Shared<Response::GuerillaSale> guerilla_sale;
    Shared<Response::ReleaseEvent> release_event;
    RECORDS(user, item, fragment, battle_result, guerilla_sale, release_event)
  };
  OPERATION("quest/quickBattle")
};

/// Buys back the plays of a part.
struct QuestResetBattleCount : Request<QuestResetBattleCount> {
  struct PostData : PostBase {
    int part_id = 0;
    int reset_cost_type = 0;  // ResetCostType
    // Read together with reset_cost_type, which says what is paid; this is a number and means
    // nothing without that type.
    int quantity = 0;
    FIELDS(PostData, part_id, reset_cost_type, quantity)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    // Tells the new state of the part, while item tells what the payment left.
    Shared<Response::PartResult> part_result;
    RECORDS(item, part_result)
  };
  OPERATION("quest/resetBattleCount")
};

/// Claims the AP for a watched advert.
struct QuestRecoveryApByAd : Request<QuestRecoveryApByAd> {
  // The refilled AP arrives through the item records; there is no separate field for it.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    RECORDS(item)
  };
  OPERATION("quest/recoveryApByAd")
};

}  // namespace TAVRO::Network::Api
