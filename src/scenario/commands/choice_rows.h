// The rows of a choice block that every script language reads alike, over the language's
// command base `Row` (see flow_rows.h).
#pragma once

#include <string>

#include "scenario/script/script_data.h"

namespace TAVRO::Adv::ChoiceRows {

/// A condition on the choice that follows: its name, a number and whether an advertisement
/// unlocks it.
template <class Row>
class SelCondition : public Row {
 public:
  void SetCommand(const Command& cmd) override {
    name = this->ArgNext(cmd);
    num = this->ArgNextInt(cmd, 0);
    bAd = this->ArgNextBool(cmd, false);
    if (this->main->SelectManager) this->main->SelectManager->AddSelectCondition(name, num, bAd);
  }
  Step Exec() override { co_return; }

 private:
  std::string name;
  int num = 0;
  bool bAd = false;
};

/// A block that needs every answer goes back to its start, the first row of its number, until
/// all were taken.
template <class Row>
class EndSel : public Row {
 public:
  void SetCommand(const Command& cmd) override {
    ScriptData* script = this->Script();
    if (!script || !this->main->SelectManager || this->main->SelectManager->IsAllSelected()) return;
    script->JumpByChoiceNumber(cmd.choiceNumber);
    --script->Progress;
  }
  Step Exec() override { co_return; }
};

}  // namespace TAVRO::Adv::ChoiceRows
