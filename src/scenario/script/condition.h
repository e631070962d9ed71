#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/enum.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

ENUM(IfCondition, None = 0, Equal = 1, Greater = 2, Less = 3, GEQ = 4, LEQ = 5)

/// The tests of one `if` group, joined by or. One per play, reused by every group.
class Condition {
 public:
  struct Data {
    int currentNum = 0;
    IfCondition cond = IfCondition::None;
    int num = 0;
    bool Result() const;
  };

  void Init(int jumpId);
  void Add(int currentNum, IfCondition cond, int num);
  /// Jumps to `jumpId` unless one test holds.
  void Execute(ScriptData& script) const;
  /// Reads the test of an "if" row, which starts a group (`startsGroup`), or of an "if_or" row
  /// below it; the group's last row takes the way.
  void ReadRow(ScriptData& script, int rowJumpId, bool startsGroup, int currentNum, int cond,
               int num);

  /// Scripts name a parameter with one leading character that is not part of its code.
  static std::string ParameterCode(std::string_view name);
  /// A number out of range stays as it is: its test never holds.
  static IfCondition ConditionOf(int value);

 private:
  std::vector<Data> datas;
  int jumpId = 0;
};

/// "+5" adds the number after the plus, "-3" subtracts, anything else replaces; text that does not
/// parse counts as 0.
struct Calc {
  static int Execute(int leftArg, std::string_view text);
};

}  // namespace TAVRO::Adv
