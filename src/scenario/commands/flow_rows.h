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
 public:
  /// The test takes its way as the row is read.
  Step Exec() override { co_return; }

 protected:
  void Read(const Command& cmd, bool startsChain) {
    name = this->ArgNext(cmd);
    cond = this->ArgNextInt(cmd, 0);
    num = this->ArgNextInt(cmd, 0);
    ScriptData* script = this->Script();
    const auto* parameters = this->Parameters();
    if (!script || !parameters) return;
    const int current = parameters->Get(Condition::ParameterCode(name));
    this->main->Condition->ReadRow(*script, jumpId, startsChain, current, cond, num);
  }

  std::string name;
  int cond = 0;
  int num = 0;
  /// The row before the false branch; an "if_or" row's own is not read.
  int jumpId = 0;
};

template <class Row>
class If : public ConditionRow<Row> {
 public:
  void SetCommand(const Command& cmd) override {
    this->jumpId = cmd.jumpId;
    this->Read(cmd, true);
  }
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
    jumpId = cmd.jumpId;
    if (ScriptData* script = this->Script()) script->JumpById(jumpId);
  }
  Step Exec() override { co_return; }

 private:
  int jumpId = 0;
};

/// A row that only marks a place in the script, or a reserved keyword that is stepped over.
template <class Row>
class Marker : public Row {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override { co_return; }
};

template <class Row>
class Jump : public Row {
 public:
  void SetCommand(const Command& cmd) override {
    label = this->ArgNext(cmd);
    if (ScriptData* script = this->Script()) script->JumpByLabel(label, "label", 0);
  }
  Step Exec() override { co_return; }

 private:
  std::string label;
};

/// A value that is not an integer leaves the parameter as it was.
template <class Row>
class SetParameter : public Row {
 public:
  void SetCommand(const Command& cmd) override {
    if (!this->main->PlaySetting) return;
    name = this->ArgNext(cmd);
    value = this->ArgNext(cmd);
    auto* parameters = this->Parameters();
    const auto number = ParseInt(value);
    if (parameters && number) parameters->Set(Condition::ParameterCode(name), *number, 0);
  }
  Step Exec() override { co_return; }

 private:
  std::string name;
  std::string value;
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
    strCharaId = this->ArgNext(cmd);
    num = this->ArgNext(cmd);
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
  std::string strCharaId;
  /// Only read to see that it is a number: the server knows the grant's points.
  std::string num;
  std::string checkPoint;
  Shared<TAVRO::Data::CharaData> charaData;
};

}  // namespace TAVRO::Adv::FlowRows
