#pragma once

#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/timed_rows.h"

namespace TAVRO::Network::Response {

/// The player's progress over quests, chapters, modes (maps) and parts.
struct Quest : ResponseBase {
  struct List {
    struct Chapter {
      struct Mode {
        using Campaign = CampaignRow;

        struct Part {
          int id = 0;
          int is_play = 0;
          int is_clear = 0;
          int play_count = 0;  ///< Plays used of the mode's limit.
          int star = 0;
          int add_play_count = 0;  ///< Extra plays, used once the limit is reached.
          int is_item_unlock = 0;
          FIELDS(Part, id, is_play, is_clear, play_count, star, add_play_count, is_item_unlock)

          /// The two counts as they would be after `addCount` more plays.
          void CalcPlayCount(int addCount, int& playCount, int& addPlayCount) const;
          void AddPlayCount(int count);
          void ResetPlayCount();
        };

        int mode_type = 0;  ///< MapType
        Array<Shared<Campaign>> campaign;
        int last_part_id = 0;
        Array<Shared<Part>> part;
        FIELDS(Mode, mode_type, campaign, last_part_id, part)

        bool IsNullOrEmpty() const { return part.empty(); }
        void CalcAllGetStar();

        int allGetStar = 0;  ///< The stars earned on this map, filled by CalcAllGetStar.
      };

      int id = 0;
      int no = 0;
      Array<Shared<Mode>> mode;
      FIELDS(Chapter, id, no, mode)

      bool IsNullOrEmpty() const { return mode.empty(); }
      void AllModeCalcAllGetStar() const;
      void AllChapterCalcAllGetStar() const { AllModeCalcAllGetStar(); }
    };

    int id = 0;
    int hunt_boost_rate = 0;
    Array<Shared<Chapter>> chapter;
    FIELDS(List, id, hunt_boost_rate, chapter)

    bool IsNullOrEmpty() const { return chapter.empty(); }
    Shared<Chapter> GetChapterByChapterNo(int chapterNo) const {
      return FindRow(chapter, &Chapter::no, chapterNo);
    }
    void SetChapterMaxNum();
    void AllChapterCalcAllGetStar() const;

    // How many chapters have each kind of map, filled by SetChapterMaxNum.
    int chapterMaxNum_Normal = 0;
    int chapterMaxNum_Secret = 0;
  };

  int last_normal_part_id = 0;
  Array<Shared<List>> list;
  FIELDS(Quest, last_normal_part_id, list)

  bool IsNullOrEmpty() const { return list.empty(); }
  /// These two take the first quest that has such a chapter; the id is 0 when none does.
  Shared<List::Chapter> GetChapterByChapterNo(int chapterNo) const;
  int GetQuestIdFromChapterNo(int chapterNo) const;

  void SetAllQuestMaxNum() const;
  void AllQuestCalcAllGetStar() const;
  void CalcLastPlayInfo();
  void Cache();

  // Where `last_normal_part_id` lies, filled by CalcLastPlayInfo.
  int lastPlayChapterNum_Main = 0;
  int lastPlayModeType_Main = 0;
};

/// A part's progress after its plays were reset.
struct PartResult : ResponseBase {
  struct Part {
    int id = 0;
    int is_play = 0;
    int is_clear = 0;
    int play_count = 0;
    int star = 0;
    int add_play_count = 0;
    FIELDS(Part, id, is_play, is_clear, play_count, star, add_play_count)
  };

  Shared<Part> part = MakeShared<Part>();
  FIELDS(PartResult, part)
};

}  // namespace TAVRO::Network::Response
