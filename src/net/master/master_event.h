/*
 * Describes the game's events and builds the names of their pictures. The names are put together
 * from code and, for pictures that differ by language, the ending from LaungaugeCode. The methods
 * only join strings and don't check that such a picture exists. Rows keep their start and end as
 * text, with date properties declared on top.
 */
#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

struct MasterEvent : ResponseBase {
  struct List {
    int id = 0;
    // Part of each picture name built below, so changing it for an event points all of them at
    // other pictures.
    std::string code;
    int type = 0;  ///< EventType
    int character_id = 0;
    int is_launcher = 0;
    int effect_type = 0;
    std::string texture;
    std::string text_period_color;
    int animation_type = 0;
    std::string title;
    std::string long_title;
    std::string icon;
    std::string start;
    std::string end;
    FIELDS(List, id, code, type, character_id, is_launcher, effect_type, texture, text_period_color,
           animation_type, title, long_title, icon, start, end)

    DATE_PROPERTY(Start, start)
    DATE_PROPERTY(End, end)

    /// The ending of a picture name in the player's language.
    static std::string LaungaugeCode();
    std::string EventBanner_BG_Path() const {
      return "Banner_EventTop_BG_" + code + LaungaugeCode();
    }
    std::string EventBanner_BG_Reproduce_Path() const {
      // The language ending comes last, after "_Reproduce"; the picture files have to be named in
      // that order.
      return "Banner_EventTop_BG_" + code + "_Reproduce" + LaungaugeCode();
    }
    std::string EventBanner_Main_Path() const {
      return "Banner_EventTop_" + code + LaungaugeCode();
    }
    std::string EventBanner_Main_Reproduce_Path() const {
      return "Banner_EventTop_" + code + "_Reproduce" + LaungaugeCode();
    }
    std::string EventBanner_Logo_Path() const {
      return "Banner_EventTop_Logo_" + code + LaungaugeCode();
    }
    // This name and the two TitleBase names take no language ending, so one picture serves all
    // languages.
    std::string EventTop_Header_Path() const { return "EventTop_Header_" + code; }
    std::string EventTop_TitleBase01_Path() const { return "EventTop_TitleBase01_" + code; }
    std::string EventTop_TitleBase02_Path() const { return "EventTop_TitleBase02_" + code; }
    // Of the anniversary pieces, the background alone gets a language ending.
    std::string Anniversary_BG_Path() const { return AnniversaryPath("BG") + LaungaugeCode(); }
    std::string Anniversary_StarA_Path() const { return AnniversaryPath("Star_A"); }
    std::string Anniversary_StarB_Path() const { return AnniversaryPath("Star_B"); }
    std::string Anniversary_FlagL_Path() const { return AnniversaryPath("Flag_L"); }
    std::string Anniversary_FlagR_Path() const { return AnniversaryPath("Flag_R"); }

   private:
    // The code appears twice, as the folder and at the end of the name: code "ev01" with piece
    // "Flag_L" gives "EventBanner/ev01/Anniversary_Flag_L_ev01".
    std::string AnniversaryPath(const std::string& piece) const {
      return "EventBanner/" + code + "/Anniversary_" + piece + "_" + code;
    }
  };

  Array<Shared<List>> list;
  FIELDS(MasterEvent, list)
};

}  // namespace TAVRO::Network::Response
