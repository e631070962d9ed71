#pragma once

#include "net/master/master_box_gacha.h"
#include "net/records/card_result.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"
#include "net/records/timed_rows.h"

namespace TAVRO::Network::Response {

/// An event's box gachas: what the player has drawn from each box.
struct BoxGacha : ResponseBase {
  using Text = PageText;

  struct List {
    struct Box {
      struct Reward {
        int reward_id = 0;
        int get_count = 0;
        FIELDS(Reward, reward_id, get_count)
      };

      int box_id = 0;
      int box_no = 0;
      Array<Shared<Reward>> reward;
      FIELDS(Box, box_id, box_no, reward)
    };

    int box_gacha_id = 0;
    int box_id = 0;  ///< The current box.
    int point = 0;
    std::string start;
    std::string end;
    Array<Shared<Box>> box;
    FIELDS(List, box_gacha_id, box_id, point, start, end, box)

    DATE_PROPERTY(Start, start)
    DATE_PROPERTY(End, end)

    /// Kept from the first time it is found until Reset.
    Shared<MasterBoxGacha::List> Master() const;
    void Reset() { _master = nullptr; }
    bool IsInPeriod() const { return Period{start, end}.Contains(ServerNow()); }

    Shared<Box> GetBox(int boxId) const { return FindRow(box, &Box::box_id, boxId); }
    Shared<Box> GetCurrentBox() const { return GetBox(box_id); }
    /// The number the player sees; 0 for an unknown box.
    int GetBoxNum(int boxId) const;
    int GetCurrentBoxNum() const { return GetBoxNum(box_id); }
    int GetBoxRemainingNum(int boxId) const;
    int GetCurrentRemainingNum() const { return GetBoxRemainingNum(box_id); }
    /// The rewards left in the current box and those after it.
    int GetAllRemainingCount() const;
    void GetBoxExecutionCount(int boxId, int& drawn, int& held) const;

   private:
    mutable Shared<MasterBoxGacha::List> _master;
  };

  int point = 0;
  int box_gacha_id = 0;
  int box_id = 0;
  int is_page_view = 0;
  Array<Shared<Text>> text;
  Array<Shared<List>> list;
  FIELDS(BoxGacha, point, box_gacha_id, box_id, is_page_view, text, list)

  /// How many pages of `text` are shown now.
  int TextCount() const {
    return CountRows(text, [](const Text& page) { return page.IsInPeriod(); });
  }
  Shared<List> GetData(int boxGachaId) const {
    return FindRow(list, &List::box_gacha_id, boxGachaId);
  }
  /// Makes every row look its master row up again.
  void Reset() const;
};

struct BoxGachaResult : ResponseBase {
  struct List {
    int reward_id = 0;
    int item_id = 0;
    int get_count = 0;
    int card_id = 0;
    int card_type = 0;
    int card_lv = 0;
    int result_type = 0;
    Shared<CardResult> card_result;
    int collection_id = 0;
    int is_new = 0;
    FIELDS(List, reward_id, item_id, get_count, card_id, card_type, card_lv, result_type,
           card_result, collection_id, is_new)
  };

  int is_finish = 0;
  Array<Shared<List>> list;
  FIELDS(BoxGachaResult, is_finish, list)
};

}  // namespace TAVRO::Network::Response
