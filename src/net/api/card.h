/*
 * Declares the card operations as typed requests: each passes itself to Request<>, nests the body
 * it posts and names its operation. Those that bring data back also nest a ResponseData of shared
 * records; the ones that level, open, unlock or compose get the card records again together with
 * items. A caller fills post_data before sending, above all the id, which starts at 0. CardUpLv
 * alone adds a finishing step, which runs after the common one.
 */
#pragma once

#include "net/records/card.h"
#include "net/records/card_growth.h"
#include "net/records/card_result.h"
#include "net/records/collection.h"
#include "net/records/item.h"
#include "net/records/target_access.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// One page of the player's cards and fragments.
struct CardGet : Request<CardGet> {
  struct PostData : PostBase {
    // The default 0 lies below the first page, so a caller has to set this even for the first
    // request.
    int page_no = 0;  // From 1.
    FIELDS(PostData, page_no)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Fragment> fragment;
    Shared<Response::CardPage> card_page;
    // A record added above must be named here too: the macro sees only the names it is given.
    RECORDS(chara_card, memory_card, fragment, card_page)
  };
  OPERATION("card/get")
};

/// A card's enhance tree.
struct CardGetTree : Request<CardGetTree> {
  struct PostData : PostBase {
    int card_id = 0;
    FIELDS(PostData, card_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::CardTree> card_tree;
    Shared<Response::Item> item;
    RECORDS(card_tree, item)
  };
  OPERATION("card/getTree")
};

/// A card's attributes at each level.
struct CardGetLvInfo : Request<CardGetLvInfo> {
  struct PostData : PostBase {
    int card_id = 0;
    FIELDS(PostData, card_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::CardLv> card_lv;
    RECORDS(card_lv)
  };
  OPERATION("card/getLvInfo")
};

/// The steps that raise a card's level cap.
struct CardGetExceed : Request<CardGetExceed> {
  struct PostData : PostBase {
    int card_id = 0;
    FIELDS(PostData, card_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::CardExceed> card_exceed;
    Shared<Response::Item> item;
    Shared<Response::TargetAccess> target_access;
    RECORDS(card_exceed, item, target_access)
  };
  OPERATION("card/getExceed")
};

// Raises a card's level, then resets the team data if the call succeeded. The reply has room for
// both kinds of card, because card_id alone does not say which kind it names.
struct CardUpLv : Request<CardUpLv> {
  struct PostData : PostBase {
    int card_id = 0;
    // An increment and not a target level: from level 10 to level 15 it is 5.
    int lv_count = 0;  // Levels to add.
    FIELDS(PostData, card_id, lv_count)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Item> item;
    RECORDS(chara_card, memory_card, item)
  };
  OPERATION("card/upLv")

  /// Has every team work out its power again.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

// Opens one node of an enhance tree. Only the node's id is posted, so that id has to identify the
// node without its card. The reply can hold the tree again, and also a collection record, which
// the other card changes here do not have.
struct CardOpenNode : Request<CardOpenNode> {
  struct PostData : PostBase {
    int node_id = 0;
    FIELDS(PostData, node_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::CardTree> card_tree;
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Collection> collection;
    RECORDS(card_tree, item, fragment, chara_card, memory_card, collection)
  };
  OPERATION("card/openNode")
};

// Takes one of the steps that CardGetExceed returns, named by exceed_id and not by card. The reply
// has card_exceed again but, unlike CardGetExceed, no target_access.
struct CardUnlockExceed : Request<CardUnlockExceed> {
  struct PostData : PostBase {
    int exceed_id = 0;
    FIELDS(PostData, exceed_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::CardExceed> card_exceed;
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    RECORDS(card_exceed, item, fragment, chara_card, memory_card)
  };
  OPERATION("card/unlockExceed")
};

// Composes a card from its fragments. compose_result is the outcome of this call; the remaining
// records are types that other card requests return as well.
struct CardComposeFragment : Request<CardComposeFragment> {
  struct PostData : PostBase {
    int card_id = 0;
    FIELDS(PostData, card_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::ComposeResult> compose_result;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Item> item;
    RECORDS(compose_result, fragment, chara_card, memory_card, item)
  };
  OPERATION("card/composeFragment")
};

/// Marks a card as seen.
struct CardSelect : Request<CardSelect> {
  struct PostData : PostBase {
    int card_id = 0;
    FIELDS(PostData, card_id)
  };
  OPERATION("card/select")
};

/// Chooses which of a card's pictures is shown.
struct CardSetImage : Request<CardSetImage> {
  struct PostData : PostBase {
    int card_id = 0;
    int image_no = 0;
    FIELDS(PostData, card_id, image_no)
  };
  OPERATION("card/setImage")
};

// Marks a card's story as a favorite. The body holds no on or off value: the operation name alone
// tells this from CardOffStoryFavorite.
struct CardOnStoryFavorite : Request<CardOnStoryFavorite> {
  struct PostData : PostBase {
    int card_id = 0;
    FIELDS(PostData, card_id)
  };
  OPERATION("card/onStoryFavorite")
};

// Takes the favorite mark off again, with the same body as CardOnStoryFavorite.
struct CardOffStoryFavorite : Request<CardOffStoryFavorite> {
  struct PostData : PostBase {
    int card_id = 0;
    FIELDS(PostData, card_id)
  };
  OPERATION("card/offStoryFavorite")
};

// Sends values for several cards in one call. Each row pairs a card with its own value, so {7, 2}
// and {9, 1} can travel together.
struct CardSetGoodCount : Request<CardSetGoodCount> {
  struct Card {
    int card_id = 0;
    int value = 0;
    FIELDS(Card, card_id, value)
  };
  struct PostData : PostBase {
    std::vector<Card> card;
    FIELDS(PostData, card)
  };
  OPERATION("card/setGoodCount")
};

}  // namespace TAVRO::Network::Api
