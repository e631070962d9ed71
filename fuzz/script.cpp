// A stored story script, and the searches and jumps the player makes through its rows.
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"
#include "scenario/script/script_data.h"

namespace {

void Read(std::string_view input) {
  const auto script = engine::FromJson<TAVRO::Adv::ScriptData>(input);
  script->Init();
  const int count = script->CommandCount();
  for (int index = 0; index < count; ++index) {
    TAVRO::Adv::Command* command = script->Get(index);
    script->Search(index, command->commandName, 1);
    script->Search(index, command->commandName, -1);
    script->Progress = index;
    script->IsSameChara(command->commandName, command->Arg(0));
    script->JumpById(command->id);
    script->JumpByChoiceNumber(command->choiceNumber);
    script->Progress = index;
    script->JumpByLabel(command->Arg(0), "label", 0);
  }
}

}  // namespace

FUZZ_TARGET("script", Read)
