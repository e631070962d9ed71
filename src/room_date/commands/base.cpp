#include "room_date/commands/base.h"

#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"
#include "scenario/script/script_args.h"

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

const std::string* Base::NextArg(const Command& cmd) {
  if (argIndex >= Command::ArgNum) return nullptr;
  return &cmd.args[argIndex++];
}

std::string Base::ArgNext(const Command& cmd, std::string strDefault) {
  const std::string* arg = NextArg(cmd);
  return arg ? *arg : strDefault;
}

int Base::ArgNextInt(const Command& cmd, int def) {
  const std::string* arg = NextArg(cmd);
  return arg ? Adv::ParseInt(*arg).value_or(def) : def;
}

float Base::ArgNextFloat(const Command& cmd, float def) {
  const std::string* arg = NextArg(cmd);
  return arg ? Adv::ParseFloat(*arg).value_or(def) : def;
}

bool Base::ArgNextBool(const Command& cmd, bool bDefault) {
  const std::string* arg = NextArg(cmd);
  return arg ? Adv::ParseBool(*arg).value_or(bDefault) : bDefault;
}

ScriptData* Base::Script() const { return main && main->script ? main->script.get() : nullptr; }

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
