#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

namespace TAVRO::Adv {

/// One row of a stored script. The row at list position p has the id p + 1.
struct Command {
  /// The slots of a freshly made row; a stored row keeps as many as it was stored with.
  static constexpr int ArgNum = 7;

  int id = 0;
  std::string commandName;
  std::vector<std::string> args = std::vector<std::string>(ArgNum);
  /// The row that a flow command jumps to.
  int jumpId = 0;
  /// The choice block that the row opens or closes.
  int choiceNumber = 0;
  int choiceWordNumber = 0;
  /// Run ahead of its turn; the runner steps over it. Not stored.
  bool IsExecuted = false;
  FIELDS(Command, id, commandName, args, jumpId, choiceNumber, choiceWordNumber)

  /// The slot's text; empty past the row's last slot.
  const std::string& Arg(size_t index) const;
  std::string ToString() const;
  bool Equal(const Command& other) const;
};

/// A bundle or server picture that a script needs, from the row `commandId` on.
struct AssetData {
  NESTED_ENUM(AssetType, AssetBundle = 0, GeneralImage = 1)

  AssetType type = AssetType::AssetBundle;
  std::string name;
  int commandId = 0;
  FIELDS(AssetData, type, name, commandId)
};

/// A stored scenario script, named by its scenario code. `Progress` is the list position of the
/// row being run. Loaded once per play; the runner and the download walk share it.
class ScriptData {
 public:
  std::string name;
  std::vector<Command> commands;
  /// Ascending by `commandId`.
  std::vector<AssetData> AssetList;
  int Progress = 0;
  FIELDS(ScriptData, name, commands, AssetList)

  int CommandCount() const { return static_cast<int>(commands.size()); }
  /// Null outside the list.
  Command* Get(int index);
  Command* CurrentCommand() { return Get(Progress); }
  Command* PrevCommand() { return Get(Progress - 1); }
  Command* NextCommand() { return Get(Progress + 1); }
  void Init();
  Command* GetById(int id);
  int IndexOf(const Command* cmd) const;
  /// The first position from `startIndex` in direction `dir` whose keyword matches, or -1.
  int Search(int startIndex, std::string_view keyword, int dir) const;
  /// To the nearest row, forward first, whose keyword and `args[labelArg]` match.
  void JumpByLabel(std::string_view label, std::string_view keyword, int labelArg);
  bool JumpById(int id);
  void JumpByChoiceNumber(int choiceNumber);
  /// Whether the next speaking row, past the rows that do not speak, is `keyword` with `id` first.
  bool IsSameChara(std::string_view keyword, std::string_view id) const;
  /// Adds to `codes` the parameters that the "set_parameter" rows name, each once, in the order
  /// of their first row.
  void AddParameterCodes(std::vector<std::string>& codes) const;

  static bool IsSelectStartCommand(std::string_view keyword);
  /// These rows need the reply of the start report before they run.
  static bool IsApiWaitCommand(const Command* cmd);
  static bool IsValidStill(std::string_view name) { return !name.empty() && name != "-1"; }
};

}  // namespace TAVRO::Adv
