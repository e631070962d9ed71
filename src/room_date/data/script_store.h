#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "room_date/script/script_data.h"

namespace TAVRO::RoomDate {

/// The date scripts of a scene, loaded from their bundles "roomdate/<code>" as they are first
/// asked for, and kept while the scene lives.
class ScriptStore : public Object {
 public:
  /// Null for a code whose bundle is missing or does not read.
  StepOf<Shared<ScriptData>> Load(std::string scenarioCode);

 private:
  std::map<std::string, Shared<ScriptData>> scripts;
};

}  // namespace TAVRO::RoomDate
