/*
 * Declares the requests of the ordinary gacha and of the box gacha. In the ordinary one, a gacha
 * is listed, a mode of it is bought by mode_id, and a successful buy reports its cards to
 * analytics. Boxes are listed by event, then bought from or reset by box_id. Both kinds of buy
 * return the result next to the card, fragment, item and collection records.
 */
#pragma once

#include "net/records/box_gacha.h"
#include "net/records/card.h"
#include "net/records/collection.h"
#include "net/records/event.h"
#include "net/records/gacha.h"
#include "net/records/item.h"
#include "net/records/sale.h"
#include "net/records/system.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

// Reads the gachas on offer, together with the items and event records that go with them. The
// reply can be searched by gacha id and gives null when it came without a gacha record.
struct GachaGetList : ListRequest<GachaGetList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Gacha> gacha;
    Shared<Response::EventBirthDay> event_birth_day;
    Shared<Response::MetaFile> meta_file;
    RECORDS(item, gacha, event_birth_day, meta_file)

    auto Get(int gachaId) const { return gacha ? gacha->Get(gachaId) : nullptr; }
  };
  OPERATION("gacha/getList")
};

// Buys one draw. mode_id picks a way to buy and not the gacha itself; it is also the key by which
// the reply's lot count is checked.
struct GachaBuy : Request<GachaBuy> {
  struct PostData : PostBase {
    int mode_id = 0;
    FIELDS(PostData, mode_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Gacha> gacha;
    // Holds both the lots drawn and the count rewards; cards from either are reported.
    Shared<Response::GachaResult> gacha_result;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Fragment> fragment;
    Shared<Response::GuerillaSale> guerilla_sale;
    Shared<Response::Collection> collection;
    RECORDS(item, gacha, gacha_result, chara_card, memory_card, fragment, guerilla_sale, collection)
  };
  OPERATION("gacha/buy")

  /// Reports each card drawn to analytics.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

/// Marks a gacha as seen.
struct GachaView : Request<GachaView> {
  struct PostData : PostBase {
    int gacha_id = 0;
    FIELDS(PostData, gacha_id)
  };
  OPERATION("gacha/view")
};

// Reads the boxes of one event. GachaResetBox returns the same type, so its reply can be handled
// like a fresh list.
struct GachaGetBoxList : Request<GachaGetBoxList> {
  struct PostData : PostBase {
    int event_id = 0;
    FIELDS(PostData, event_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::BoxGacha> box_gacha;
    RECORDS(item, box_gacha)
  };
  OPERATION("gacha/getBoxList")
};

// Draws from a box count times in one call. The default count is 0, so a caller sets it along with
// box_id.
struct GachaBuyBox : Request<GachaBuyBox> {
  struct PostData : PostBase {
    int box_id = 0;
    int count = 0;
    FIELDS(PostData, box_id, count)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::BoxGacha> box_gacha;
    Shared<Response::BoxGachaResult> box_gacha_result;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Fragment> fragment;
    Shared<Response::Collection> collection;
    RECORDS(item, box_gacha, box_gacha_result, chara_card, memory_card, fragment, collection)
  };
  OPERATION("gacha/buyBox")
};

// Resets one box, named by box_id and not by the event that GachaGetBoxList takes.
struct GachaResetBox : Request<GachaResetBox> {
  struct PostData : PostBase {
    int box_id = 0;
    FIELDS(PostData, box_id)
  };
  using ResponseData = GachaGetBoxList::ResponseData;
  OPERATION("gacha/resetBox")
};

// Marks an event's boxes as seen; it takes the event's id, so single boxes are not told apart.
struct GachaViewBox : Request<GachaViewBox> {
  struct PostData : PostBase {
    int event_id = 0;
    FIELDS(PostData, event_id)
  };
  OPERATION("gacha/viewBox")
};

}  // namespace TAVRO::Network::Api
