// Branches, jumps, parameters, bond points, sub-scripts and waits.
#include "engine/input/input.h"
#include "room_date/commands/base.h"
#include "room_date/engine/date_random.h"
#include "room_date/engine/main.h"
#include "scenario/commands/flow_rows.h"
#include "scenario/script/script_args.h"

namespace TAVRO::RoomDate::Commands {
namespace {

using If = Adv::FlowRows::If<Base>;
ROOM_DATE_COMMAND("if", If)
using IfOr = Adv::FlowRows::IfOr<Base>;
ROOM_DATE_COMMAND("if_or", IfOr)
using Else = Adv::FlowRows::Else<Base>;
ROOM_DATE_COMMAND("else", Else)
using Endif = Adv::FlowRows::Marker<Base>;
ROOM_DATE_COMMAND("endif", Endif)
using Label = Adv::FlowRows::Marker<Base>;
ROOM_DATE_COMMAND("label", Label)
using Jump = Adv::FlowRows::Jump<Base>;
ROOM_DATE_COMMAND("jump", Jump)
using SetParameter = Adv::FlowRows::SetParameter<Base>;
ROOM_DATE_COMMAND("set_parameter", SetParameter)
using ExecScript = Adv::FlowRows::ExecScript<Base>;
ROOM_DATE_COMMAND("exec_script", ExecScript)
using Wait = Adv::FlowRows::Wait<Base>;
ROOM_DATE_COMMAND("wait", Wait)
// A date's grant keeps the room in view while it is claimed, and queues the shared bond display,
// level-up included, while the date goes on.
using SetCharaBond =
    Adv::FlowRows::SetCharaBond<Base, false, Adv::BondPopup::Display::RelationInfo>;
ROOM_DATE_COMMAND("set_chara_bond", SetCharaBond)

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

/// Until a finger or the mouse is down, counted from the second frame: a touch held from before
/// ends it then. A skip ends it too: a change of characters, a present or the back of a replay
/// skips the running script to play another, and waiting on here for a tap would hold the room
/// on the old script's last line until the player touched the screen.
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
