#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "data/scenario/chat_data.h"
#include "engine/base/registry.h"
#include "scenario/data/chapter.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

class Main;
class MenuManager;
class CharacterManager;

namespace Commands {

/// What every script command is made of. The runner makes one per row it reaches, then calls
/// `Init`, `SetCommand` (which reads the row and may move the script) and awaits `Exec`.
class Base : public Object {
 public:
  void Init(Ref<Main> runner);
  virtual void SetCommand(const Command& cmd) = 0;
  virtual Step Exec();
  /// Replays the command into a saved chat log; most commands write nothing.
  virtual Step ExecForChatLog(Shared<Data::ChatData::Data> chatData);

 protected:
  // Each reads the next of the row's arguments; after the seventh they give the default.
  std::string ArgNext(const Command& cmd, std::string defaultValue = "");
  int ArgNextInt(const Command& cmd, int defaultValue = 0);
  float ArgNextFloat(const Command& cmd, float defaultValue = 0);
  bool ArgNextBool(const Command& cmd, bool defaultValue = false);

  ScriptData* Script() const;
  /// Starts a step on the play's step host and waits for it, so that it outlives this command.
  Step OnHost(Step step);

  Ref<Main> main;
  int argIndex = 0;
  Ref<Adv::CharacterManager> characterManager;
  Shared<Data::Chapter> chapterData;
  Ref<MenuManager> menu;

 private:
  const std::string* NextArg(const Command& cmd);
};

}  // namespace Commands

/// One keyword of the script language. ADV_COMMAND("text", Commands::Text) adds one.
struct CommandKind {
  std::string_view keyword;
  Ref<Commands::Base> (*create)();
};

#define ADV_COMMAND(keyword, Class) \
  REGISTER(::TAVRO::Adv::CommandKind, keyword, []() -> Ref<Commands::Base> { return New<Class>(); })

class CommandList {
 public:
  /// Null for a keyword that the language lacks; keywords are compared exactly.
  static Ref<Commands::Base> CreateInstance(std::string_view keyword);
};

}  // namespace TAVRO::Adv
