// Branches, jumps, parameters, bond points, sub-scripts and waits.
#include "data/characters/character_manager.h"
#include "engine/input/input.h"
#include "room_date/commands/base.h"
#include "room_date/engine/date_random.h"
#include "room_date/engine/main.h"
#include "scenario/script/script_args.h"
#include "scenario/stage/bond_popup.h"

namespace TAVRO::RoomDate::Commands {
namespace {


/// A test of a parameter against a number. An "if" starts a chain and each "if_or" after it adds
/// a test; the last row of the chain decides, the tests joined by or.
class DateConditionRow : public Base {
 protected:
  void Read(const Command& cmd, bool startsChain) {
    const std::string code = Adv::Condition::ParameterCode(ArgNext(cmd));
    const int cond = ArgNextInt(cmd, 0);
    const int num = ArgNextInt(cmd, 0);
    ScriptData* script = Script();
    if (!script || !roomDateData) return;
    main->Condition->ReadRow(*script, cmd.jumpId, startsChain,
                             roomDateData->parameterData.Get(code), cond, num);
  }
};

class If : public DateConditionRow {
 public:
  void SetCommand(const Command& cmd) override { Read(cmd, true); }
};
ROOM_DATE_COMMAND("if", If)

class IfOr : public DateConditionRow {
 public:
  void SetCommand(const Command& cmd) override { Read(cmd, false); }
};
ROOM_DATE_COMMAND("if_or", IfOr)

class Else : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    if (ScriptData* script = Script()) script->JumpById(cmd.jumpId);
  }
};
ROOM_DATE_COMMAND("else", Else)

/// A row that only marks a place in the script.
class DateMarker : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
};
class Endif : public DateMarker {};
ROOM_DATE_COMMAND("endif", Endif)
class Label : public DateMarker {};
ROOM_DATE_COMMAND("label", Label)

class Jump : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    const std::string label = ArgNext(cmd);
    if (ScriptData* script = Script()) script->JumpByLabel(label, "label", 0);
  }
};
ROOM_DATE_COMMAND("jump", Jump)

class SetParameter : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    const std::string name = ArgNext(cmd);
    const std::string value = ArgNext(cmd);
    if (!main->PlaySetting || !roomDateData) return;
    if (const auto number = Adv::ParseInt(value)) {
      roomDateData->parameterData.Set(Adv::Condition::ParameterCode(name), *number, 0);
    }
  }
};
ROOM_DATE_COMMAND("set_parameter", SetParameter)

class SetRandamParameter : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    const std::string name = ArgNext(cmd);
    const std::string value = ArgNext(cmd);
    if (!main->PlaySetting || !roomDateData) return;
    // A range of one or none, or a negative one, draws 0.
    if (const auto range = Adv::ParseInt(value)) {
      const int drawn = *range > 1 ? DateRandom::Range(0, *range) : 0;
      roomDateData->parameterData.Set(Adv::Condition::ParameterCode(name), drawn, 0);
    }
  }
};
ROOM_DATE_COMMAND("set_randam_parameter", SetRandamParameter)

/// Grants the bond points of one check point, once.
class SetCharaBond : public Base {
 public:
  static constexpr int kCheckPointSlot = 5;

  void SetCommand(const Command& cmd) override {
    const std::string strCharaId = ArgNext(cmd);
    const std::string num = ArgNext(cmd);
    checkPoint = cmd.args[kCheckPointSlot];
    if (!Adv::ParseInt(num)) return;
    int charaNo = 0;
    if (strCharaId.starts_with('C')) {
      const auto record = roomDateData ? roomDateData->character.Get(strCharaId) : nullptr;
      if (!record) return;
      charaNo = record->charaNo;
    } else if (const auto parsed = Adv::ParseInt(strCharaId)) {
      charaNo = *parsed;
    } else {
      return;
    }
    charaData = TAVRO::Data::CharacterManager::GetByNo(charaNo);
  }

  Step Exec() override {
    co_await Adv::BondPopup::Grant(main->scenarioCode, checkPoint, charaData, false);
  }

 private:
  std::string checkPoint;
  Shared<TAVRO::Data::CharaData> charaData;
};
ROOM_DATE_COMMAND("set_chara_bond", SetCharaBond)

class ExecScript : public Base {
 public:
  void SetCommand(const Command& cmd) override { scenarioCode = ArgNext(cmd); }
  Step Exec() override { co_await OnHost(main->PlaySubscript(scenarioCode)); }

 private:
  std::string scenarioCode;
};
ROOM_DATE_COMMAND("exec_script", ExecScript)

class Wait : public Base {
 public:
  void SetCommand(const Command& cmd) override { sec = ArgNextFloat(cmd, 0); }
  Step Exec() override { co_await OnHost(main->WaitForSeconds(sec)); }

 private:
  float sec = 0;
};
ROOM_DATE_COMMAND("wait", Wait)

/// Until a finger or the mouse is down, counted from the second frame: a touch held from before
/// ends it then.
class WaitTap : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override {
    const Ref<Main> engine = main;
    co_await NextFrame();
    while (engine && !engine->IsCommandAbort()) {
      const bool paused = engine->PlaySetting && engine->PlaySetting->IsPause();
      if (!paused && (Input::GetMouseButton() || Input::touchCount() > 0)) co_return;
      co_await NextFrame();
    }
  }
};
ROOM_DATE_COMMAND("wait_tap", WaitTap)

}  // namespace
}  // namespace TAVRO::RoomDate::Commands
