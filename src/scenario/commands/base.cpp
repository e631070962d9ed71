/*
 * Gives commands their access to the running play and makes a new command from its keyword. A new
 * command has no main yet, so Init must come before whatever reads it.
 */
#include "scenario/commands/base.h"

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

Step Base::ExecForChatLog(Shared<Data::ChatData::Data> /*chatData*/) { co_return; }

ScriptData* Base::Script() const { return main && main->script ? main->script.get() : nullptr; }

// With no host the step is not handed on, and the command simply goes on.
Step Base::OnHost(Step step) {
  if (!main->host) co_return;
  co_await main->host->StartCoroutine(std::move(step));
}

}  // namespace Commands

Ref<Commands::Base> CommandList::CreateInstance(std::string_view keyword) {
  for (const CommandKind* kind : Registered<CommandKind>()) {
    if (kind->keyword == keyword) return kind->create();
  }
  // The caller has to check for this null.
  return nullptr;
}

}  // namespace TAVRO::Adv
