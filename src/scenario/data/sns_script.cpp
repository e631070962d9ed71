#include <cstdlib>

#include "data/scenario/sns.h"
#include "scenario/script/script_args.h"
#include "scenario/script/script_data.h"

// The room's members as a chat script declares them: the script's commands are the scenario's own,
// so this part of the room lives with the scenario player.
namespace TAVRO::Adv::Data {

void Sns::SetUsersFromScript(const ScriptData& script) {
  users.clear();
  for (const Command& row : script.commands) {
    if (row.commandName == "sns_start") {
      if (const auto right = ParseInt(row.Arg(1))) rightCharaId = *right;
    }
    if (row.commandName != "sns_add_user") continue;
    const int charaId = ParseInt(row.Arg(0)).value_or(0);
    SetUser(charaId, row.Arg(1), ReadSpeedOf(ParseInt(row.Arg(2)).value_or(0)));
  }
}

}  // namespace TAVRO::Adv::Data
