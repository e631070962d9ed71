/*
 * Declares the replies that carry one meeting of the touch scene, from its start through its lines
 * and saved progress to its rewards. The start and the saved progress declare a Cache() of their
 * own; the lines and the result are plain data, read from the reply itself. Each struct repeats
 * its members in FIELDS, so a new member has to be added in both places.
 */
#pragma once

#include "net/records/card_result.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// A suggestion is one meeting with a character in the touch scene. This one is due to start.
struct StartSuggestion : ResponseBase {
  int id = 0;
  FIELDS(StartSuggestion, id)

  void Cache() const;
};

/// What the character says and does.
struct Suggestion : ResponseBase {
  struct Word {
    struct Text {
      int no = 0;
      std::string message;
      FIELDS(Text, no, message)
    };

    int id = 0;
    int facial = 0;
    int action = 0;
    std::string motion;
    Array<Shared<Text>> text;
    FIELDS(Word, id, facial, action, motion, text)
  };

  Array<Shared<Word>> word;
  FIELDS(Suggestion, word)
};

/// The suggestion in progress.
struct SuggestionSave : ResponseBase {
  int id = 0;
  int reaction_count = 0;
  int lp = 0;
  std::string motion;
  int suggestion_status = 0;
  FIELDS(SuggestionSave, id, reaction_count, lp, motion, suggestion_status)

  void Cache() const;
};

struct SuggestionResult : ResponseBase {
  struct FinishResult {
    std::string word_code;
    FIELDS(FinishResult, word_code)
  };

  struct RewardItem {
    int reward_item_id = 0;
    int reward_count = 0;
    std::string word_code;
    FIELDS(RewardItem, reward_item_id, reward_count, word_code)
  };

  struct LastPresent {
    int rewaid_item_id = 0;
    int reward_count = 0;
    Shared<CardResult> card_result;
    std::string word_code;
    FIELDS(LastPresent, rewaid_item_id, reward_count, card_result, word_code)
  };

  // The three parts are built up front, so a newly constructed result holds them with zero ids and
  // empty codes. The card_result inside last_present gets no such default and can be null.
  Shared<FinishResult> finish_result = MakeShared<FinishResult>();
  Shared<RewardItem> reward_item = MakeShared<RewardItem>();
  Shared<LastPresent> last_present = MakeShared<LastPresent>();
  FIELDS(SuggestionResult, finish_result, reward_item, last_present)
};

}  // namespace TAVRO::Network::Response
