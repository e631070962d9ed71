// "direction", "end_direction" and "wait_direction": the screen effects.
#include "core/extensions/string_extension.h"
#include "scenario/commands/base.h"
#include "scenario/direction/direction_manager.h"
#include "scenario/script_runner.h"

namespace TAVRO::Adv::Commands {
namespace {

using Adv::DirectionId;

/// As the script writes it: a number without an effect names none, and ends none.
DirectionId IdOf(int value) { return static_cast<DirectionId>(value); }

// Named as the keyword is; the effects' namespace is `Adv::Direction` throughout this file.
class Direction : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    // The reads below follow the order of the row's arguments, each taking the next one, so moving
    // a line changes which argument it gets.
    id = IdOf(ArgNextInt(cmd, 0));
    bWait = ArgNextBool(cmd, true);
    time = ArgNextFloat(cmd, -1);
    const std::string colorText = ArgNext(cmd);
    // Shorter or missing text keeps the field's opaque black, where chara_color would fall back to
    // zero alpha.
    if (colorText.size() > 5) color = StringExtension::ParseColor(colorText, 0);
    bBgOnly = ArgNextBool(cmd, false);
    blurSize = ArgNextFloat(cmd, 3);
    pos = static_cast<CharaDisplayPos>(ArgNextInt(cmd, static_cast<int>(CharaDisplayPos::Invalid)));
  }
  Step Exec() override {
    const Ref<Adv::Direction::Manager> manager = main->DirectionManager;
    if (!manager) co_return;
    manager->Start(main, id, time, color, bBgOnly, blurSize, pos);
    // bWait holds the script for one-shot effects only. Any other effect lets the script go on at
    // once, even with bWait true, since the wait lasts as long as the effect runs.
    if (!bWait || !Adv::Direction::Manager::IsOneShot(id)) co_return;
    co_await OnHost(WhileRunning(manager, id));
  }

 private:
  /// Even through an abort: the effect ends by itself.
  static Step WhileRunning(Ref<Adv::Direction::Manager> manager, DirectionId id) {
    while (manager && manager->IsExecute(id)) co_await NextFrame();
  }

  DirectionId id = DirectionId::None;
  bool bWait = true;
  float time = -1;
  Color color{0, 0, 0, 1};
  bool bBgOnly = false;
  float blurSize = 3;
  CharaDisplayPos pos = CharaDisplayPos::Invalid;
};
ADV_COMMAND("direction", Direction)

class EndDirection : public Base {
 public:
  void SetCommand(const Command& cmd) override { id = IdOf(ArgNextInt(cmd, 0)); }
  Step Exec() override {
    if (const Ref<Adv::Direction::Manager> manager = main->DirectionManager) {
      // An id of None ends every effect, while any other id ends just its own.
      if (id == DirectionId::None) {
        manager->EndAll();
      } else {
        manager->End(id);
      }
    }
    co_return;
  }

 private:
  DirectionId id = DirectionId::None;
};
ADV_COMMAND("end_direction", EndDirection)

class WaitDirection : public Base {
 public:
  void SetCommand(const Command& cmd) override { id = IdOf(ArgNextInt(cmd, 0)); }
  Step Exec() override {
    const Ref<Adv::Direction::Manager> manager = main->DirectionManager;
    // An effect that has already ended costs no frame, because the check comes before the first
    // wait. An abort of the command ends this wait, whereas the one in "direction" lasts until the
    // effect is over.
    if (!manager || !Adv::Direction::Manager::IsOneShot(id)) co_return;
    while (manager->IsExecute(id) && !main->IsCommandAbort()) co_await NextFrame();
  }

 private:
  DirectionId id = DirectionId::None;
};
ADV_COMMAND("wait_direction", WaitDirection)

}  // namespace
}  // namespace TAVRO::Adv::Commands
