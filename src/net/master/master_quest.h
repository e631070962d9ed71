#pragma once

#include <unordered_map>

#include "engine/reflect/enum.h"
#include "net/enums/quest.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

/// Quests hold chapters, chapters hold modes (maps), and modes hold parts (the map's panels).
struct MasterQuest : ResponseBase {
  NESTED_ENUM(PartType, BATTLE_NORMAL = 1, BATTLE_BOSS = 2, SCENARIO = 3, CHAPTER_NEXT = 4,
              CHAPTER_BACK = 5, NONE = -1)
  NESTED_ENUM(MapType, NORMAL = 1, SECRET = 2)
  using PartCodes = std::unordered_map<int, std::string>;

  struct List {
    struct Chapter {
      struct Animation {
        int cloud_movement_speed_type = 0;
        int cloud_movement_direction_type = 0;
        int star_rotation_speed_type = 0;
        int star_rotation_direction_type = 0;
        int star_position_type = 0;
        FIELDS(Animation, cloud_movement_speed_type, cloud_movement_direction_type,
               star_rotation_speed_type, star_rotation_direction_type, star_position_type)
      };

      using AnimationList = AnimationLayer;

      struct Mode {
        struct Part {
          static constexpr int kNoPart = -1;

          struct Scenario {
            int id = 0;
            int no = 0;
            FIELDS(Scenario, id, no)
          };

          using UnlockItem = ItemCount;

          int id = 0;
          int code = 0;
          std::string part_code;
          int part_csv_code = 0;  ///< The part's row in the layout table.
          std::string part_name;
          int part_type = 0;
          int image_no = 0;
          float pos_x = 0;
          float pos_y = 0;
          int prev_id_1 = 0;  ///< The parts that lead into this one, or kNoPart.
          int prev_id_2 = 0;
          int prev_id_3 = 0;
          Array<Shared<Scenario>> scenario;  ///< Before the battle, then after it.
          int need_star = 0;
          Array<Shared<UnlockItem>> unlock_item;
          FIELDS(Part, id, code, part_code, part_csv_code, part_name, part_type, image_no, pos_x,
                 pos_y, prev_id_1, prev_id_2, prev_id_3, scenario, need_star, unlock_item)

          bool IsUnlockItem() const { return !unlock_item.empty(); }
          bool IsFirstPartOnMap() const {
            return prev_id_1 == kNoPart && prev_id_2 == kNoPart && prev_id_3 == kNoPart;
          }
          bool IsHaveNeedStar(int stars) const { return stars >= need_star; }
        };

        int mode_type = 0;    ///< MapType
        int limit_count = 0;  ///< Plays allowed of each part; 0 for no limit.
        int battle_type = 0;
        int battle_cut_rate = 0;
        int vip_battle_cut_rate = 0;
        std::string csv;  ///< The map's layout table.
        Array<Shared<Part>> part;
        FIELDS(Mode, canGetStar, mode_type, limit_count, battle_type, battle_cut_rate,
               vip_battle_cut_rate, csv, part)

        bool IsNullOrEmpty() const { return part.empty(); }
        Shared<Part> Get(int partID) const { return FindRow(part, &Part::id, partID); }
        /// The item, other than money, that unlocks the first part that needs items; -1 for none.
        int getUnlockItemID() const;

        /// Counted when the table is cached, for a mode with parts; one without keeps the reply's.
        int canGetStar = 0;
        Array<int>
            lastPartIDs;  ///< What leads into the panel for the next chapter, if there is one.
      };

      int no = 0;
      std::string chapter_name;
      int need_level = 0;
      Shared<Animation> animation = MakeShared<Animation>();
      Array<Shared<AnimationList>> animation_list;
      Array<Shared<Mode>> mode;
      FIELDS(Chapter, no, chapter_name, need_level, animation, animation_list, mode)

      bool IsNullOrEmpty() const { return mode.empty(); }
      Shared<Mode> Get(int mode_type) const { return FindRow(mode, &Mode::mode_type, mode_type); }
      Shared<Mode::Part> GetBossPart(int mode_type) const;
      bool IsExistPartData(int mode_type, int partID) const;
      /// The panel pictures that parts of this type use, each once.
      Array<int> GetComaImagesNos(PartType partType) const;
    };

    struct PartLineColor {
      int image_no = 0;
      int part_type = 0;
      std::string line_color;
      FIELDS(PartLineColor, image_no, part_type, line_color)
    };

    int quest_id = 0;
    std::string quest_code;
    int quest_type = 0;
    std::string quest_name;
    int event_id = 0;
    Array<Shared<Chapter>> chapter;
    Array<Shared<PartLineColor>> part_line_color;
    FIELDS(List, quest_id, quest_code, quest_type, quest_name, event_id, chapter, part_line_color)

    bool IsNullOrEmpty() const { return chapter.empty(); }
    Shared<Chapter> Get(int chapterNo) const { return FindRow(chapter, &Chapter::no, chapterNo); }
    Shared<Chapter::Mode::Part> GetBossPart(int chapterNo, int mode_type) const;

    void SetAllChapterCanGetStar() const;
    void CachePartCode(PartCodes& codes) const;
    void CachePartScenario();
    void CacheLastPartID() const;

    /// By part id.
    std::unordered_map<int, Array<Shared<Chapter::Mode::Part::Scenario>>> partScenarios;
  };

  Array<Shared<List>> list;
  FIELDS(MasterQuest, list)

  bool IsNullOrEmpty() const { return list.empty(); }
  Shared<List> Get(int quest_id) const { return FindRow(list, &List::quest_id, quest_id); }
  /// Fills the client's fields at every level, and makes this the current quest table.
  void Cache();

  PartCodes partCodes;  ///< By part id.
};

}  // namespace TAVRO::Network::Response
