// A room date's script as its bundle brings it, and the look-aheads the date makes over its rows
// before and while it plays them.
#include "engine/base/strings.h"
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"
#include "room_date/script/script_data.h"
#include "ui_common/text/message_utility.h"

namespace {

using TAVRO::Common::MessageUtility;
using TAVRO::Network::LanguageId;
using TAVRO::RoomDate::ScriptData;

constexpr int kTextArg = 3;

void Read(std::string_view input) {
  ScriptData script;
  engine::FromJsonOverwrite(input, script);
  script.Init();
  script.ProbList();
  std::vector<std::string> parameters;
  script.AddParameterCodes(parameters);
  for (int index = 0; index < script.CommandCount(); ++index) {
    const TAVRO::Adv::Command* command = script.Get(index);
    script.Progress = index;
    script.IsSameChara(command->commandName, command->Arg(0));
    ScriptData::IsApiWaitCommand(command);
    MessageUtility::SplitByLanguage(command->Arg(kTextArg), LanguageId::Japanese);
    engine::Split(command->Arg(1), '/');
  }
}

}  // namespace

FUZZ_TARGET("date_script", Read)
