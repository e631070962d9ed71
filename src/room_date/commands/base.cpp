/*
 * Holds what the date commands share: `Init` copies the engine's data, character manager and menu
 * into the command, and `CommandList` turns a keyword into a new command. Without a `PlaySetting`
 * the manager and menu stay null, so commands test them before use.
 */
#include "room_date/commands/base.h"

#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"

namespace TAVRO::RoomDate {
namespace Commands {

void Base::Init(Ref<Main> engine) {
  main = std::move(engine);
  if (!main) return;
  roomDateData = main->roomDateData;
  if (main->PlaySetting) {
    characterManager = main->PlaySetting->charaManager;
    menu = main->PlaySetting->menuManager;
  }
}

Step Base::Exec() { co_return; }

ScriptData* Base::Script() const { return main && main->script ? main->script.get() : nullptr; }

// Polls once a frame until the host's coroutine ends; a step already over on return costs no
// frame.
Step Base::OnHost(Step step) {
  const Coroutine running = RoomDateCoroutineManager::Run(std::move(step));
  while (running.IsRunning()) co_await NextFrame();
}

}  // namespace Commands

Ref<Commands::Base> CommandList::CreateInstance(std::string_view name) {
  for (const CommandKind* kind : Registered<CommandKind>()) {
    if (kind->keyword == name) return kind->create();
  }
  return nullptr;
}

}  // namespace TAVRO::RoomDate
