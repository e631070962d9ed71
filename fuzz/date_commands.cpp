// A room date's script rows as the commands of the date language read them, in an engine that
// holds the date's data and no room.
#include "fuzz/fuzz_input.h"
#include "fuzz/script_commands.h"
#include "room_date/commands/base.h"
#include "room_date/engine/main.h"

namespace {

using namespace TAVRO::RoomDate;

void Read(std::string_view input) {
  fuzz::ReadCommands<ScriptData, Main, CommandList>(input, [](const engine::Ref<Main>& date) {
    date->roomDateData = engine::MakeShared<RoomDateData>();
  });
}

}  // namespace

FUZZ_TARGET("date_commands", Read)
