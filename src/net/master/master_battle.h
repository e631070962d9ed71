/*
 * Describes battles and their music as rows that start out zeroed or empty. A stage's
 * music_score_id matches a chart in MasterMusicScore, whose music_id in turn matches a piece in
 * MasterMusic. Of these tables, MasterBattleStage alone declares a Cache, which merges its rows
 * into BattleStageDataManager.
 */
#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The opponents and rewards of each battle.
struct MasterBattleStage : ResponseBase {
  struct List {
    // Opponents' character cards and memory cards share this shape through the MemoryIdList alias,
    // so a field added here appears in both.
    struct CharaIdList {
      struct List {
        int card_id = 0;
        int level = 0;
        int skill_level = 0;
        FIELDS(List, card_id, level, skill_level)
      };

      Array<Shared<List>> list;
      FIELDS(CharaIdList, list)
    };

    using MemoryIdList = CharaIdList;

    struct SinsList {
      struct List {
        int sin = 0;
        FIELDS(List, sin)
      };

      Array<Shared<List>> list;
      FIELDS(SinsList, list)
    };

    struct Reward {
      int type = 0;
      int no = 0;
      int item_id = 0;
      FIELDS(Reward, type, no, item_id)
    };

    int id = 0;  ///< The battle's part.
    int cost_ap = 0;
    // The nested lists start as empty objects, not null, so a freshly made row can be walked
    // without a check.
    Shared<CharaIdList> chara_id_list = MakeShared<CharaIdList>();
    Shared<MemoryIdList> memory_id_list = MakeShared<MemoryIdList>();
    int is_boss = 0;
    int boss_character_id = 0;
    int music_score_id = 0;
    Shared<SinsList> sins_list = MakeShared<SinsList>();
    int music_score_rate = 0;
    int damage_rate = 0;
    int value_lv1 = 0;
    int value_lv2 = 0;
    int value_lv3 = 0;
    int value_lv4 = 0;
    int value_lv5 = 0;
    int lv5_coef = 0;
    Array<Shared<Reward>> reward;
    FIELDS(List, id, cost_ap, chara_id_list, memory_id_list, is_boss, boss_character_id,
           music_score_id, sins_list, music_score_rate, damage_rate, value_lv1, value_lv2,
           value_lv3, value_lv4, value_lv5, lv5_coef, reward)
  };

  // Cache hands over these same shared rows, not copies, so changing one afterwards also changes
  // what BattleStageDataManager::Get returns.
  Array<Shared<List>> list;
  FIELDS(MasterBattleStage, list)

  void Cache() const;
};

/// By a card's rank in a sin, the percent of its value that counts when that sin is the team's
/// main sin, a sub sin or neither.
struct MasterBattleType : ResponseBase {
  // With a main_rate of 150, a value of 200 counts as 300 for the main sin; with an other_rate of
  // 50 it counts as 100.
  struct List {
    int id = 0;
    int sin_rank_id = 0;
    int main_rate = 0;
    int sub_rate = 0;
    int other_rate = 0;
    FIELDS(List, id, sin_rank_id, main_rate, sub_rate, other_rate)
  };

  Array<Shared<List>> list;
  FIELDS(MasterBattleType, list)
};

struct MasterMusic : ResponseBase {
  struct List {
    int music_id = 0;
    std::string music_code;
    std::string title;
    std::string introduction;
    int battle_stage_type = 0;
    FIELDS(List, music_id, music_code, title, introduction, battle_stage_type)
  };

  Array<Shared<List>> list;
  FIELDS(MasterMusic, list)
};

/// The charts of each piece of music.
struct MasterMusicScore : ResponseBase {
  // Several charts may carry one music_id, for instance one for each difficulty, so music_score_id
  // is what tells charts apart.
  struct List {
    int music_score_id = 0;
    int music_id = 0;
    std::string music_score_code;
    std::string title;
    int difficulty_type = 0;
    FIELDS(List, music_score_id, music_id, music_score_code, title, difficulty_type)
  };

  Array<Shared<List>> list;
  FIELDS(MasterMusicScore, list)
};

}  // namespace TAVRO::Network::Response
