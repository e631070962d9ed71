// "item_on" and "item_off": pictures in a frame over the story.
#include "scenario/commands/base.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script_runner.h"
#include "scenario/stage/bg_manager.h"
#include "scenario/stage/item_window.h"

namespace TAVRO::Adv::Commands {
namespace {

// Reading the row records the window in chapterData and running it shows the window through the
// runner, so the record does not wait for the display. ItemOff below removes records and windows
// in the same two steps.
class ItemOn : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    image = ArgNext(cmd);
    size = static_cast<WindowStillSize>(ArgNextInt(cmd, 0));
    depth = static_cast<WindowStillDepth>(ArgNextInt(cmd, 0));
    pos = static_cast<WindowStillPos>(ArgNextInt(cmd, 0));
    // Entries are not merged: two rows with the same image leave two entries, and one "item_off"
    // with that image drops both.
    chapterData->itemWindows.push_back({image, size, depth, pos});
  }
  Step Exec() override { co_await OnHost(main->ItemOn(image, size, depth, pos)); }

 private:
  std::string image;
  WindowStillSize size = WindowStillSize::Small;
  WindowStillDepth depth = WindowStillDepth::Front;
  WindowStillPos pos = WindowStillPos::Center;
};
ADV_COMMAND("item_on", ItemOn)

class ItemOff : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    image = ArgNext(cmd);
    // "0" and an empty argument both end as the empty string, which the test below takes as a
    // match for every window. With windows a, b, a, the image "a" leaves b and "0" leaves none.
    if (image == "0") image.clear();
    std::erase_if(chapterData->itemWindows, [&](const Data::ItemWindow& window) {
      return image.empty() || window.image == image;
    });
  }
  Step Exec() override { co_await OnHost(main->ItemOff(image, WindowStillPos::Invalid)); }

 private:
  std::string image;
};
ADV_COMMAND("item_off", ItemOff)

}  // namespace
}  // namespace TAVRO::Adv::Commands
