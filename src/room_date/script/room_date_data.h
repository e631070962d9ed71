// What a date keeps while it plays: parameters to branch on, and enough of the stage to rebuild
// the room after the script has moved to the room's other scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "data/scenario/parameter.h"

namespace TAVRO::RoomDate::Data {

using Parameter = Adv::Data::Parameter;

struct Character {
  struct Data {
    /// The script's id of the character: the first argument of its commands ("1", "C2").
    std::string id;
    int charaNo = 0;
    int displayPos = 0;
    /// The background of the character's booth in a video call.
    std::string bgId;
    bool isIn = false;
    int faicalId = 0;
    std::string motionName;
    bool isFirstMotionEnd = false;
  };

  /// Null for an id no row has named. Records keep their addresses: commands hold them.
  Shared<Data> Get(const std::string& id) const;
  Shared<Data> GetOrCreate(const std::string& id);

  std::vector<Shared<Data>> All;
};

struct Sound {
  std::string currentBgm;
  bool bBgmLoop = true;
  /// Effects started looping, and false for those stopped since.
  std::map<std::string, bool> loopSes;
};

struct Prob {
  struct Data {
    std::string id;
    int displayPos = 0;
    std::string motion;
  };

  /// A prop placed before keeps its place.
  void Set(const std::string& id, int pos);
  void SetMotion(const std::string& id, const std::string& motion);
  void Remove(const std::string& id);

  std::vector<Data> Datas;
};

}  // namespace TAVRO::RoomDate::Data

namespace TAVRO::RoomDate {

struct RoomDateData {
  Data::Parameter parameterData;
  Data::Character character;
  Data::Sound sound;
  Data::Prob prob;
};

}  // namespace TAVRO::RoomDate
