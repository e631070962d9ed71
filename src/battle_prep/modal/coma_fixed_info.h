#pragma once

#include <string>
#include <vector>

#include "net/master/master_quest.h"

namespace TAVRO::SceneQuest::UI {

/// What the preparation dialog shows of its part: read once from the master data.
struct ComaFixedInfo {
  int stageID = 0;
  std::string stageName;
  /// The master part's type (a normal battle, a boss battle, ...); 0 without a part.
  Network::Response::MasterQuest::PartType comaType{};
  /// The stage's attributes, in the stage's order.
  std::vector<int> requireTypeList;
  int requireAP = 0;
  bool isBoss = false;
  /// The map mode's battle type; 0 without a mode.
  int battleType = 0;
};

}  // namespace TAVRO::SceneQuest::UI
