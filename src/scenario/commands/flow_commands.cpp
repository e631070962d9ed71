// Branches, parameters, sub-scripts, waits, scene jumps and bond points.
#include "core/scene/scene_manager.h"
#include "data/characters/character_manager.h"
#include "events/entry.h"
#include "gacha/entry.h"
#include "quest/entry.h"
#include "scenario/commands/base.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script/script_args.h"
#include "scenario/script_runner.h"
#include "scenario/stage/bond_popup.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Adv::Commands {
namespace {


/// A row that does its work while it is read.
class ReadOnly : public Base {};

/// A test of a parameter against a number. An "if" starts a branch and each "if_or" below it adds
/// another test that opens it; the last row of the chain takes the way.
class ConditionRow : public ReadOnly {
 protected:
  void Read(const Command& cmd, bool startsBranch) {
    const std::string code = Condition::ParameterCode(ArgNext(cmd));
    const int cond = ArgNextInt(cmd, 0);
    const int num = ArgNextInt(cmd, 0);
    ScriptData* script = Script();
    if (!script || !chapterData) return;
    main->Condition->ReadRow(*script, cmd.jumpId, startsBranch, chapterData->parameter.Get(code),
                             cond, num);
  }
};

class If : public ConditionRow {
 public:
  void SetCommand(const Command& cmd) override { Read(cmd, true); }
};
ADV_COMMAND("if", If)

class IfOr : public ConditionRow {
 public:
  void SetCommand(const Command& cmd) override { Read(cmd, false); }
};
ADV_COMMAND("if_or", IfOr)

class Else : public ReadOnly {
 public:
  void SetCommand(const Command& cmd) override {
    if (ScriptData* script = Script()) script->JumpById(cmd.jumpId);
  }
};
ADV_COMMAND("else", Else)

/// A row that only marks a place in the script.
class Marker : public ReadOnly {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
};
class Endif : public Marker {};
ADV_COMMAND("endif", Endif)
class Label : public Marker {};
ADV_COMMAND("label", Label)
// Reserved keywords: their rows are stepped over.
class BattleIf : public Marker {};
ADV_COMMAND("battle_if", BattleIf)
class SetName : public Marker {};
ADV_COMMAND("set_name", SetName)

class Jump : public ReadOnly {
 public:
  void SetCommand(const Command& cmd) override {
    const std::string label = ArgNext(cmd);
    if (ScriptData* script = Script()) script->JumpByLabel(label, "label", 0);
  }
};
ADV_COMMAND("jump", Jump)

class SetParameter : public ReadOnly {
 public:
  void SetCommand(const Command& cmd) override {
    if (!main->PlaySetting) return;
    const std::string code = Condition::ParameterCode(ArgNext(cmd));
    if (const auto value = ParseInt(ArgNext(cmd))) chapterData->parameter.Set(code, *value, 0);
  }
};
ADV_COMMAND("set_parameter", SetParameter)

class ExecScript : public Base {
 public:
  void SetCommand(const Command& cmd) override { scenarioCode = ArgNext(cmd); }
  Step Exec() override { co_await OnHost(main->PlaySubscript(scenarioCode)); }

 private:
  std::string scenarioCode;
};
ADV_COMMAND("exec_script", ExecScript)

class Wait : public Base {
 public:
  void SetCommand(const Command& cmd) override { sec = ArgNextFloat(cmd, 0); }
  Step Exec() override { co_await OnHost(main->WaitForSeconds(sec)); }

 private:
  float sec = 0;
};
ADV_COMMAND("wait", Wait)

class WaitTap : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override {
    if (!menu) co_return;
    menu->StartAutoPlayTimer();
    menu->IsClick = false;
    while (!menu->IsClick && !menu->IsMessageContinuable && !main->IsCommandAbort()) {
      co_await NextFrame();
    }
    menu->IsClick = false;
    menu->StopAutoPlayTimer();
  }
};
ADV_COMMAND("wait_tap", WaitTap)

class GoScene : public Base {
 public:
  static constexpr int kGacha = 1;
  static constexpr int kEvent = 2;

  void SetCommand(const Command& cmd) override {
    sceneKind = ArgNextInt(cmd, 0);
    code = ArgNext(cmd);
  }
  Step Exec() override {
    const Ref<PlaySetting> setting = main->PlaySetting;
    if (sceneKind == kGacha) {
      co_await Common::Loading::LoadingManager::SetScreenCaptureLoading(false);
      // An unknown code still opens the app, on its first tab.
      SceneGacha::SceneGacha::PlayGachaScene(code);
      setting->nextScene = SceneId::Invalid;
      setting->IsFinishRequest = true;
    } else if (sceneKind == kEvent && setting->bRevival) {
      SceneWanderling::SceneWanderling::option().openEventTop = true;
      setting->nextScene = SceneId::SceneWanderling;
      setting->IsFinishRequest = true;
    } else if (sceneKind == kEvent) {
      co_await Quest::QuestSystem::LoadSceneQuestFromPromo(code);
      // An event the player does not have loads nothing, and the story goes on.
      if (OrbisUtil::Scene::SceneManager::IsLoading()) {
        setting->nextScene = SceneId::Invalid;
        setting->IsFinishRequest = true;
      }
    }
  }

 private:
  int sceneKind = 0;
  std::string code;
};
ADV_COMMAND("go_scene", GoScene)

/// Grants the bond points of one save point, once.
class SetCharaBond : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    const std::string strCharaId = ArgNext(cmd);
    const std::string num = ArgNext(cmd);
    checkPoint = cmd.args[5];
    if (!ParseInt(num)) return;
    int charaNo = 0;
    if (strCharaId.starts_with('C')) {
      const auto record = chapterData ? chapterData->character.Get(strCharaId) : nullptr;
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
    co_await BondPopup::Grant(main->scenarioCode, checkPoint, charaData, true);
  }

 private:
  std::string checkPoint;
  Shared<TAVRO::Data::CharaData> charaData;
};
ADV_COMMAND("set_chara_bond", SetCharaBond)

}  // namespace
}  // namespace TAVRO::Adv::Commands
