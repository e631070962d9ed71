#pragma once

#include "net/enums/gacha.h"
#include "net/records/appeal_card.h"
#include "net/records/card_result.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

struct LotRate {
  int id = 0;
  float rate = 0;
  FIELDS(LotRate, id, rate)
};

/// The gachas on offer, grouped by type, and the player's past draws.
struct Gacha : ResponseBase {
  struct List {
    struct TypeGacha {
      struct Mode {
        int id = 0;
        int count = 0;  ///< Draws made; a ten-draw counts ten.
        int is_valid = 0;
        int free_type = 0;  ///< GachaFreeType
        std::string end;    ///< When a repeating free draw is ready again; empty when it is.
        std::string close;  ///< When free draws for a time end.
        int is_view = 0;
        FIELDS(Mode, id, count, is_valid, free_type, end, close, is_view)

        DATE_PROPERTY(End, end)
        DATE_PROPERTY(Close, close)

        bool IsFirstFree() const { return Holds(free_type, GachaFreeType::First); }
        bool IsRepeatFree() const { return Holds(free_type, GachaFreeType::Continue); }
        bool IsCountFree() const { return Holds(free_type, GachaFreeType::Count); }
        bool IsValid() const { return is_valid == 1; }
        bool IsFirstFreeValid() const { return IsFirstFree() && IsValid(); }
        bool IsRepeatFreeValid() const {
          return IsRepeatFree() && end.empty() && IsValid() && IsRemaining();
        }
        bool IsCountFreeValid() const { return IsCountFree() && !close.empty() && IsValid(); }
        /// Whether the master's draw limit leaves a draw. False for a mode the master lacks.
        bool IsRemaining() const;
        /// Whether the player is waiting for the next free draw.
        bool IsFreeRecoverying() const;
        /// Whether free draws for a time are running and known to the player, or `notice` is
        /// telling them.
        bool IsCountFreeRelease(bool notice) const;
      };

      using Lot = LotRate;

      struct RarityLot {
        int rarity = 0;
        float rate = 0;
        FIELDS(RarityLot, rarity, rate)
      };

      struct Background {
        int type = 0;
        std::string image;
        int card_id = 0;
        int movie_still_type = 0;
        FIELDS(Background, type, image, card_id, movie_still_type)
      };

      struct ModeLot {
        using Lot = LotRate;

        int mode_id = 0;
        Array<Shared<Lot>> lot;
        FIELDS(ModeLot, mode_id, lot)
      };

      int id = 0;
      int sort_no = 0;
      int is_display = 0;
      int badge_type = 0;  ///< GachaBadgeType
      int is_revival = 0;
      int is_new = 0;
      std::string end;
      std::string text_period_color;
      Shared<AppealCard> appeal_card;
      Array<Shared<Mode>> mode;
      Array<Shared<Lot>> lot;
      Array<Shared<RarityLot>> rarity_lot;
      Array<Shared<Background>> background;
      Array<Shared<ModeLot>> mode_lot;
      FIELDS(TypeGacha, id, sort_no, is_display, badge_type, is_revival, is_new, end,
             text_period_color, appeal_card, mode, lot, rarity_lot, background, mode_lot)

      DATE_PROPERTY(End, end)

      bool IsRevival() const { return is_revival != 0; }
      bool IsNew() const { return is_new != 0; }
      bool IsDisplay() const { return is_display == 1; }
      bool IsEnd() const { return HasCome(end); }
      /// Whether this is the gacha of the player's birthday event.
      bool IsEventBirthday() const;
      /// Whether some mode has a free draw now.
      bool IsFreeContains() const;
      Shared<ModeLot> GetModeLot(int modeId) const {
        return FindRow(mode_lot, &ModeLot::mode_id, modeId);
      }
    };

    int type = 0;  ///< GachaType
    Array<Shared<TypeGacha>> type_gacha;
    FIELDS(List, type, type_gacha)
  };

  struct History {
    std::string date;
    int sort_no = 0;
    int gacha_id = 0;
    int mode_id = 0;
    int lot_id = 0;
    int result_type = 0;
    FIELDS(History, date, sort_no, gacha_id, mode_id, lot_id, result_type)

    DATE_PROPERTY(Date, date)
  };

  Array<Shared<List>> list;
  Array<Shared<History>> history;
  FIELDS(Gacha, list, history)

  Shared<List::TypeGacha> Get(int gachaId) const;
  void Cache() const;
};

/// What one draw gave, and the rewards for the number of draws reached.
struct GachaResult : ResponseBase {
  struct Lot {
    int lot_no = 0;
    int lot_id = 0;
    int lot_type = 0;
    int item_id = 0;
    int get_count = 0;
    int card_id = 0;
    int card_type = 0;
    int card_lv = 0;
    int result_type = 0;
    Shared<CardResult> card_result;
    FIELDS(Lot, lot_no, lot_id, lot_type, item_id, get_count, card_id, card_type, card_lv,
           result_type, card_result)
  };

  struct CountReward {
    int item_id = 0;
    int get_count = 0;
    Shared<CardResult> card_result;
    int collection_id = 0;
    FIELDS(CountReward, item_id, get_count, card_result, collection_id)
  };

  Array<Shared<Lot>> lot;
  Array<Shared<CountReward>> count_reward;
  FIELDS(GachaResult, lot, count_reward)
};

}  // namespace TAVRO::Network::Response
