#include "scenario/script/condition.h"

#include <algorithm>

#include "scenario/script/script_args.h"

namespace TAVRO::Adv {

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
  if (std::ranges::any_of(datas, &Data::Result)) return;
  script.JumpById(jumpId);
}

int Calc::Execute(int leftArg, std::string_view text) {
  const int number = ParseInt(text).value_or(0);
  return text.starts_with('+') || text.starts_with('-') ? leftArg + number : number;
}

}  // namespace TAVRO::Adv
