/*
 * Scales rendering by a magnitude kept in one global record, which also holds the native size read
 * when that record is created. ApplyResolution stores the magnitude and passes it on to the
 * screen, while SetCurrentMagnitude only stores it.
 */
#include "core/screen/display_resolution.h"

#include "core/prelude.h"
#include "engine/render/screen.h"
#include "net/network_manager.h"

namespace TAVRO::App {
namespace {

struct DisplayDefaults {
  DisplayDefaults() {
    Network::NetworkManager::AddNetworkLog(
        fmt::format("currentReso w={} h={}. screen w={} h={}. dpi={}", defaultWidth, defaultHeight,
                    Screen::width(), Screen::height(), Screen::dpi()));
  }

  int defaultWidth = static_cast<int>(Screen::nativeSize().x);
  int defaultHeight = static_cast<int>(Screen::nativeSize().y);
  float magnitude = 1;
};

}  // namespace

float DisplayResolution::CurrentMagnitude() { return Global<DisplayDefaults>().magnitude; }

void DisplayResolution::SetCurrentMagnitude(float mag) {
  Global<DisplayDefaults>().magnitude = mag;
}

void DisplayResolution::ApplyResolution(float mag) {
  const DisplayDefaults& defaults = Global<DisplayDefaults>();
  // A native width or height of zero or less leaves both the stored magnitude and the screen as
  // they were.
  if (defaults.defaultWidth <= 0 || defaults.defaultHeight <= 0) return;
  SetCurrentMagnitude(mag);
  Screen::SetResolutionScale(mag);  // Of the window as it is now, and after any resize.
}

}  // namespace TAVRO::App
