// The rows that branch, jump, set parameters, wait, play sub-scripts and grant bond points: the
// same in every script language. Each is written once over the language's command base `Row`,
// which gives `main` (its runner), `Script()`, `Parameters()`, `ScriptCharacters()`, `OnHost` and
// the argument readers; a language registers the ones it speaks.
#pragma once

#include <string>

#include "data/characters/character_manager.h"
#include "scenario/script/condition.h"
#include "scenario/script/script_args.h"
#include "scenario/stage/bond_popup.h"

namespace TAVRO::Adv::FlowRows {

/// A test of a parameter against a number. An "if" starts a chain and each "if_or" after it adds
/// a test; the last row of the chain decides, the tests joined by or.
template <class Row>
class ConditionRow : public Row {
 protected:
  void Read(const Command& cmd, bool startsChain) {
    const std::string code = Condition::ParameterCode(this->ArgNext(cmd));
    const int cond = this->ArgNextInt(cmd, 0);
    const int num = this->ArgNextInt(cmd, 0);
    ScriptData* script = this->Script();
    const auto* parameters = this->Parameters();
    if (!script || !parameters) return;
    this->main->Condition->ReadRow(*script, cmd.jumpId, startsChain, parameters->Get(code), cond,
                                   num);
  }
};

template <class Row>
class If : public ConditionRow<Row> {
 public:
  void SetCommand(const Command& cmd) override { this->Read(cmd, true); }
};

template <class Row>
class IfOr : public ConditionRow<Row> {
 public:
  void SetCommand(const Command& cmd) override { this->Read(cmd, false); }
};

/// Reached in order, the branch before it has ended: on to its "endif".
template <class Row>
class Else : public Row {
 public:
  void SetCommand(const Command& cmd) override {
    if (ScriptData* script = this->Script()) script->JumpById(cmd.jumpId);
  }
};

/// A row that only marks a place in the script, or a reserved keyword that is stepped over.
template <class Row>
class Marker : public Row {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
};

template <class Row>
class Jump : public Row {
 public:
  void SetCommand(const Command& cmd) override {
    const std::string label = this->ArgNext(cmd);
    if (ScriptData* script = this->Script()) script->JumpByLabel(label, "label", 0);
  }
};

/// A value that is not an integer leaves the parameter as it was.
template <class Row>
class SetParameter : public Row {
 public:
  void SetCommand(const Command& cmd) override {
    const std::string code = Condition::ParameterCode(this->ArgNext(cmd));
    const std::string value = this->ArgNext(cmd);
    auto* parameters = this->Parameters();
    if (!this->main->PlaySetting || !parameters) return;
    if (const auto number = ParseInt(value)) parameters->Set(code, *number, 0);
  }
};

template <class Row>
class ExecScript : public Row {
 public:
  void SetCommand(const Command& cmd) override { scenarioCode = this->ArgNext(cmd); }
  Step Exec() override { co_await this->OnHost(this->main->PlaySubscript(scenarioCode)); }

 private:
  std::string scenarioCode;
};

template <class Row>
class Wait : public Row {
 public:
  void SetCommand(const Command& cmd) override { sec = this->ArgNextFloat(cmd, 0); }
  Step Exec() override { co_await this->OnHost(this->main->WaitForSeconds(sec)); }

 private:
  float sec = 0;
};

/// Grants the bond points of one check point, once. The character is a script id ("C1") or a
/// roster number; `kShowLoading` covers the screen while the claim is made, and `kDisplay` says
/// how the gain is shown.
template <class Row, bool kShowLoading, BondPopup::Display kDisplay = BondPopup::Display::Popup>
class SetCharaBond : public Row {
 public:
  static constexpr int kCheckPointSlot = 5;

  void SetCommand(const Command& cmd) override {
    const std::string strCharaId = this->ArgNext(cmd);
    const std::string num = this->ArgNext(cmd);
    checkPoint = cmd.Arg(kCheckPointSlot);
    if (!ParseInt(num)) return;
    int charaNo = 0;
    if (strCharaId.starts_with('C')) {
      const auto* characters = this->ScriptCharacters();
      const auto record = characters ? characters->Get(strCharaId) : nullptr;
      if (!record) return;
      charaNo = record->charaNo;
    } else if (const auto parsed = ParseInt(strCharaId)) {
      charaNo = *parsed;
    } else {
      return;
    }
    charaData = TAVRO::Data::CharacterManager::GetByNo(charaNo);
  }

  Step Exec() override {
    co_await BondPopup::Grant(this->main->scenarioCode, checkPoint, charaData, kShowLoading,
                              kDisplay);
  }

 private:
  std::string checkPoint;
  Shared<TAVRO::Data::CharaData> charaData;
};

}  // namespace TAVRO::Adv::FlowRows
