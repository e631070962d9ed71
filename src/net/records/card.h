#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// What the player's character cards and memory cards have in common, which is every field.
struct OwnedCard {
  int id = 0;
  int card_id = 0;
  std::string card_code;
  int level = 0;
  int max_level = 0;
  int exp = 0;
  int next_need_exp = 0;
  int rank = 0;
  int param_glutony = 0;
  int param_lust = 0;
  int param_greed = 0;
  int param_wrath = 0;
  int param_sloth = 0;
  int param_pride = 0;
  int param_envy = 0;
  int skill_level = 0;
  int unlock_progress = 0;
  int exceed_rest_num = 0;
  int max_image_no = 0;
  int image_no = 0;
  int new_flag = 0;
  int get_no = 0;  ///< The order in which the cards were obtained.
  std::string get_datetime;
  FIELDS(OwnedCard, id, card_id, card_code, level, max_level, exp, next_need_exp, rank,
         param_glutony, param_lust, param_greed, param_wrath, param_sloth, param_pride, param_envy,
         skill_level, unlock_progress, exceed_rest_num, max_image_no, image_no, new_flag, get_no,
         get_datetime)

  DATE_PROPERTY(GetDatetime, get_datetime)
};

struct CharaCard : ResponseBase {
  struct List : OwnedCard {};

  Array<Shared<List>> list;
  FIELDS(CharaCard, list)

  void Cache() const;
};

struct MemoryCard : ResponseBase {
  struct List : OwnedCard {};

  Array<Shared<List>> list;
  FIELDS(MemoryCard, list)

  void Cache() const;
};

/// The card fragments the player holds.
struct Fragment : ResponseBase {
  struct List {
    int item_id = 0;
    int have_num = 0;
    int get_no = 0;
    std::string get_datetime;
    FIELDS(List, item_id, have_num, get_no, get_datetime)

    DATE_PROPERTY(GetDatetime, get_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(Fragment, list)

  void Cache() const;
};

/// The card list comes in pages.
struct CardPage : ResponseBase {
  int current = 0;
  int max_page_no = 0;
  FIELDS(CardPage, current, max_page_no)
};

}  // namespace TAVRO::Network::Response
