// Screen effects: start, end, and wait for one.
#include "room_date/commands/base.h"
#include "room_date/direction/direction_manager.h"
#include "room_date/engine/main.h"
#include "room_date/video/room_image_controller.h"

namespace TAVRO::RoomDate::Commands {
namespace {

using Direction::DirectionId;
using Direction::DirectionManager;

/// A colour is written RRGGBB; anything shorter keeps black.
constexpr size_t kColorDigits = 6;

// Digits past the sixth are dropped, so FF000080 reads as FF0000. The row leaves out the # that
// the HTML parser expects, and it is added here.
Color DirectionColorOf(const std::string& text) {
  if (text.size() < kColorDigits) return Color::Black();
  Color color = Color::Black();
  TryParseHtmlColor("#" + text.substr(0, kColorDigits), color);
  return color;
}

// From here on this class hides the namespace of the same name, so the using lines for DirectionId
// and DirectionManager must stay above it.
class Direction : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = static_cast<DirectionId>(ArgNextInt(cmd, 0));
    bWait = ArgNextBool(cmd, true);
    time = ArgNextFloat(cmd, -1);
    color = DirectionColorOf(ArgNext(cmd));
    bBgOnly = ArgNextBool(cmd, false);
    blurSize = ArgNextFloat(cmd, 3);
    const std::string chara = ArgNext(cmd);
    // A character written 0 means none, and the empty id makes ScreenNumber return 0.
    charaId = chara == "0" ? "" : chara;
  }
  Step Exec() override {
    const Ref<DirectionManager> directions = main->DirectionManager;
    if (!directions) co_return;
    directions->Start(main, id, time, color, bBgOnly, blurSize, ScreenNumber());
    // A lasting effect stays until it is ended, so waiting for it would hold the script; bWait
    // counts for one-shot effects alone.
    if (!bWait || !DirectionManager::IsOneShot(id)) co_return;
    co_await OnHost(WaitWhileRunning(main, id));
  }

  // A skip stops the command but not the wait it runs on the host, which would poll on until the
  // effect ends: the wait stops itself on the same skip.
  static Step WaitWhileRunning(Ref<Main> engine, DirectionId id) {
    // Everything is tested again each frame, since the engine or its manager can go away between
    // frames. The function is static and gets its engine and id as arguments, so the polling on
    // the host touches no field of the command.
    while (engine && engine->DirectionManager && engine->DirectionManager->IsExecute(id) &&
           !engine->IsCommandAbort()) {
      co_await NextFrame();
    }
  }

 private:
  int ScreenNumber() const {
    // Screen 0 stands in whenever there are no tiles, no character is named, or the date data does
    // not hold that character.
    const auto& tiles = main->PlaySetting ? main->PlaySetting->roomImageController : nullptr;
    if (!tiles || charaId.empty() || !roomDateData || !roomDateData->character.Get(charaId))
      return 0;
    return tiles->GetRoomId(charaId);
  }

  DirectionId id = DirectionId::None;
  bool bWait = true;
  float time = -1;
  Color color = Color::Black();
  bool bBgOnly = false;
  float blurSize = 3;
  std::string charaId;
};
ROOM_DATE_COMMAND("direction", Direction)

class EndDirection : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = static_cast<DirectionId>(ArgNextInt(cmd, 0));
  }
  Step Exec() override {
    if (const Ref<DirectionManager> directions = main->DirectionManager) {
      // Id 0, which is also the value for a missing argument, ends all effects instead of one.
      if (id == DirectionId::None) {
        directions->EndAll();
      } else {
        directions->End(id);
      }
    }
    co_return;
  }

 private:
  DirectionId id = DirectionId::None;
};
ROOM_DATE_COMMAND("end_direction", EndDirection)

class WaitDirection : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = static_cast<DirectionId>(ArgNextInt(cmd, 0));
  }
  Step Exec() override {
    // Returns at once when the effect is not running. Lasting effects are passed over, as in the
    // direction row.
    if (DirectionManager::IsOneShot(id)) co_await Direction::WaitWhileRunning(main, id);
  }

 private:
  DirectionId id = DirectionId::None;
};
ROOM_DATE_COMMAND("wait_direction", WaitDirection)

}  // namespace
}  // namespace TAVRO::RoomDate::Commands
