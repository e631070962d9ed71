// A story script's rows as the commands of the language read them, in a play that holds a
// chapter's data and no stage.
#include "fuzz/fuzz_input.h"
#include "fuzz/script_commands.h"
#include "scenario/commands/base.h"
#include "scenario/script_runner.h"

namespace {

using namespace TAVRO::Adv;

void Read(std::string_view input) {
  fuzz::ReadCommands<ScriptData, Main, CommandList>(input, [](const engine::Ref<Main>& play) {
    play->ChapterData = engine::MakeShared<Data::Chapter>();
  });
}

}  // namespace

FUZZ_TARGET("story_commands", Read)
