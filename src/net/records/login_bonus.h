/*
 * Carries the login bonuses with their rewards and artwork, and the gains from receiving one. The
 * question of whether something is waiting runs from IsExist() through IsGetToday() of each bonus
 * to CurrentReward(), which picks the reward by its number. LoginBonusResult stands apart and
 * lists what was given.
 */
#pragma once

#include "net/records/card_result.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

struct LoginBonus : ResponseBase {
  struct List {
    struct Message {
      int motion_type = 0;
      std::string voice_code;
      int message_no = 0;
      std::string message_text;
      FIELDS(Message, motion_type, voice_code, message_no, message_text)
    };

    struct Reward {
      using RewardItem = ItemCount;
      using RewardCollection = CollectionRow;

      // Matched against get_no by CurrentReward(), so it should be unique within a bonus and never
      // 0, the value get_no has before the start.
      int reward_no = 0;
      Array<Shared<RewardItem>> reward_item;
      int card_id = 0;
      int card_type = 0;
      int card_lv = 0;
      Shared<CardResult> card_result;
      int collection_id = 0;
      Array<Shared<RewardCollection>> reward_collection;
      // 0 means still to be received and 1 means received. IsGetToday() tests for 0 and IsGet()
      // for 1, so another value would satisfy neither.
      int is_get = 0;
      int is_rich = 0;
      FIELDS(Reward, reward_no, reward_item, card_id, card_type, card_lv, card_result,
             collection_id, reward_collection, is_get, is_rich)

      bool IsGet() const { return is_get == 1; }
      bool IsRich() const { return is_rich == 1; }
    };

    int login_bonus_id = 0;
    std::string login_bonus_code;
    int login_bonus_type = 0;
    int sort_no = 0;
    std::string release;
    std::string close;
    std::string title;
    int login_count = 0;
    int get_no = 0;  ///< The number of today's reward; 0 before the bonus starts.
    int is_character_valid = 0;
    int character_id = 0;
    int costume_id = 0;
    std::string background_image;
    std::string background_pattern_image;
    int background_effect = 0;
    std::string icon_outline_image;
    std::string rich_icon_outline_image;
    int effect_type = 0;
    std::string texture;
    // The name as the record holds it. For the picture in the player's language call TitleImage();
    // the two background pictures have accessors of the same kind.
    std::string title_image;
    std::string text_period_color;
    std::string text_no_color;
    std::string text_no_outline_color;
    std::string text_num_color;
    std::string text_num_outline_color;
    Array<Shared<Message>> message;
    int scenario_id = 0;
    int is_scenario_clear = 0;
    Array<Shared<Reward>> reward;
    FIELDS(List, login_bonus_id, login_bonus_code, login_bonus_type, sort_no, release, close, title,
           login_count, get_no, is_character_valid, character_id, costume_id, background_image,
           background_pattern_image, background_effect, icon_outline_image, rich_icon_outline_image,
           effect_type, texture, title_image, text_period_color, text_no_color,
           text_no_outline_color, text_num_color, text_num_outline_color, message, scenario_id,
           is_scenario_clear, reward)

    DATE_PROPERTY(Release, release)
    DATE_PROPERTY(Close, close)

    bool IsStart() const { return get_no > 0; }
    // Searches by number, not by position: with get_no at 3 it returns the row whose reward_no is
    // 3, wherever that row stands. Callers must test the result, since no row may match. IsStart()
    // is not consulted here.
    Shared<Reward> CurrentReward() const { return FindRow(reward, &Reward::reward_no, get_no); }
    /// Whether today's reward is still to be received.
    bool IsGetToday() const;
    // Both parts are required, as an effect type without a texture has nothing to draw.
    bool IsBgEffectOn() const { return effect_type >= 1 && !texture.empty(); }
    // Picture names in the player's language.
    std::string TitleImage() const;
    std::string BackgroundImage() const;
    std::string BackgroundPatternImage() const;
  };

  Array<Shared<List>> list;
  FIELDS(LoginBonus, list)

  /// Whether any bonus has a reward waiting today.
  bool IsExist() const {
    // Bonuses that have not started, or whose current reward was received, do not count. An empty
    // list gives false.
    return HasRow(list, [](const List& bonus) { return bonus.IsGetToday(); });
  }
};

struct LoginBonusResult : ResponseBase {
  struct List {
    int item_id = 0;
    int get_count = 0;
    Shared<CardResult> card_result;
    int collection_id = 0;
    FIELDS(List, item_id, get_count, card_result, collection_id)
  };

  Array<Shared<List>> list;
  FIELDS(LoginBonusResult, list)
};

}  // namespace TAVRO::Network::Response
