// What the two script languages' command fuzzers share: every row of a script that names a
// command is made into it and reads its arguments, the way an engine makes one per row it
// reaches. The engine is bare, with only the data the caller gives it, so only the reading and
// the moves through the script are under test, not the showing.
#pragma once

#include <exception>
#include <string_view>

#include "engine/object/object.h"
#include "engine/reflect/json.h"

namespace fuzz {

/// `Script` is the language's script record, `Engine` its engine and `CommandList` its table of
/// commands by name; `prepare` gives the bare engine the data its commands read.
template <class Script, class Engine, class CommandList, class Prepare>
void ReadCommands(std::string_view input, Prepare prepare) {
  const auto script = engine::FromJson<Script>(input);
  script->Init();
  const engine::Ref<Engine> host = engine::New<Engine>();
  host->script = script;
  prepare(host);
  for (int index = 0; index < script->CommandCount(); ++index) {
    const auto row = *script->Get(index);
    const auto command = CommandList::CreateInstance(row.commandName);
    if (!command) continue;
    script->Progress = index;
    command->Init(host);
    // A row that cannot be read ends only itself, as it does when the script plays.
    try {
      command->SetCommand(row);
    } catch (const std::exception&) {
    }
    engine::Destroy(command);
  }
  engine::Destroy(host);
}

}  // namespace fuzz
