/*
 * Holds two linked tables, suggestions and periods, where a suggestion names its period by
 * `timing_id`; Cache hands both to MasterSuggestionDataManager, which answers the lookups.
 */
#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The meetings of the touch scene, and the periods they belong to.
struct MasterSuggestion : ResponseBase {
  struct List {
    int suggestion_id = 0;
    int character_id = 0;
    int suggestion_code = 0;
    int scene_type = 0;  ///< SuggestionSceneType
    int timing_id = 0;
    int situation_type = 0;
    FIELDS(List, suggestion_id, character_id, suggestion_code, scene_type, timing_id,
           situation_type)
  };

  // Several suggestions share one period by carrying the same `timing_id`.
  struct Timing {
    int timing_id = 0;
    // Both ends are held as text, and the DATE_PROPERTY lines below build on these strings.
    std::string start;
    std::string end;
    FIELDS(Timing, timing_id, start, end)

    DATE_PROPERTY(Start, start)
    DATE_PROPERTY(End, end)
  };

  Array<Shared<List>> list;
  Array<Shared<Timing>> timing;
  FIELDS(MasterSuggestion, list, timing)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
