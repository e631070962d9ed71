// A room date's script rows as the commands of the date language read them: every row that names
// a command is made into it and reads its arguments, the way the date engine makes one per row it
// reaches. The engine is bare, with the date's data and no room, so only the reading and the
// moves through the script are under test, not the showing.
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"
#include "room_date/commands/base.h"
#include "room_date/engine/main.h"

namespace {

using namespace TAVRO::RoomDate;

void Read(std::string_view input) {
  const auto script = engine::FromJson<ScriptData>(input);
  script->Init();
  const engine::Ref<Main> date = engine::New<Main>();
  date->script = script;
  date->roomDateData = engine::MakeShared<RoomDateData>();
  for (int index = 0; index < script->CommandCount(); ++index) {
    const Command row = *script->Get(index);
    const engine::Ref<Commands::Base> command = CommandList::CreateInstance(row.commandName);
    if (!command) continue;
    script->Progress = index;
    command->Init(date);
    // A row that cannot be read ends only itself, as it does in a date.
    try {
      command->SetCommand(row);
    } catch (const std::exception&) {
    }
    engine::Destroy(command);
  }
  engine::Destroy(date);
}

}  // namespace

FUZZ_TARGET("date_commands", Read)
