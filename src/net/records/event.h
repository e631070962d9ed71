/*
 * Holds the event records of a reply: the running events, the event icons, the birthday event and
 * the result of a hunt reward. A ReleaseEvent row gathers all that belongs to one event, with its
 * hunt, ranking, scenario and gachas as parts of their own. Its Cache stores the whole record
 * first, then hands each event's box gacha to a separate store under the event's `id`. Dates stay
 * as the text that came, and DATE_PROPERTY is given that text field.
 */
#pragma once

#include "net/records/appeal_card.h"
#include "net/records/box_gacha.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"
#include "net/records/timed_rows.h"

namespace TAVRO::Network::Response {

/// The events that are running.
struct ReleaseEvent : ResponseBase {
  // The parts that start as empty objects can be read on a default row without a null check;
  // `appeal_card` and `box_gacha` start as null and need one.
  struct List {
    using Text = PageText;

    /// Points collected in the event's battles, and the pages of rewards they earn.
    struct Hunt {
      // The boost has dates of its own, apart from those of the event and from `reward_end`.
      struct Boost {
        int boost_rate = 0;
        std::string start;
        std::string end;
        FIELDS(Boost, boost_rate, start, end)

        DATE_PROPERTY(Start, start)
        DATE_PROPERTY(End, end)
      };

      struct Reward {
        // One reward can carry several items and collections but a single card, whose three fields
        // stand directly in the row.
        struct PageReward {
          using RewardItem = ItemCount;
          using RewardCollection = CollectionRow;

          int hunt_event_reward_id = 0;
          std::string detail;
          int is_loop = 0;
          int need_point = 0;
          Array<Shared<RewardItem>> reward_item;
          int card_id = 0;
          int card_type = 0;
          int card_lv = 0;
          Array<Shared<RewardCollection>> reward_collection;
          int is_get = 0;
          FIELDS(PageReward, hunt_event_reward_id, detail, is_loop, need_point, reward_item,
                 card_id, card_type, card_lv, reward_collection, is_get)
        };

        int page_no = 0;
        // Rewards are nested two deep: each Reward is a page, found by `page_no`, and its entries
        // are here.
        Array<Shared<PageReward>> page_reward;
        FIELDS(Reward, page_no, page_reward)
      };

      using RewardCard = CardGrant;

      int point = 0;
      int special_rate = 0;
      int reward_page = 0;
      std::string reward_end;
      // Separate from the `is_loop` of a single PageReward; this one belongs to the hunt as a
      // whole.
      int is_loop = 0;
      // Starts as an empty boost with rate 0 and no dates, so a pointer that is set does not show
      // that a boost is running.
      Shared<Boost> boost = MakeShared<Boost>();
      Array<Shared<Reward>> reward;
      Array<Shared<RewardCard>> reward_card;
      FIELDS(Hunt, point, special_rate, reward_page, reward_end, is_loop, boost, reward,
             reward_card)

      DATE_PROPERTY(RewardEnd, reward_end)
    };

    // The player's own `rank` and `border_point` stand beside the reward rows, and each reward row
    // has a `border_point` of its own. Take care which of the two is read.
    struct Ranking {
      struct Reward {
        // The rows in this reward carry a `sort_no`, which ItemCount, CardGrant and CollectionRow
        // lack, so those common rows cannot stand in for them.
        struct RewardItem {
          int item_id = 0;
          int count = 0;
          int sort_no = 0;
          FIELDS(RewardItem, item_id, count, sort_no)
        };

        struct RewardCard {
          int card_id = 0;
          int card_type = 0;
          int card_lv = 0;
          int card_count = 0;
          int sort_no = 0;
          FIELDS(RewardCard, card_id, card_type, card_lv, card_count, sort_no)
        };

        struct RewardCollection {
          int collection_id = 0;
          int sort_no = 0;
          FIELDS(RewardCollection, collection_id, sort_no)
        };

        int need_rank_top = 0;
        int need_rank_bottom = 0;
        int border_point = 0;
        Array<Shared<RewardItem>> reward_item;
        Array<Shared<RewardCard>> reward_card;
        Array<Shared<RewardCollection>> reward_collection;
        int is_get = 0;
        FIELDS(Reward, need_rank_top, need_rank_bottom, border_point, reward_item, reward_card,
               reward_collection, is_get)
      };

