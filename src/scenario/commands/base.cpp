#include "scenario/commands/base.h"

#include "scenario/script/script_args.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"

namespace TAVRO::Adv {
namespace Commands {

void Base::Init(Ref<Main> runner) {
  main = std::move(runner);
  if (main->PlaySetting) {
    characterManager = main->PlaySetting->charaManager;
    menu = main->PlaySetting->menuManager;
  }
  chapterData = main->ChapterData;
}

Step Base::Exec() { co_return; }

Step Base::ExecForChatLog(Shared<Data::ChatData::Data> /*chatData*/) { co_return; }

const std::string* Base::NextArg(const Command& cmd) {
  if (argIndex >= Command::ArgNum) return nullptr;
  return &cmd.args[argIndex++];
}

std::string Base::ArgNext(const Command& cmd, std::string defaultValue) {
  const std::string* arg = NextArg(cmd);
  return arg ? *arg : defaultValue;
}

int Base::ArgNextInt(const Command& cmd, int defaultValue) {
  const std::string* arg = NextArg(cmd);
  return arg ? ParseInt(*arg).value_or(defaultValue) : defaultValue;
}

float Base::ArgNextFloat(const Command& cmd, float defaultValue) {
  const std::string* arg = NextArg(cmd);
  return arg ? ParseFloat(*arg).value_or(defaultValue) : defaultValue;
}

bool Base::ArgNextBool(const Command& cmd, bool defaultValue) {
  const std::string* arg = NextArg(cmd);
  return arg ? ParseBool(*arg).value_or(defaultValue) : defaultValue;
}

ScriptData* Base::Script() const { return main && main->script ? main->script.get() : nullptr; }

Step Base::OnHost(Step step) {
  if (!main->host) co_return;
  co_await main->host->StartCoroutine(std::move(step));
}

}  // namespace Commands

Ref<Commands::Base> CommandList::CreateInstance(std::string_view keyword) {
  for (const CommandKind* kind : Registered<CommandKind>()) {
    if (kind->keyword == keyword) return kind->create();
  }
  return nullptr;
}

}  // namespace TAVRO::Adv
