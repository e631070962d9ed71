#pragma once

#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

/// A choice, movie or photo in a script, which names it by `code`.
struct PaidCheckPoint {
  int id = 0;
  std::string code;
  int cost_hc = 0;    ///< The price in paid currency.
  int reward_lp = 0;  ///< The bond points it gives.
  FIELDS(PaidCheckPoint, id, code, cost_hc, reward_lp)
};

/// The check points of one scenario that cost or give something.
struct Scenario : ResponseBase {
  using Select = PaidCheckPoint;

  struct LpPoint {
    int id = 0;
    std::string code;
    int reward_lp = 0;
    FIELDS(LpPoint, id, code, reward_lp)
  };

  using Movie = PaidCheckPoint;
  using Photo = PaidCheckPoint;

  int scenario_id = 0;
  std::string scenario_code;
  Array<Shared<Select>> select;
  Array<Shared<LpPoint>> lp_point;
  Array<Shared<Movie>> movie;
  Array<Shared<Photo>> photo;
  FIELDS(Scenario, scenario_id, scenario_code, select, lp_point, movie, photo)
};

struct SavedCheckPoint {
  int id = 0;
  std::string code;
  int is_get = 0;
  FIELDS(SavedCheckPoint, id, code, is_get)
};

/// The player's progress in each scenario.
struct ScenarioSave : ResponseBase {
  struct List {
    struct Select {
      int id = 0;
      std::string code;
      int is_paid = 0;
      int is_select = 0;
      FIELDS(Select, id, code, is_paid, is_select)
    };

    using LpPoint = SavedCheckPoint;
    using Movie = SavedCheckPoint;
    using Photo = SavedCheckPoint;

    struct ScenarioValue {
      std::string key;
      std::string value;
      FIELDS(ScenarioValue, key, value)
    };

    int id = 0;
    std::string code;
    int is_clear = 0;
    int status = 0;
    Array<Shared<Select>> select;
    Array<Shared<LpPoint>> lp_point;
    Array<Shared<Movie>> movie;
    Array<Shared<Photo>> photo;
    Array<Shared<ScenarioValue>> scenario_value;
    int progress = 0;  ///< The position of the command reached.
    FIELDS(List, id, code, is_clear, status, select, lp_point, movie, photo, scenario_value,
           progress)

    Shared<Select> GetSelect(const std::string& checkPoint) const {
      return FindRow(select, &Select::code, checkPoint);
    }
    Shared<LpPoint> GetLpPoint(const std::string& checkPoint) const {
      return FindRow(lp_point, &LpPoint::code, checkPoint);
    }
    Shared<Photo> GetPhoto(const std::string& checkPoint) const {
      return FindRow(photo, &Photo::code, checkPoint);
    }
    Shared<Movie> GetMovie(const std::string& checkPoint) const {
      return FindRow(movie, &Movie::code, checkPoint);
    }
  };

  Array<Shared<List>> list;
  FIELDS(ScenarioSave, list)

  void Cache() const;
};

/// Named numbers that scripts read.
struct Parameter : ResponseBase {
  struct List {
    int id = 0;
    std::string code;
    int value = 0;
    FIELDS(List, id, code, value)
  };

  Array<Shared<List>> list;
  FIELDS(Parameter, list)
};

}  // namespace TAVRO::Network::Response
