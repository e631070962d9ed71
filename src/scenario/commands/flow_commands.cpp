// Branches, parameters, sub-scripts, waits, scene jumps and bond points.
#include "chat_phone/chat/room/talk_view_controller.h"
#include "core/scene/scene_manager.h"
#include "events/entry.h"
#include "gacha/entry.h"
#include "quest/entry.h"
#include "scenario/commands/base.h"
#include "scenario/commands/flow_rows.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script_runner.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Adv::Commands {
namespace {

using If = FlowRows::If<Base>;
ADV_COMMAND("if", If)
using IfOr = FlowRows::IfOr<Base>;
ADV_COMMAND("if_or", IfOr)
using Else = FlowRows::Else<Base>;
ADV_COMMAND("else", Else)
using Endif = FlowRows::Marker<Base>;
ADV_COMMAND("endif", Endif)
using Label = FlowRows::Marker<Base>;
ADV_COMMAND("label", Label)
// Reserved keywords: their rows are stepped over.
using BattleIf = FlowRows::Marker<Base>;
ADV_COMMAND("battle_if", BattleIf)
using SetName = FlowRows::Marker<Base>;
ADV_COMMAND("set_name", SetName)
using Jump = FlowRows::Jump<Base>;
ADV_COMMAND("jump", Jump)
using SetParameter = FlowRows::SetParameter<Base>;
ADV_COMMAND("set_parameter", SetParameter)
using ExecScript = FlowRows::ExecScript<Base>;
ADV_COMMAND("exec_script", ExecScript)
using Wait = FlowRows::Wait<Base>;
ADV_COMMAND("wait", Wait)
// The story shows its loading cover while the claim is made, and the gain on the bond gauge.
using SetCharaBond = FlowRows::SetCharaBond<Base, true, BondPopup::Display::RelationInfo>;
ADV_COMMAND("set_chara_bond", SetCharaBond)

class WaitTap : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override {
    if (menu) menu->StartAutoPlayTimer();
    // In a chat the story's tap catcher is off, so the tap that goes on is the chat's own.
    if (const Ref<Chat::Room::TalkViewController> talk = main->CurrentSnsTalkVC) {
      talk->IsClick = false;
      // A room closed meanwhile ends the wait: its flag can no longer be read, and the step would
      // end on an error instead.
      co_await Until([this, talk] { return !talk || talk->IsClick || IsContinuable(); });
    } else if (menu) {
      menu->IsClick = false;
      co_await Until([this] { return menu->IsClick || IsContinuable(); });
    }
    if (menu) menu->StopAutoPlayTimer();
  }

 private:
  /// The auto timer has run out.
  bool IsContinuable() const { return menu && menu->IsMessageContinuable; }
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
      SceneGacha::SceneGacha::PlayGachaScene(code,
                                             SceneGacha::SceneGacha::LoadOption::RemoveAllScene);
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

}  // namespace
}  // namespace TAVRO::Adv::Commands
