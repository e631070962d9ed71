#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "data/scenario/chat_data.h"
#include "engine/base/registry.h"
#include "scenario/data/chapter.h"
#include "scenario/script/arg_reader.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

class Main;
class MenuManager;
class CharacterManager;

namespace Commands {

/// What every script command is made of. The runner makes one per row it reaches, then calls
/// `Init`, `SetCommand` (which reads the row and may move the script) and awaits `Exec`.
class Base : public Object, public ArgReader {
 public:
  Base() : ArgReader(true) {}
  void Init(Ref<Main> runner);
  virtual void SetCommand(const Command& cmd) = 0;
  virtual Step Exec() = 0;
  /// Replays the command into a saved chat log; most commands write nothing.
  virtual Step ExecForChatLog(Shared<Data::ChatData::Data> chatData);

 protected:
  ScriptData* Script() const;
  /// The play's parameters and characters; null outside a play.
  Data::Parameter* Parameters() const { return chapterData ? &chapterData->parameter : nullptr; }
  Data::Character* ScriptCharacters() const {
    return chapterData ? &chapterData->character : nullptr;
  }
  /// Starts a step on the play's step host and waits for it, so that it outlives this command.
  Step OnHost(Step step);
  /// The script checks belong to the converter, which has made them before a script ships; the
  /// game checks nothing here.
  static void Assert(bool /*cond*/, std::string_view /*keyword*/, int /*id*/,
                     std::string_view /*text*/) {}

  Ref<Main> main;
  Ref<Adv::CharacterManager> characterManager;
  Shared<Data::Chapter> chapterData;
  Ref<MenuManager> menu;
};

}  // namespace Commands

/// One keyword of the script language. ADV_COMMAND("play_bgm", PlayBgm) adds one.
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
