// A story script's rows as the commands of the language read them: every row that names a command
// is made into it and reads its arguments, the way the player makes one per row it reaches. The
// play is bare, with a chapter's data and no stage, so only the reading and the moves through
// the script are under test, not the showing.
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"
#include "scenario/commands/base.h"
#include "scenario/script_runner.h"

namespace {

using namespace TAVRO::Adv;

void Read(std::string_view input) {
  const auto script = engine::FromJson<ScriptData>(input);
  script->Init();
  const engine::Ref<Main> play = engine::New<Main>();
  play->script = script;
  play->ChapterData = engine::MakeShared<Data::Chapter>();
  for (int index = 0; index < script->CommandCount(); ++index) {
    const Command row = *script->Get(index);
    const engine::Ref<Commands::Base> command = CommandList::CreateInstance(row.commandName);
    if (!command) continue;
    script->Progress = index;
    command->Init(play);
    // A row that cannot be read ends only itself, as it does in a play.
    try {
      command->SetCommand(row);
    } catch (const std::exception&) {
    }
    engine::Destroy(command);
  }
  engine::Destroy(play);
}

}  // namespace

FUZZ_TARGET("story_commands", Read)