      // Inside Ranking the name List means this type and hides the event's own List.
      struct List {
        int no = 0;
        int rank_top = 0;
        int rank_bottom = 0;
        FIELDS(List, no, rank_top, rank_bottom)
      };

      using RewardCard = CardGrant;

      int rank = 0;
      int border_point = 0;
      int is_popup = 0;
      Array<Shared<Reward>> reward;
      Array<Shared<List>> list;
      Array<Shared<RewardCard>> reward_card;
      FIELDS(Ranking, rank, border_point, is_popup, reward, list, reward_card)
    };

    struct Scenario {
      int scenario_id = 0;
      int is_clear = 0;
      FIELDS(Scenario, scenario_id, is_clear)
    };

    // Inside an event row the name Gacha means this id holder, not the Gacha record of the
    // namespace.
    struct Gacha {
      int gacha_id = 0;
      FIELDS(Gacha, gacha_id)
    };

    int id = 0;
    std::string title;
    int info_id = 0;
    int status = 0;  ///< EventStatus
    Array<Shared<Text>> text;
    std::string start;
    std::string end;
    int quest_id = 0;
    int difficult_type_id = 0;
    int chapter_no = 0;
    int is_open = 0;
    std::string url;
    int is_url_view = 0;
    int is_hunt = 0;
    Shared<AppealCard> appeal_card;
    Shared<Hunt> hunt = MakeShared<Hunt>();
    Shared<Ranking> ranking = MakeShared<Ranking>();
    Shared<Scenario> scenario = MakeShared<Scenario>();
    Shared<Gacha> gacha = MakeShared<Gacha>();
    // Null until one is given. Cache hands the pointer on as it is, null included, for every event
    // in the list.
    Shared<BoxGacha> box_gacha;
    FIELDS(List, id, title, info_id, status, text, start, end, quest_id, difficult_type_id,
           chapter_no, is_open, url, is_url_view, is_hunt, appeal_card, hunt, ranking, scenario,
           gacha, box_gacha)

    DATE_PROPERTY(Start, start)
    DATE_PROPERTY(End, end)

    /// How many pages of `text` are shown now.
    int TextCount() const {
      // Counted afresh on each call, so the result can change while the record stays the same: of
      // three pages with two in their period, it gives 2.
      return CountRows(text, [](const Text& page) { return page.IsInPeriod(); });
    }
  };

  Array<Shared<List>> list;
  FIELDS(ReleaseEvent, list)

  void Cache() const;
};

/// The event icons of the home screen and the launcher.
struct EventIcon : ResponseBase {
  struct List {
    using EventGroup = IdRow;

    int id = 0;
    int sort_no = 0;
    std::string title;
    int type = 0;  ///< EventIconType
    int target_id = 0;
    std::string icon;
    // These rows hold nothing but an `id`.
    Array<Shared<EventGroup>> event_group;
    int is_mission_complete = 0;
    std::string url;
    int launcher_valid = 0;
    std::string close;
    int is_revival_folder = 0;
    FIELDS(List, id, sort_no, title, type, target_id, icon, event_group, is_mission_complete, url,
           launcher_valid, close, is_revival_folder)

    DATE_PROPERTY(Close, close)
  };

  Array<Shared<List>> list;
  FIELDS(EventIcon, list)

  void Cache() const;
};

/// The player's birthday event.
struct EventBirthDay : ResponseBase {
  // There is one birthday event at most, so its fields stand in the record itself and not in a
  // list. A default record has `id` 0 and an empty `close`.
  int id = 0;
  int is_view = 0;
  int gacha_id = 0;
  int gacha_count = 0;
  int gacha_max = 0;
  std::string close;
  FIELDS(EventBirthDay, id, is_view, gacha_id, gacha_count, gacha_max, close)

  DATE_PROPERTY(Close, close)

  void Cache() const;
};

// Carries a bare status and declares no Cache, unlike the other records here.
struct HuntEventRewardResult : ResponseBase {
  int status = 0;
  FIELDS(HuntEventRewardResult, status)
};

}  // namespace TAVRO::Network::Response
