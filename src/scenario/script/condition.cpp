/*
 * Decides whether the rows below an `if` group run: ReadRow collects one test per row, and the row
 * that closes the group jumps the script away unless a test held. The tests live in one reused
 * list, so a group has to begin with a row read as `startsGroup`, which empties it. Calc stands
 * apart and works out a changed value from its text.
 */
#include "scenario/script/condition.h"

#include <algorithm>

#include "scenario/script/script_args.h"

namespace TAVRO::Adv {
namespace {

bool IsIfOr(const Command* cmd) { return cmd && cmd->commandName == "if_or"; }
bool IsIfRow(const Command* cmd) {
  return cmd && (cmd->commandName == "if" || cmd->commandName == "if_or");
}

}  // namespace

bool Condition::Data::Result() const {
  switch (cond) {
    case IfCondition::None:
      return currentNum != 0;
    case IfCondition::Equal:
      return currentNum == num;
    case IfCondition::Greater:
      return currentNum > num;
    case IfCondition::Less:
      return currentNum < num;
    case IfCondition::GEQ:
      return currentNum >= num;
    case IfCondition::LEQ:
      return currentNum <= num;
  }
  return false;
}

void Condition::Init(int jump) {
  datas.clear();
  jumpId = jump;
}

void Condition::Add(int currentNum, IfCondition cond, int num) {
  datas.push_back({currentNum, cond, num});
}

void Condition::Execute(ScriptData& script) const {
  // With no test added nothing holds, so the jump is taken.
  if (std::ranges::any_of(datas, &Data::Result)) return;
  script.JumpById(jumpId);
}

void Condition::ReadRow(ScriptData& script, int rowJumpId, bool startsGroup, int currentNum,
                        int cond, int num) {
  if (startsGroup) Init(rowJumpId);
  Add(currentNum, ConditionOf(cond), num);
  const Command* next = script.NextCommand();
  // With `if_or` below, the group is still open and its way undecided; on the script's last row no
  // jump is made either.
  if (!next || IsIfOr(next)) return;
  if (startsGroup || IsIfRow(script.PrevCommand())) Execute(script);
}

std::string Condition::ParameterCode(std::string_view name) {
  return name.empty() ? "" : std::string(name.substr(1));
}

IfCondition Condition::ConditionOf(int value) { return static_cast<IfCondition>(value); }

int Calc::Execute(int leftArg, std::string_view text) {
  // After a "+" comes a number of its own, which may carry its sign: "+-3" subtracts 3.
  if (text.starts_with('+')) return leftArg + ParseInt(text.substr(1)).value_or(0);
  // The minus is parsed with the number, so the number is added: 10 with "-3" gives 7, with "3"
  // gives 3.
  const int number = ParseInt(text).value_or(0);
  return text.starts_with('-') ? leftArg + number : number;
}

}  // namespace TAVRO::Adv
