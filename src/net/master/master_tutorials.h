/*
 * Holds the tutorials in three nested levels, tutorial, step and text, of which
 * GetTutorialsByTutorialType picks a whole tutorial by its `type`.
 */
#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The pages of explanation that each tutorial shows.
struct MasterTutorials : ResponseBase {
  struct List {
    struct Step {
      // A step can have several texts, and each carries its page number in the row.
      struct Text {
        int page = 0;
        std::string message;
        FIELDS(Text, page, message)
      };

      int no = 0;
      Array<Shared<Text>> text;
      FIELDS(Step, no, text)
    };

    int tutorial_id = 0;
    std::string code;
    std::string title;
    int type = 0;  ///< TutorialType
    Array<Shared<Step>> step;
    FIELDS(List, tutorial_id, code, title, type, step)
  };

  Array<Shared<List>> list;
  FIELDS(MasterTutorials, list)
};

}  // namespace TAVRO::Network::Response
