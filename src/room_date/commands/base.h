#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/registry.h"
#include "room_date/script/room_date_data.h"
#include "room_date/script/script_data.h"
#include "scenario/script/arg_reader.h"

namespace TAVRO::RoomDate {

class Main;
class MenuManager;
class CharacterManager;

namespace Commands {

/// What every date command is made of. The engine makes one per row it reaches, then calls
/// `Init`, `SetCommand` (which reads the row and may move the script) and awaits `Exec`.
class Base : public Object, public Adv::ArgReader {
 public:
  virtual void Init(Ref<Main> engine);
  virtual void SetCommand(const Command& cmd) = 0;
  virtual Step Exec();

 protected:
  ScriptData* Script() const;
  /// The date's parameters and characters; null outside a play.
  Data::Parameter* Parameters() const {
    return roomDateData ? &roomDateData->parameterData : nullptr;
  }
  Data::Character* ScriptCharacters() const {
    return roomDateData ? &roomDateData->character : nullptr;
  }
  /// Runs a step on the room's step host and waits for it.
  Step OnHost(Step step);

  Ref<Main> main;
  Shared<RoomDateData> roomDateData;
  Ref<RoomDate::CharacterManager> characterManager;
  Ref<MenuManager> menu;
};

/// The player's own line in a call: the answer just chosen, typed in the player's name. The
/// caller gives it its engine with `Init` and awaits `Exec`.
Ref<Base> MakePlayerLine(std::string choice);

}  // namespace Commands

/// One keyword of the date language. ROOM_DATE_COMMAND("text", Commands::Text) adds one.
struct CommandKind {
  std::string_view keyword;
  Ref<Commands::Base> (*create)();
};

#define ROOM_DATE_COMMAND(keyword, Class)           \
  REGISTER(::TAVRO::RoomDate::CommandKind, keyword, \
           []() -> Ref<::TAVRO::RoomDate::Commands::Base> { return New<Class>(); })

class CommandList {
 public:
  /// Null for a keyword the language lacks; keywords are compared exactly.
  static Ref<Commands::Base> CreateInstance(std::string_view name);
};

}  // namespace TAVRO::RoomDate
