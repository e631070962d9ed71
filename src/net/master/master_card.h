/*
 * Defines the cards and the fragments that make them. Character and memory cards build on the same
 * base row but arrive as separate responses with separate lists. Whether a character card ranks as
 * UR plus is not stored but worked out from its rarity and its two picture flags.
 */
#pragma once

#include "net/enums/card.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

/// What character cards and memory cards have in common. For each sin, `param_` is the value at
/// level 1, `max_param_` at the level cap and `all_max_param_` at the highest cap; `type_` is
/// the card's rank in it, a `sin_rank_id` of MasterBattleType.
struct MasterCard {
  // Its type follows TreeRewardType, not CollectionType, which numbers many of the same things
  // differently: Costume is 5 in the former and 4 in the latter.
  struct TreeReward {
    int type = 0;  ///< TreeRewardType
    int id = 0;
    FIELDS(TreeReward, type, id)
  };

  int card_id = 0;
  std::string card_code;
  std::string card_name;
  int chara_id = 0;
  int battle_image_no = 0;
  std::string battle_image_name;
  std::string skill_card_code;
  // The sins stand in another order here than in SinsType, where pride is 1 and glutony 6, so a
  // sin's number cannot serve as an offset into these fields.
  int param_glutony = 0;
  int param_lust = 0;
  int param_greed = 0;
  int param_wrath = 0;
  int param_sloth = 0;
  int param_pride = 0;
  int param_envy = 0;
  int max_param_glutony = 0;
  int max_param_lust = 0;
  int max_param_greed = 0;
  int max_param_wrath = 0;
  int max_param_sloth = 0;
  int max_param_pride = 0;
  int max_param_envy = 0;
  int all_max_param_glutony = 0;
  int all_max_param_lust = 0;
  int all_max_param_greed = 0;
  int all_max_param_wrath = 0;
  int all_max_param_sloth = 0;
  int all_max_param_pride = 0;
  int all_max_param_envy = 0;
  int type_glutony = 0;
  int type_lust = 0;
  int type_greed = 0;
  int type_wrath = 0;
  int type_sloth = 0;
  int type_pride = 0;
  int type_envy = 0;
  int rarity = 0;
  int passive_skill_id = 0;
  int sort_no = 0;
  std::string tree_code;
  std::string passive_skill_name;
  int event_id = 0;
  int is_movie_still = 0;
  Array<Shared<TreeReward>> tree_reward;
  FIELDS(MasterCard, card_id, card_code, card_name, chara_id, battle_image_no, battle_image_name,
         skill_card_code, param_glutony, param_lust, param_greed, param_wrath, param_sloth,
         param_pride, param_envy, max_param_glutony, max_param_lust, max_param_greed,
         max_param_wrath, max_param_sloth, max_param_pride, max_param_envy, all_max_param_glutony,
         all_max_param_lust, all_max_param_greed, all_max_param_wrath, all_max_param_sloth,
         all_max_param_pride, all_max_param_envy, type_glutony, type_lust, type_greed, type_wrath,
         type_sloth, type_pride, type_envy, rarity, passive_skill_id, sort_no, tree_code,
         passive_skill_name, event_id, is_movie_still, tree_reward)

  /// Whether the card's enhance tree gives a reward of that type.
  bool IsTreeReward(TreeRewardType type) const {
    return HasRow(tree_reward, &TreeReward::type, type);
  }
};

struct MasterCharaCard : ResponseBase {
  // FIELDS names just the members added to MasterCard's own.
  struct List : MasterCard {
    int series_id = 0;
    int active_skill_id = 0;
    int active_skill_text_id = 0;
    std::string active_skill_name;
    int is_anime = 0;
    FIELDS(List, series_id, active_skill_id, active_skill_text_id, active_skill_name, is_anime)

    bool IsAnim() const { return is_anime == 1; }
    // Any value but zero counts here, whereas IsAnim takes exactly 1.
    bool IsMovieStill() const { return is_movie_still != 0; }
    // An animated card qualifies whatever its rarity; a movie still needs UR as well. With
    // is_anime 0 and is_movie_still 1, rarity 5 gives true and rarity 4 false.
    bool IsURPlus() const { return IsAnim() || (IsMovieStill() && Holds(rarity, Rarity::UR)); }
    bool RarityPlusValue() const { return IsURPlus(); }
  };

  Array<Shared<List>> list;
  FIELDS(MasterCharaCard, list)
};

struct MasterMemoryCard : ResponseBase {
  // Adds nothing to the base, yet remains a type of its own, so a memory card row cannot be passed
  // where a character card row is expected.
  struct List : MasterCard {};

  Array<Shared<List>> list;
  FIELDS(MasterMemoryCard, list)
};

/// The items that compose into a card.
struct MasterFragment : ResponseBase {
  struct List {
    // The item to collect: need_num of it and need_money make the card.
    int item_id = 0;
    int card_id = 0;
    int card_type = 0;
    int need_num = 0;
    int need_money = 0;
    int sort_no = 0;
    FIELDS(List, item_id, card_id, card_type, need_num, need_money, sort_no)
  };

  Array<Shared<List>> list;
  FIELDS(MasterFragment, list)
};

}  // namespace TAVRO::Network::Response
