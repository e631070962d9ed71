/*
 * Declares the calls that play a scenario and those made around it. A scenario is started or
 * resumed, choices, bond points and purchases are sent while it runs, and it closes with a break,
 * which keeps the place, or an end. The replies to these steps carry the scenario save, so the
 * client's copy can follow along. Skipping chats and opening a card story stand apart from that
 * sequence.
 */
#pragma once

#include "net/records/character.h"
#include "net/records/chat.h"
#include "net/records/item.h"
#include "net/records/scenario.h"
#include "net/records/target_access.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct ScenarioStart : Request<ScenarioStart> {
  struct Scenario {
    int scenario_id = 0;
    FIELDS(Scenario, scenario_id)
  };
  struct PostData : PostBase {
    int scenario_id = 0;             // Unused: the scenario is listed in `scenario`.
    // The order carries meaning: scenario 12 reached through chat 8 is posted as 12, then 8, and a
    // scenario with no chat before it as 12 alone.
    std::vector<Scenario> scenario;  // The one to play, then the chat played before it, if any.
    FIELDS(PostData, scenario_id, scenario)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Scenario> scenario;
    Shared<Response::ScenarioSave> scenario_save;
    Shared<Response::Parameter> parameter;
    Shared<Response::Item> item;
    Shared<Response::Character> character;
    RECORDS(scenario, scenario_save, parameter, item, character)
  };
  OPERATION("scenario/start")
};

// Posts the id as a plain field, where ScenarioStart uses a list, but gets the same reply type, so
// one handler can take the result of both.
struct ScenarioResume : Request<ScenarioResume> {
  struct PostData : PostBase {
    int scenario_id = 0;
    FIELDS(PostData, scenario_id)
  };
  using ResponseData = ScenarioStart::ResponseData;
  OPERATION("scenario/resume")
};

/// Saves the place in a scenario that is left unfinished.
struct ScenarioBreak : Request<ScenarioBreak> {
  // Key and value are both strings, so a number has to be turned into text before it is stored.
  // ScenarioEnd uses the same type.
  struct ScenarioValue {
    std::string key;
    std::string value;
    FIELDS(ScenarioValue, key, value)
  };
  struct PostData : PostBase {
    int scenario_id = 0;
    std::vector<ScenarioValue> scenario_value;
    // Goes out with last_message and the scenario values; together they describe the place being
    // saved.
    int progress = 0;
    std::string last_message;
    FIELDS(PostData, scenario_id, scenario_value, progress, last_message)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::ScenarioSave> scenario_save;
    Shared<Response::Parameter> parameter;
    RECORDS(scenario_save, parameter)
  };
  OPERATION("scenario/break")
};

// Has its own body, a superset of the one in ScenarioBreak: it adds the parameters, the choices
// and two flags. A field added to the break body therefore has to be added here by hand, while the
// reply is shared by alias.
struct ScenarioEnd : Request<ScenarioEnd> {
  using ScenarioValue = ScenarioBreak::ScenarioValue;
  // Hides nothing in the replies, which name Response::Parameter in full; inside this struct the
  // plain name means the posted pair.
  struct Parameter {
    int parameter_id = 0;
    int value = 0;
    FIELDS(Parameter, parameter_id, value)
  };
  struct Select {
    int select_id = 0;
    FIELDS(Select, select_id)
  };
  struct PostData : PostBase {
    int scenario_id = 0;
    std::vector<ScenarioValue> scenario_value;
    std::vector<Parameter> parameter;
    // Lists the choices of the finished scenario by id, whereas ScenarioSelect sends a single
    // choice as it is made.
    std::vector<Select> select;
    int progress = 0;
    std::string last_message;
    int is_skip = 0;
    int is_memory = 0;  // 1 when replayed from the chat history.
    FIELDS(PostData, scenario_id, scenario_value, parameter, select, progress, last_message,
           is_skip, is_memory)
  };
  using ResponseData = ScenarioBreak::ResponseData;
  OPERATION("scenario/end")
};

/// Records a choice, and pays for it if it has a price.
struct ScenarioSelect : Request<ScenarioSelect> {
  struct PostData : PostBase {
    int select_id = 0;
    FIELDS(PostData, select_id)
  };
  // Also the reply of ScenarioBuyPhoto and ScenarioBuyMovie, since those calls too may change
  // items, the character and the save. A record added here shows up in all three.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Character> character;
    Shared<Response::ScenarioSave> scenario_save;
    RECORDS(item, character, scenario_save)
  };
  OPERATION("scenario/select")
};

/// Claims the bond points that a script command grants.
struct ScenarioLpPoint : Request<ScenarioLpPoint> {
  struct PostData : PostBase {
    // Names the grant by id; no amount is posted, so the client learns the new points from the
    // character record in the reply.
    int lp_point_id = 0;
    int character_id = 0;
    FIELDS(PostData, lp_point_id, character_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Character> character;
    Shared<Response::ScenarioSave> scenario_save;
    RECORDS(character, scenario_save)
  };
  OPERATION("scenario/lpPoint")
};

// Needs the character as well as the photo, as ScenarioBuyMovie does for a movie.
struct ScenarioBuyPhoto : Request<ScenarioBuyPhoto> {
  struct PostData : PostBase {
    int photo_id = 0;
    int character_id = 0;
    FIELDS(PostData, photo_id, character_id)
  };
  using ResponseData = ScenarioSelect::ResponseData;
  OPERATION("scenario/buyPhoto")
};

struct ScenarioBuyMovie : Request<ScenarioBuyMovie> {
  struct PostData : PostBase {
    int movie_id = 0;
    int character_id = 0;
    FIELDS(PostData, movie_id, character_id)
  };
  using ResponseData = ScenarioSelect::ResponseData;
  OPERATION("scenario/buyMovie")
};

/// Marks chats as read.
struct ScenarioSkip : Request<ScenarioSkip> {
  // Looks like the entry in ScenarioStart but is a separate type, so the two lists can't be
  // exchanged.
  struct Scenario {
    int scenario_id = 0;
    FIELDS(Scenario, scenario_id)
  };
  struct PostData : PostBase {
    // Several chats can be marked in one call, one element each.
    std::vector<Scenario> scenario;
    FIELDS(PostData, scenario)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Chat> chat;
    Shared<Response::Character> character;
    Shared<Response::Item> item;
    Shared<Response::TargetAccess> target_access;
    Shared<Response::Line> line;
    RECORDS(chat, character, item, target_access, line)
  };
  OPERATION("scenario/skip")
};

/// Unlocks a card story's scenario.
struct ScenarioOpen : Request<ScenarioOpen> {
  struct PostData : PostBase {
    int scenario_id = 0;
    FIELDS(PostData, scenario_id)
  };
  // Brings back items but no scenario record, so the unlocked state has to be taken from the
  // call's success.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    RECORDS(item)
  };
  OPERATION("scenario/open")
};

}  // namespace TAVRO::Network::Api
